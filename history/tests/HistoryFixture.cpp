/*
 * Builds test times and attempts, and gives each test a store on a file in its own temporary
 * folder plus a separate SQL connection for direct checks.
 */
#include "HistoryFixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

QDateTime TestTime(int days, int hour) {
  return QDateTime(QDate(2025, 1, 1).addDays(days), QTime(hour, 0));
}

THistoryAttempt TestAttempt(const QString& key, bool right, const QDateTime& end, double seconds,
                            const QString& folder) {
  THistoryAttempt a;
  a.Problem = {key, QStringLiteral("用户棋谱库"), folder, QStringLiteral("第%1题").arg(key)};
  // Started lies seconds before end: the default 30 on a 10:00 end gives 09:59:30.
  a.Started = end.addMSecs(qint64(-seconds * 1000));
  a.Ended = end;
  a.Seconds = seconds;
  a.Right = right;
  return a;
}

HistoryTest::HistoryTest() {
  Store = std::make_unique<THistoryStore>(Path());
}

void HistoryTest::Reopen() {
  // The old store is destroyed before the new one opens the same file.
  Store.reset();
  Store = std::make_unique<THistoryStore>(Path());
}

QVariant HistoryTest::Scalar(const QString& sql) const {
  QVariant value;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-scalar"));
    db.setDatabaseName(Path());
    if (db.open()) {
      QSqlQuery q(db);
      if (q.exec(sql) && q.next())
        value = q.value(0);
    }
    db.close();
  }
  // Removal waits until db has gone out of scope, so no handle to the connection is left.
  QSqlDatabase::removeDatabase(QStringLiteral("test-scalar"));
  return value;
}

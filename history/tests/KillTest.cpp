#include "HistoryFixture.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <set>

// A writer killed at random moments (before, during and between commits) must leave a file that
// checks "ok" and holds every attempt it reported committed.
TEST_F(HistoryTest, KilledWriterLosesNoCommittedAttempt) {
  Store.reset();
  QRandomGenerator random(20250101);
  int committed = 0;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    QProcess writer;
    writer.setProcessChannelMode(QProcess::SeparateChannels);
    writer.start(QStringLiteral(TOVIK_HISTORY_WRITER), {Path(), QStringLiteral("r%1-").arg(round)});
    ASSERT_TRUE(writer.waitForStarted());
    // Once the writer is in its loop, it is killed at a random point within the next 50 ms.
    writer.waitForReadyRead(10000);
    QThread::usleep(random.bounded(50000u));
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished());
    const QStringList lines = QString::fromLatin1(writer.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty()) << writer.readAllStandardError().toStdString();
    committed += int(lines.size());

    EXPECT_EQ(Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), u"ok");
    // Every attempt reported is there; the one being written may be there too.
    const long long last = lines.back().section(u' ', 1).toLongLong();
    const int rows = Scalar(QStringLiteral("SELECT COUNT(*) FROM attempt a JOIN problem p ON p.id = a.problem_id"
                                           " WHERE p.key LIKE 'r%1-%'")
                                .arg(round))
                         .toInt();
    EXPECT_GE(rows, last + 1);
    EXPECT_LE(rows, last + 2);
  }
  EXPECT_GE(Scalar(QStringLiteral("SELECT COUNT(*) FROM attempt")).toInt(), committed);
  Reopen();
  EXPECT_TRUE(Store->Enabled());
  EXPECT_TRUE(Store->TakeNotice().isEmpty());
}

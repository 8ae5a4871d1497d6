// The learner's history: recording one attempt (one transaction, synced) in a file that already
// holds 100,000, and the statistics page's figures over those 100,000 attempts. The file lives in
// the working folder, on the disk a user's data folder would be on, not in a memory file system.
#include "HistoryStore.h"
#include "ProblemKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The fill spreads kAttempts evenly over the kDays that end at kToday, across kProblems problems
// named into kFolders folders.
constexpr int kAttempts = 100000;
constexpr int kProblems = 3000;
constexpr int kFolders = 30;
constexpr int kDays = 365;
const QDate kToday(2025, 6, 30);

// A file of 100,000 attempts over a year, made once with one transaction.
const QString& FilledFile() {
  // Function-local statics: the first call makes the folder and the file, and both benchmarks
  // share them. The folder lies under the working directory and is removed when the program exits.
  static QTemporaryDir dir(QDir::current().filePath(QStringLiteral("history-bench-XXXXXX")));
  static const QString path = [] {
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    { THistoryStore create(file); }
    {
      // A named connection of its own keeps the fill apart from the store's connection.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
      db.setDatabaseName(file);
      db.open();
      // One transaction covers all 103,000 inserts, so SQLite commits once instead of once per
      // row.
      db.transaction();
      QSqlQuery q(db);
      q.prepare(QStringLiteral("INSERT INTO problem(id, key, library, folder, name) VALUES(?, ?, ?, ?, ?)"));
      for (int p = 1; p <= kProblems; ++p) {
        q.addBindValue(p);
        q.addBindValue(ProblemKey(QByteArray::number(p)));
        q.addBindValue(QStringLiteral("用户棋谱库"));
        q.addBindValue(QStringLiteral("习题/第%1组").arg(p % kFolders));
        q.addBindValue(QStringLiteral("第%1题").arg(p));
        q.exec();
      }
      q.prepare(QStringLiteral("INSERT INTO attempt(problem_id, started, ended, day, seconds, is_right)"
                               " VALUES(?, ?, ?, ?, ?, ?)"));
      for (int i = 0; i < kAttempts; ++i) {
        // The day offset i * kDays / kAttempts runs from 0 to 364. For example, i = 50,000 gives
        // offset 182, so that attempt falls on kToday minus 182 days.
        const QDateTime end(kToday.addDays(-(kDays - 1) + qint64(i) * kDays / kAttempts), QTime(12, 0));
        // 7919 shares no factor with 3000, so every problem id from 1 to 3000 is used, in a
        // scattered order.
        q.addBindValue(1 + (i * 7919) % kProblems);
        q.addBindValue(end.toMSecsSinceEpoch() - 30000);
        q.addBindValue(end.toMSecsSinceEpoch());
        q.addBindValue(end.date().toJulianDay());
        q.addBindValue(5 + i % 90);
        // Attempts take 5 to 94 seconds, and two of every three are right.
        q.addBindValue(int(i % 3 != 0));
        q.exec();
      }
      db.commit();
      db.close();
    }
    // Called only after db has left its scope, because Qt expects no QSqlDatabase to still refer
    // to the connection.
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return file;
  }();
  return path;
}

void BM_RecordAttempt(benchmark::State& state) {
  // Every iteration writes into the shared file, so the file grows across iterations.
  THistoryStore store(FilledFile());
  long long n = 0;
  for (auto _ : state) {
    THistoryAttempt a;
    a.Problem = {ProblemKey(QByteArray::number(1 + n % kProblems)), QStringLiteral("用户棋谱库"),
                 QStringLiteral("习题/第%1组").arg(n % kFolders), QStringLiteral("第%1题").arg(n)};
    a.Ended = QDateTime(kToday, QTime(13, 0));
    a.Started = a.Ended.addSecs(-20);
    a.Seconds = 20;
    a.Right = n % 2 == 0;
    a.OffRecordMoves = {QStringLiteral("dd")};
    benchmark::DoNotOptimize(store.RecordAttempt(a));
    ++n;
  }
}
BENCHMARK(BM_RecordAttempt)->Unit(benchmark::kMillisecond);

void BM_Statistics100000(benchmark::State& state) {
  THistoryStore store(FilledFile());
  for (auto _ : state) {
    // The same kToday that the fill ends at, so every filled day lies on or before it.
    const THistoryStatistics stats = store.Statistics(kToday);
    benchmark::DoNotOptimize(stats.Folders.data());
  }
}
BENCHMARK(BM_Statistics100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The Qt SQL driver needs a QCoreApplication to exist before it loads.
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

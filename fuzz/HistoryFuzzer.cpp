// Opens arbitrary bytes as the learner's history file: the store must set a damaged file aside
// or use it, never crash, and whatever it opened must answer the statistics, the review list
// and take a new attempt without harm.
#include "HistoryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir* Folder = nullptr;

const QDateTime kNow(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  Folder = new QTemporaryDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QDir dir(Folder->path());
  for (const QString& name : dir.entryList(QDir::Files))
    dir.remove(name);
  const QString path = dir.filePath(QStringLiteral("history.sqlite"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
      std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  THistoryStore store(path, [] { return kNow; });
  store.TakeNotice();
  if (!store.Enabled())
    return 0;
  store.Statistics(kNow.date());
  store.Reviews(kNow.date());
  THistoryAttempt attempt;
  attempt.Problem = {QStringLiteral("0123456789abcdef0123456789abcdef01234567"), QStringLiteral("棋谱库"),
                     QStringLiteral("死活"), QStringLiteral("第1题")};
  attempt.Started = kNow.addSecs(-30);
  attempt.Ended = kNow;
  attempt.Seconds = 30;
  // A crafted file may refuse the attempt (a constraint of its own); it must only not crash.
  store.RecordAttempt(attempt);
  return 0;
}

// Records attempts into the history file named on the command line, without end, and prints
// the number of each attempt once its transaction has committed. The kill test stops it.
#include "HistoryStore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3)
    return 2;
  THistoryStore store(QString::fromLocal8Bit(argv[1]));
  if (!store.Enabled())
    return 1;
  const QString prefix = QString::fromLocal8Bit(argv[2]);
  for (long long n = 0;; ++n) {
    THistoryAttempt a;
    a.Problem = {prefix + QString::number(n % 50), QStringLiteral("用户棋谱库"), QStringLiteral("死活"),
                 QStringLiteral("第%1题").arg(n)};
    a.Ended = QDateTime::currentDateTime();
    a.Started = a.Ended.addSecs(-5);
    a.Seconds = 5;
    a.Right = n % 3 != 0;
    a.OffRecordMoves = {QStringLiteral("dd"), QStringLiteral("ee")};
    a.Problem.Name += QString::number(n);
    if (!store.RecordAttempt(a))
      return 1;
    std::printf("%s %lld\n", qPrintable(prefix), n);
    std::fflush(stdout);
  }
}

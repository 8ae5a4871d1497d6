// The history as a CSV file: one row per attempt, UTF-8 with a byte order mark so that
// spreadsheet programs read the Chinese names, lines ended as RFC 4180 ends them.
#include "HistoryStore.h"

#include "Csv.h"

#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Formats milliseconds since the epoch, as the attempt table stores them, in local time to the
// second; the format holds no comma, so the field needs no quoting.
QString LocalTime(qlonglong msecs) {
  return QDateTime::fromMSecsSinceEpoch(msecs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString YesNo(bool value) {
  return value ? QStringLiteral("是") : QStringLiteral("否");
}

}  // namespace

bool THistoryStore::ExportCsv(const QString& path, QString& error) {
  if (!FEnabled) {
    error = QStringLiteral("学习记录未开启");
    return false;
  }
  // QSaveFile writes to a temporary file and replaces path only on commit, so a failure or
  // cancelWriting leaves any existing file at path as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    error = file.errorString();
    return false;
  }
  QSqlQuery q(Database());
  // Forward-only, so the driver does not keep rows already read while a long history is streamed
  // out.
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral(
          "SELECT a.started, a.ended, a.seconds, a.is_right, p.library, p.folder, p.name, p.key, a.hint,"
          " a.answer_viewed, a.off_record, a.test_round FROM attempt a JOIN problem p ON p.id = a.problem_id"
          " ORDER BY a.started, a.id"))) {
    error = QStringLiteral("无法读取学习记录");
    file.cancelWriting();
    return false;
  }
  QByteArray bytes("\xEF\xBB\xBF");
  bytes += QStringLiteral("开始时间,结束时间,用时（秒）,结果,棋库,目录,棋谱名称,棋谱键,用过提示,看过答案,棋谱外着法,测试\r\n")
               .toUtf8();
  while (q.next()) {
    // Only the names and the moves pass through CsvText; the times, the one-decimal seconds
    // (12.345 becomes 12.3), the hexadecimal key and the fixed words hold no comma, quote or line
    // break.
    const QStringList fields = {LocalTime(q.value(0).toLongLong()),
                                LocalTime(q.value(1).toLongLong()),
                                QString::number(q.value(2).toDouble(), 'f', 1),
                                q.value(3).toBool() ? QStringLiteral("答对") : QStringLiteral("答错"),
                                CsvText(q.value(4).toString()),
                                CsvText(q.value(5).toString()),
                                CsvText(q.value(6).toString()),
                                q.value(7).toString(),
                                YesNo(q.value(8).toBool()),
                                YesNo(q.value(9).toBool()),
                                CsvText(q.value(10).toString()),
                                YesNo(q.value(11).toBool())};
    bytes += fields.join(u',').toUtf8();
    bytes += "\r\n";
    // Flushes every 64 KiB (1 << 16 bytes), so memory stays bounded however many rows there are.
    if (bytes.size() > (1 << 16)) {
      file.write(bytes);
      bytes.clear();
    }
  }
  file.write(bytes);
  // Commit also reports a failure of an earlier write, since QSaveFile does not commit after a
  // write error.
  if (!file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

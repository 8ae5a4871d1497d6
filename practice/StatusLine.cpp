/*
 * Turns TStatusFacts into one line, joining each part that applies with an ideographic space. It
 * also derives a problem's task from its start comment.
 */
#include "StatusLine.h"

#include "RecordText.h"

#include <QStringList>

namespace {

constexpr int kTaskLength = 40;  // characters of a task the status line shows

// Below an hour the minutes take no leading zero, so 75 s gives 1:15. From an hour on they are
// padded, so 3725 s gives 1:02:05.
QString Clock(long long seconds) {
  const long long h = seconds / 3600;
  const long long m = seconds / 60 % 60;
  const long long s = seconds % 60;
  const QString ms = QStringLiteral("%1:%2").arg(m, h > 0 ? 2 : 1, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
  return h > 0 ? QStringLiteral("%1:%2").arg(h).arg(ms) : ms;
}

}  // namespace

QString StatusText(const TStatusFacts& facts) {
  QStringList parts;
  if (!facts.Task.isEmpty())
    parts << facts.Task;
  // Any other ToPlay value, 0 included, leaves the turn out.
  if (facts.ToPlay == 1 || facts.ToPlay == 2)
    parts << QStringLiteral("%1走 · 第 %2 手").arg(facts.ToPlay == 1 ? QStringLiteral("黑") : QStringLiteral("白"))
                 .arg(facts.MoveNumber);
  // Rows are shown counting from 1, so row 0 of 12 reads 第 1 / 12.
  if (facts.Index >= 0 && facts.Count > 0)
    parts << QStringLiteral("第 %1 / %2 %3").arg(facts.Index + 1).arg(facts.Count)
                 .arg(facts.Problem ? QStringLiteral("题") : QStringLiteral("谱"));
  if (facts.Testing)
    parts << QStringLiteral("测试 %1/%2 · 对 %3 错 %4").arg(facts.TestAt).arg(facts.TestTotal).arg(facts.Right).arg(facts.Wrong);
  if (facts.Seconds >= 0)
    parts << QStringLiteral("用时 ") + Clock(facts.Seconds);
  if (!facts.Note.isEmpty())
    parts << facts.Note;
  return parts.join(QStringLiteral("　　"));
}

QString TaskOf(const QString& comment) {
  // Only the text before the first newline counts, so an empty comment gives an empty task.
  const QString line = comment.section(QLatin1Char('\n'), 0, 0).trimmed();
  // A first line longer than 40 characters keeps its first 40 and gains an ellipsis.
  return line.size() > kTaskLength ? line.left(kTaskLength) + QStringLiteral("…") : line;
}

QString ProblemTask(const TGoKernel& kernel, const TGoNode* start) {
  const QString task = TaskOf(RecordText(kernel, GetPropText(start, "C")));
  if (!task.isEmpty())
    return task;
  return kernel.FirstPlayer() == kWhite ? QStringLiteral("白先") : QStringLiteral("黑先");
}

// The figures of the statistics page, each from one aggregate query.
#include "HistoryStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <map>

namespace {

constexpr int kChartDays = 30;
constexpr int kMostFailed = 10;

// Attempts are summed per problem first, so that the different problems of a folder need no
// DISTINCT over every attempt; then per folder.
void ReadFolders(QSqlDatabase db, long long today, long long weekStart, THistoryStatistics& stats) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  q.prepare(QStringLiteral(
      "WITH per AS (SELECT problem_id,"
      " SUM(day >= :t) AS nt, SUM(day >= :t AND is_right) AS rt, TOTAL(CASE WHEN day >= :t THEN seconds END) AS st,"
      " SUM(day >= :w) AS nw, SUM(day >= :w AND is_right) AS rw, TOTAL(CASE WHEN day >= :w THEN seconds END) AS sw,"
      " COUNT(*) AS na, SUM(is_right) AS ra, TOTAL(seconds) AS sa"
      " FROM attempt GROUP BY problem_id)"
      " SELECT p.library, p.folder,"
      " SUM(nt), SUM(rt), SUM(nt > 0), SUM(rt > 0), TOTAL(st),"
      " SUM(nw), SUM(rw), SUM(nw > 0), SUM(rw > 0), TOTAL(sw),"
      " SUM(na), SUM(ra), SUM(na > 0), SUM(ra > 0), TOTAL(sa)"
      " FROM per JOIN problem p ON p.id = per.problem_id GROUP BY p.library, p.folder ORDER BY p.library, p.folder"));
  q.bindValue(QStringLiteral(":t"), today);
  q.bindValue(QStringLiteral(":w"), weekStart);
  if (!q.exec())
    return;
  while (q.next()) {
    TFolderFigures folder;
    folder.Library = q.value(0).toString();
    folder.Folder = q.value(1).toString();
    for (int period = 0; period < kPeriodCount; ++period) {
      TPeriodFigures& f = folder.Period[period];
      const int at = 2 + period * 5;
      f.Attempts = q.value(at).toInt();
      f.Right = q.value(at + 1).toInt();
      f.Problems = q.value(at + 2).toInt();
      f.Solved = q.value(at + 3).toInt();
      f.Seconds = q.value(at + 4).toDouble();
      TPeriodFigures& total = stats.Total[period];
      total.Attempts += f.Attempts;
      total.Right += f.Right;
      total.Problems += f.Problems;
      total.Solved += f.Solved;
      total.Seconds += f.Seconds;
    }
    stats.Folders.push_back(std::move(folder));
  }
}

void ReadDays(QSqlDatabase db, QDate today, THistoryStatistics& stats) {
  const long long first = today.toJulianDay() - (kChartDays - 1);
  std::map<long long, TDayFigures> days;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  q.prepare(QStringLiteral(
      "SELECT day, COUNT(*), SUM(is_right) FROM attempt WHERE day BETWEEN ? AND ? GROUP BY day"));
  q.addBindValue(first);
  q.addBindValue(today.toJulianDay());
  if (q.exec())
    while (q.next())
      days[q.value(0).toLongLong()] = {QDate(), q.value(1).toInt(), q.value(2).toInt()};
  for (long long day = first; day <= today.toJulianDay(); ++day) {
    TDayFigures figures = days[day];
    figures.Day = QDate::fromJulianDay(day);
    stats.Days.push_back(figures);
  }
}

// Days in a row with an attempt, ending today; a day not yet trained keeps yesterday's streak.
void ReadStreak(QSqlDatabase db, long long today, THistoryStatistics& stats) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT DISTINCT day FROM attempt WHERE day <= ? ORDER BY day DESC"));
  q.addBindValue(today);
  if (!q.exec())
    return;
  long long expected = today;
  while (q.next()) {
    const long long day = q.value(0).toLongLong();
    if (day == today - 1 && expected == today)
      expected = day;
    if (day != expected)
      break;
    ++stats.Streak;
    --expected;
  }
}

void ReadMostFailed(QSqlDatabase db, THistoryStatistics& stats) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  q.prepare(QStringLiteral(
      "SELECT p.key, p.library, p.folder, p.name, f.wrong, f.total FROM"
      " (SELECT problem_id, SUM(NOT is_right) AS wrong, COUNT(*) AS total, MAX(ended) AS last FROM attempt"
      " GROUP BY problem_id HAVING wrong > 0 ORDER BY wrong DESC, last DESC LIMIT ?) f"
      " JOIN problem p ON p.id = f.problem_id ORDER BY f.wrong DESC, f.last DESC"));
  q.addBindValue(kMostFailed);
  if (!q.exec())
    return;
  while (q.next())
    stats.MostFailed.push_back(
        {{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()},
         q.value(4).toInt(),
         q.value(5).toInt()});
}

}  // namespace

THistoryStatistics THistoryStore::Statistics(QDate today) {
  THistoryStatistics stats;
  if (!FEnabled)
    return stats;
  QSqlDatabase db = Database();
  // One read transaction: the figures agree with each other even while another window writes.
  db.transaction();
  const long long day = today.toJulianDay();
  ReadFolders(db, day, day - (today.dayOfWeek() - 1), stats);
  ReadDays(db, today, stats);
  ReadStreak(db, day, stats);
  ReadMostFailed(db, stats);
  db.commit();
  return stats;
}

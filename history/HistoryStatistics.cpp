// The figures of the statistics page, each from one aggregate query.
#include "HistoryStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The chart's span: today and the 29 days before it.
constexpr int kChartDays = 30;
constexpr int kMostFailed = 10;

// One pass over the attempts, summed per problem in the order of the covering index; the folders'
// figures and the most failed problems are made from those few thousand rows here.
void ReadProblems(QSqlDatabase db, long long today, long long weekStart, THistoryStatistics& stats) {
  // One problem's figures per period, indexed by THistoryPeriod; Wrong and Last rank it among the
  // most failed.
  struct TProblemSums {
    TPeriodFigures Period[kPeriodCount];
    int Wrong = 0;
    qlonglong Last = 0;
  };
  std::map<qlonglong, TProblemSums> sums;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  // Per problem, three columns per period in THistoryPeriod order, then MAX(ended) at column 10. A
  // comparison yields 1 or 0, so its SUM counts matching rows; TOTAL over the CASE adds only
  // matching rows' seconds and gives 0.0, not NULL, when none match.
  q.prepare(QStringLiteral(
      "SELECT problem_id,"
      " SUM(day >= :t), SUM(day >= :t AND is_right), TOTAL(CASE WHEN day >= :t THEN seconds END),"
      " SUM(day >= :w), SUM(day >= :w AND is_right), TOTAL(CASE WHEN day >= :w THEN seconds END),"
      " COUNT(*), SUM(is_right), TOTAL(seconds), MAX(ended)"
      " FROM attempt GROUP BY problem_id"));
  q.bindValue(QStringLiteral(":t"), today);
  q.bindValue(QStringLiteral(":w"), weekStart);
  if (!q.exec())
    return;
  while (q.next()) {
    TProblemSums& s = sums[q.value(0).toLongLong()];
    for (int period = 0; period < kPeriodCount; ++period) {
      TPeriodFigures& f = s.Period[period];
      // Period p starts at column 1 + 3p: today at 1, the week at 4, everything at 7.
      const int at = 1 + period * 3;
      f.Attempts = q.value(at).toInt();
      f.Right = q.value(at + 1).toInt();
      f.Seconds = q.value(at + 2).toDouble();
      // Each problem counts at most once in Problems and Solved, so summing over problems gives
      // counts of different problems.
      f.Problems = f.Attempts > 0;
      f.Solved = f.Right > 0;
    }
    s.Wrong = s.Period[kPeriodAll].Attempts - s.Period[kPeriodAll].Right;
    s.Last = q.value(10).toLongLong();
  }
  q.finish();

  std::map<std::pair<QString, QString>, TFolderFigures> folders;
  std::vector<std::pair<const TProblemSums*, THistoryProblem>> failed;
  if (!q.exec(QStringLiteral("SELECT id, key, library, folder, name FROM problem")))
    return;
  while (q.next()) {
    // A problem with no attempts has no sums and is skipped.
    const auto found = sums.find(q.value(0).toLongLong());
    if (found == sums.end())
      continue;
    const TProblemSums& s = found->second;
    THistoryProblem problem{q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString()};
    // Keyed by library and folder name, so the map also hands the folders over sorted as
    // THistoryStatistics promises.
    TFolderFigures& folder = folders[{problem.Library, problem.Folder}];
    for (int period = 0; period < kPeriodCount; ++period) {
      for (TPeriodFigures* f : {&folder.Period[period], &stats.Total[period]}) {
        f->Attempts += s.Period[period].Attempts;
        f->Right += s.Period[period].Right;
        f->Problems += s.Period[period].Problems;
        f->Solved += s.Period[period].Solved;
        f->Seconds += s.Period[period].Seconds;
      }
    }
    if (s.Wrong > 0)
      failed.emplace_back(&s, std::move(problem));
  }
  for (auto& [names, folder] : folders) {
    folder.Library = names.first;
    folder.Folder = names.second;
    stats.Folders.push_back(std::move(folder));
  }
  // The most failed first; among equals the one failed last.
  const auto before = [](const auto& a, const auto& b) {
    return a.first->Wrong != b.first->Wrong ? a.first->Wrong > b.first->Wrong : a.first->Last > b.first->Last;
  };
  // partial_sort orders only the first shown entries: with 25 failed problems, the top ten by
  // before come out sorted and the other 15 stay unordered.
  const std::size_t shown = std::min<std::size_t>(kMostFailed, failed.size());
  std::partial_sort(failed.begin(), failed.begin() + qsizetype(shown), failed.end(), before);
  for (std::size_t i = 0; i < shown; ++i)
    stats.MostFailed.push_back({std::move(failed[i].second), failed[i].first->Wrong,
                                failed[i].first->Period[kPeriodAll].Attempts});
}

void ReadDays(QSqlDatabase db, QDate today, THistoryStatistics& stats) {
  // For today at Julian day J the chart runs from J - 29 to J.
  const long long first = today.toJulianDay() - (kChartDays - 1);
  std::map<long long, TDayFigures> days;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  q.prepare(QStringLiteral(
      "SELECT day, COUNT(*), SUM(is_right) FROM attempt WHERE day BETWEEN ? AND ? GROUP BY day"));
  q.addBindValue(first);
  q.addBindValue(today.toJulianDay());
  // A failed query leaves the map empty, so the chart shows thirty days of zeros.
  if (q.exec())
    while (q.next())
      days[q.value(0).toLongLong()] = {QDate(), q.value(1).toInt(), q.value(2).toInt()};
  for (long long day = first; day <= today.toJulianDay(); ++day) {
    // operator[] gives a zeroed entry for a day without attempts, so every day of the span
    // appears.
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
    // Only on the first row can expected still be today; when that row is yesterday the count
    // starts there. Days T-1, T-2 and T-4 give a streak of 2; a latest day of T-3 gives 0.
    if (day == today - 1 && expected == today)
      expected = day;
    if (day != expected)
      break;
    ++stats.Streak;
    --expected;
  }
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
  // The week starts on Monday: dayOfWeek is 1 for Monday, so on a Wednesday at Julian day J the
  // week starts at J - 2.
  ReadProblems(db, day, day - (today.dayOfWeek() - 1), stats);
  ReadDays(db, today, stats);
  ReadStreak(db, day, stats);
  db.commit();
  return stats;
}

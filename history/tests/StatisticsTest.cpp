/*
 * Tests per-folder and total figures for today, this week and all time, the day streak, the 30-day
 * chart and the most-failed list on six fixed attempts, and that a problem's figures follow its
 * key when its name or folder changes.
 */
#include "HistoryFixture.h"

namespace {

const QString kLife = QStringLiteral("死活/初级");
const QString kTesuji = QStringLiteral("手筋");

// Day 0 is a Wednesday, so the week began on day -2.
class StatisticsTest : public HistoryTest {
protected:
  StatisticsTest() {
    const THistoryAttempt attempts[] = {
        TestAttempt(QStringLiteral("p1"), false, TestTime(-10), 30, kLife),
        TestAttempt(QStringLiteral("p1"), false, TestTime(-1), 20, kLife),
        TestAttempt(QStringLiteral("p1"), true, TestTime(0), 10, kLife),
        TestAttempt(QStringLiteral("p2"), true, TestTime(-2), 40, kLife),
        TestAttempt(QStringLiteral("p3"), false, TestTime(0, 9), 60, kTesuji),
        TestAttempt(QStringLiteral("p3"), false, TestTime(0, 11), 30, kTesuji),
    };
    for (const THistoryAttempt& a : attempts)
      EXPECT_TRUE(Store->RecordAttempt(a));
  }

  // Returns null when no folder has that name, which the test asserts against.
  static const TFolderFigures* Find(const THistoryStatistics& stats, const QString& folder) {
    for (const TFolderFigures& f : stats.Folders)
      if (f.Folder == folder)
        return &f;
    return nullptr;
  }
};

struct TFiguresRow {
  const char* Name;
  QString Folder;
  THistoryPeriod Period;
  int Attempts, Right, Problems, Solved;
  double Seconds;
};

}  // namespace

TEST_F(StatisticsTest, FoldersCountTodayThisWeekAndAllTime) {
  const THistoryStatistics stats = Store->Statistics(TestTime(0).date());
  ASSERT_EQ(stats.Folders.size(), 2u);
  // This week covers days -2 to 0: for life that is p1 on -1 and 0 plus p2 on -2, three attempts,
  // two right, 20 + 10 + 40 = 70 seconds; all time adds p1's 30 seconds on day -10, for 100.
  const TFiguresRow rows[] = {
      {"life today", kLife, kPeriodToday, 1, 1, 1, 1, 10},
      {"life this week", kLife, kPeriodWeek, 3, 2, 2, 2, 70},
      {"life all time", kLife, kPeriodAll, 4, 2, 2, 2, 100},
      {"tesuji today", kTesuji, kPeriodToday, 2, 0, 1, 0, 90},
      {"tesuji this week", kTesuji, kPeriodWeek, 2, 0, 1, 0, 90},
      {"tesuji all time", kTesuji, kPeriodAll, 2, 0, 1, 0, 90},
  };
  for (const TFiguresRow& row : rows) {
    SCOPED_TRACE(row.Name);
    const TFolderFigures* folder = Find(stats, row.Folder);
    ASSERT_NE(folder, nullptr);
    const TPeriodFigures& f = folder->Period[row.Period];
    EXPECT_EQ(f.Attempts, row.Attempts);
    EXPECT_EQ(f.Right, row.Right);
    EXPECT_EQ(f.Problems, row.Problems);
    EXPECT_EQ(f.Solved, row.Solved);
    EXPECT_DOUBLE_EQ(f.Seconds, row.Seconds);
  }
  EXPECT_EQ(stats.Total[kPeriodWeek].Attempts, 5);
  EXPECT_EQ(stats.Total[kPeriodAll].Problems, 3);
  // Accuracy is right answers over all attempts in both folders, 2 of 6; today's average is 10 +
  // 60 + 30 = 100 seconds over three attempts.
  EXPECT_DOUBLE_EQ(stats.Total[kPeriodAll].Accuracy(), 2.0 / 6.0);
  EXPECT_DOUBLE_EQ(stats.Total[kPeriodToday].AverageSeconds(), 100.0 / 3.0);
}

TEST_F(StatisticsTest, StreakChartAndMostFailed) {
  // A streak is a run of days with attempts that ends today or yesterday: from day 0 or 1 it is
  // days -2 to 0, three; from 2 it is broken; from -1 it is -2 and -1; from -9 only day -10; and
  // later attempts are not counted.
  const struct {
    int Today;
    int Streak;
  } streaks[] = {{0, 3}, {1, 3}, {2, 0}, {-1, 2}, {-9, 1}, {-8, 0}};
  for (const auto& s : streaks) {
    SCOPED_TRACE(s.Today);
    EXPECT_EQ(Store->Statistics(TestTime(s.Today).date()).Streak, s.Streak);
  }

  const THistoryStatistics stats = Store->Statistics(TestTime(0).date());
  // Thirty days end on today, so day -10 sits at index 19 and day -11, with no attempts, at 18.
  ASSERT_EQ(stats.Days.size(), 30u);
  EXPECT_EQ(stats.Days.back().Day, TestTime(0).date());
  EXPECT_EQ(stats.Days.back().Attempts, 3);
  // Today's three are p1's right answer and p3's two wrong ones.
  EXPECT_EQ(stats.Days.back().Right, 1);
  EXPECT_EQ(stats.Days[19].Day, TestTime(-10).date());
  EXPECT_EQ(stats.Days[19].Attempts, 1);
  EXPECT_EQ(stats.Days[18].Attempts, 0);

  // Two wrong answers each: the one failed last comes first; p2 was never failed.
  ASSERT_EQ(stats.MostFailed.size(), 2u);
  EXPECT_EQ(stats.MostFailed[0].Problem.Key, u"p3");
  EXPECT_EQ(stats.MostFailed[0].Wrong, 2);
  EXPECT_EQ(stats.MostFailed[1].Problem.Key, u"p1");
  // Attempts counts all three of p1's answers, its right one included.
  EXPECT_EQ(stats.MostFailed[1].Attempts, 3);
}

TEST_F(HistoryTest, ProblemKeepsItsHistoryWhenRenamedOrMoved) {
  THistoryAttempt first = TestAttempt(QStringLiteral("k"), false, TestTime(0));
  THistoryAttempt renamed = TestAttempt(QStringLiteral("k"), false, TestTime(1), 30, QStringLiteral("新目录"));
  renamed.Problem.Name = QStringLiteral("新名字");
  ASSERT_TRUE(Store->RecordAttempt(first));
  ASSERT_TRUE(Store->RecordAttempt(renamed));
  const THistoryStatistics stats = Store->Statistics(TestTime(1).date());
  ASSERT_EQ(stats.Folders.size(), 1u);
  // Both attempts share key k, so they make one problem, listed under the folder of the later
  // attempt.
  EXPECT_EQ(stats.Folders[0].Folder, u"新目录");
  EXPECT_EQ(stats.Folders[0].Period[kPeriodAll].Attempts, 2);
  ASSERT_EQ(stats.MostFailed.size(), 1u);
  EXPECT_EQ(stats.MostFailed[0].Problem.Name, u"新名字");
}

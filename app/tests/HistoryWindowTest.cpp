// The learner's history in the real window, on a clock the test moves.
#include "HistoryStore.h"
#include "StatsForm.h"
#include "WindowPracticeFixture.h"

#include <QAction>
#include <QFile>
#include <QTreeWidget>

namespace {

// Fixture that drives the practice window while the history store reads its time from the test's
// own Now, so a test moves days forward by assigning Now instead of waiting.
class HistoryWindowTest : public PracticeTest {
protected:
  HistoryWindowTest() {
    // The lambda captures this and reads Now on each call, so later assignments to Now are seen by
    // the store; being set in the constructor, it times every attempt made in a test body.
    Form->History->SetClock([this] { return Now; });
  }

  //Show the review node's list as a click on it does.
  void ShowReviews() {
    // The tree selection comes first so that RefreshList builds the list for the review node from
    // the store as it stands at the current Now.
    Form->TreeView->setCurrentItem(Form->Browser->ReviewRoot());
    Form->Browser->RefreshList();
  }

  // A fixed evening start keeps every derived day predictable, since adding whole days or a few
  // seconds never crosses into an unexpected date.
  QDateTime Now = QDateTime(QDate(2025, 3, 5), QTime(20, 0));
};

}  // namespace

// After a wrong answer the problem waits one day; two days on it is due and openable, and a right
// answer from the review list sets its interval to 2 days, counted from the day of that answer.
TEST_F(HistoryWindowTest, WrongAnswerComesBackForReviewTwoDaysLater) {
  ASSERT_NE(Form->Browser->ReviewRoot(), nullptr);
  Open(QStringLiteral("死活"), 3);
  Click("aa");  // off the record: a wrong answer
  ASSERT_EQ(RowResult(), QStringLiteral("答错"));

  // Reviews splits entries by the given day: Due entries become openable rows, Waiting ones are
  // listed with their future date but cannot be opened, so right after the wrong answer nothing is
  // due yet.
  const TReviewList reviews = Form->History->Reviews(Now.date());
  EXPECT_TRUE(reviews.Due.empty());
  ASSERT_EQ(reviews.Waiting.size(), 1u);
  EXPECT_EQ(reviews.Waiting[0].Problem.Name, QStringLiteral("带评语"));
  EXPECT_EQ(reviews.Waiting[0].Due, Now.date().addDays(1));
  ShowReviews();
  // The waiting entry is a row that cannot be opened, and its title carries its due date instead
  // of the problem's name.
  EXPECT_EQ(Form->Browser->OpenableRows(), 0);
  ASSERT_EQ(Form->Browser->RowCount(), 1);
  EXPECT_TRUE(Form->Browser->RowTitle(0).contains(QStringLiteral("2025-03-06"))) << Form->Browser->RowTitle(0).toStdString();

  // Two days puts the clock past the one-day due date, and the entry still counts as due.
  Now = Now.addDays(2);
  ShowReviews();
  ASSERT_EQ(Form->Browser->OpenableRows(), 1);
  EXPECT_EQ(Form->Browser->RowTitle(0), QStringLiteral("带评语"));
  // Opening it from the review list is an ordinary attempt that moves its schedule on.
  Form->Browser->SelectRow(0);
  // Double-clicking the selected row opens the board page with that problem, as opening it from
  // its folder does.
  Form->Browser->ListViewDblClick();
  ASSERT_TRUE(Practice().BoardPageShown());
  Click("cc");
  Click("cd");
  ASSERT_EQ(RowResult(), QStringLiteral("答对"));
  // Interval 2 with a due date of Now plus 2 shows that the right answer replaced the one-day
  // schedule, counted from the answer's day rather than from the old due date.
  const TReviewList after = Form->History->Reviews(Now.date());
  EXPECT_TRUE(after.Due.empty());
  ASSERT_EQ(after.Waiting.size(), 1u);
  EXPECT_EQ(after.Waiting[0].IntervalDays, 2);
  EXPECT_EQ(after.Waiting[0].Due, Now.date().addDays(2));
  Practice().TB_BackListClick();
  EXPECT_EQ(Form->Browser->OpenableRows(), 0) << "the list is rebuilt once the problem is answered";
}

TEST_F(HistoryWindowTest, AttemptKeepsHintStudyAndMovesOffTheRecord) {
  Open(QStringLiteral("死活"), 0);
  Practice().SB_RemindClick();
  Now = Now.addSecs(40);
  Click("aa");
  Open(QStringLiteral("死活"), 1);
  Practice().SB_StudyClick();
  Practice().SB_StudyClick();
  Click("cc");
  Click("cd");
  // A second result in the same opening is no new attempt.
  Open(QStringLiteral("死活"), 1);
  Click("dd");

  const QString path = FDir.filePath(QStringLiteral("export.csv"));
  // ExportPath decides where the export writes; this lambda ignores its argument and always
  // returns the temporary path, so triggering the action needs no answer from the user.
  Form->ExportPath = [&](const QString&) { return path; };
  Form->File_ExportHistory->trigger();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Rows end in CRLF, and SkipEmptyParts drops the empty piece after the final line break.
  const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // Four lines are the header plus one row per opening: the hinted wrong answer, the studied right
  // answer, and the wrong answer in the third opening.
  ASSERT_EQ(lines.size(), 4);
  // Result, library, folder, name, key, hint, study, moves off the record, test round.
  EXPECT_TRUE(lines[1].contains(QStringLiteral(",答错,用户棋谱库,练习/死活,两种应法,"))) << lines[1].toStdString();
  // The first row ends with hint yes, study no, the wrong move aa and no test round, in the column
  // order given above.
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral(",是,否,aa,否"))) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].contains(QStringLiteral(",答对,"))) << lines[2].toStdString();
  // The second row used study but no hint, and its empty moves field shows that a right answer
  // records no moves off the record.
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral(",否,是,,否"))) << lines[2].toStdString();
  EXPECT_TRUE(lines[3].contains(QStringLiteral(",答错,"))) << lines[3].toStdString();
}

// One wrong answer in the 死活 folder makes that problem the single most failed one, even with
// another folder selected; double-clicking it opens the problem and moves the tree to its own
// folder.
TEST_F(HistoryWindowTest, MostFailedProblemOpensFromTheStatisticsPage) {
  Open(QStringLiteral("死活"), 1);
  Click("dd");
  Practice().TB_BackListClick();
  Form->TreeView->setCurrentItem(Folder(QStringLiteral("对局")));
  Form->View_Stats->trigger();
  ASSERT_NE(Form->StatsForm, nullptr);
  ASSERT_EQ(Form->StatsForm->MostFailed->topLevelItemCount(), 1);
  QTreeWidgetItem* row = Form->StatsForm->MostFailed->topLevelItem(0);
  EXPECT_EQ(row->text(0), QStringLiteral("错着在谱"));
  // Emitting the signal directly runs the form's double-click handler without a real mouse event.
  emit Form->StatsForm->MostFailed->itemDoubleClicked(row, 0);
  ASSERT_TRUE(Practice().BoardPageShown());
  // The row's UserRole data holds the key the browser finds the problem by, so the opened record
  // must be the very item FindProblem returns.
  EXPECT_EQ(Practice().CurrentGos, Form->Browser->FindProblem(row->data(0, Qt::UserRole).toString()));
  EXPECT_EQ(Form->TreeView->currentItem(), Folder(QStringLiteral("死活")));
}

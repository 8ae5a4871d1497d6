// "后　退": the take-back of a problem in its three ways, by button and by right press.
#include "PracticeFixture.h"

#include <QAction>
#include <QPushButton>

namespace {

const QString kLife = QStringLiteral("死活");

}  // namespace

TEST_F(PracticeTest, TakeBack) {
  struct Row {
    const char* Name;
    int Row;
    bool AutoAnswer;
    std::vector<const char*> Steps;  // a point is pressed, "<" presses 后退, "R" is a right press
    const char* Move;                // the move shown afterwards, "" at the start
    bool AnswerDone;
    bool OffRecord;
    bool Continues;  // the shown node still has a continuation in the tree
  };
  const Row rows[] = {
      {"the computer's answer goes back with the user's move", 0, true, {"cc", "<"}, "", false, false, true},
      {"a right press does the same", 0, true, {"cc", "R"}, "", false, false, true},
      {"after a correct end only the user's move goes back", 0, true, {"cc", "cd", "dc", "<"}, "cd", false, false,
       true},
      {"moves off the record go one per press", 0, true, {"gg", "hh", "<"}, "gg", true, true, false},
      {"the last one makes the problem unanswered again", 0, true, {"gg", "hh", "<", "<"}, "", false, false, true},
      // Back at the end of a line already answered wrong, the problem stays answered.
      {"off the record after a line end", 1, true, {"dd", "gg", "<"}, "dc", true, false, false},
      {"playing both sides steps back one node and keeps it", 0, false, {"cc", "cd", "<"}, "cc", false, false, true},
      {"an added move stays in the tree too", 0, false, {"gg", "<"}, "", false, false, true},
      {"nothing at the start", 0, true, {"<", "R"}, "", false, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    Form->Setup_AutoAnswer->setChecked(r.AutoAnswer);
    Open(kLife, r.Row);
    for (const char* step : r.Steps) {
      if (step == std::string_view("<"))
        QTest::mouseClick(Form->SB_Back, Qt::LeftButton);
      else if (step == std::string_view("R"))
        Click("aa", Qt::RightButton);
      else
        Click(step);
    }
    EXPECT_EQ(CurrentMove(), r.Move);
    EXPECT_EQ(Practice().AnswerDone, r.AnswerDone);
    EXPECT_EQ(Practice().OffRecordNode != nullptr, r.OffRecord);
    EXPECT_EQ(Kernel().Current->Next != nullptr, r.Continues);
  }
}

TEST_F(PracticeTest, TakenBackProblemIsAnsweredAgain) {
  Open(kLife, 1);
  Click("dd");
  EXPECT_EQ(RowResult(), QStringLiteral("答错"));
  QTest::mouseClick(Form->SB_Back, Qt::LeftButton);
  EXPECT_EQ(Kernel().Current, Practice().StartNode);
  Click("cc");
  Click("cd");
  EXPECT_EQ(RowResult(), QStringLiteral("答对"));
  EXPECT_EQ(Practice().CurrentGos->Result, kResultRight);
  // Off the record and back: the deleted move leaves no trace in the record.
  Open(kLife, 0);
  Click("gg");
  QTest::mouseClick(Form->SB_Back, Qt::LeftButton);
  Click("cc");
  EXPECT_EQ(CurrentMove(), "dc");  // followed the record and answered
}

TEST_F(PracticeTest, TakeBackDoesNothingInATestRound) {
  Open(kLife, 0);
  Click("cc");
  Form->TB_TestAnswer->trigger();
  ASSERT_TRUE(Form->TB_TestAnswer->isChecked());
  EXPECT_TRUE(Form->SB_Back->isHidden());
  Click("cc");
  Practice().SB_BackClick();
  Click("aa", Qt::RightButton);
  EXPECT_EQ(CurrentMove(), "dc");
}

// Taking back a line that began with the opponent's move ends at the start; the board shows it.
TEST_F(PracticeTest, TakeBackToTheStartRedraws) {
  Open(kLife, 8);
  const QImage opening = Form->Image->Canvas.copy();
  Click("cd");
  ASSERT_EQ(RowResult(), QStringLiteral("答错"));
  QTest::mouseClick(Form->SB_Back, Qt::LeftButton);
  EXPECT_EQ(Kernel().Current, Practice().StartNode);
  EXPECT_FALSE(Practice().AnswerDone);
  EXPECT_EQ(Form->Image->Canvas, opening);
}

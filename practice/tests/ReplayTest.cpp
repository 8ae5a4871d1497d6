// Game records: presses stepping the record, guess mode, the navigation buttons and keys, and
// the pass button.
#include "PracticeFixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kGames = QStringLiteral("对局");

}  // namespace

TEST_F(PracticeTest, PressesStepAGameRecord) {
  struct Row {
    const char* Point;
    Qt::MouseButton Button;
    const char* Move;  // shown afterwards
  };
  const Row rows[] = {
      {"aa", Qt::LeftButton, "ee"},   // anywhere: one move forward
      {"cc", Qt::LeftButton, "cc"},   // the next move's point: followed
      {"gg", Qt::LeftButton, "gg"},
      {"gc", Qt::LeftButton, "gc"},   // a branch's move is followed too
      {"aa", Qt::RightButton, "gg"},  // one move back
      {"aa", Qt::LeftButton, "cg"},   // forward goes along the main line
      {"aa", Qt::LeftButton, "gc"},
      {"aa", Qt::LeftButton, "gc"},   // the end: nothing
  };
  Open(kGames, 0);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Point);
    Click(r.Point, r.Button);
    EXPECT_EQ(CurrentMove(), r.Move);
  }
  EXPECT_TRUE(Pauses.empty());
  EXPECT_EQ(RowResult(), QString());
}

TEST_F(PracticeTest, FollowedMoveLocksFor500ms) {
  Open(kGames, 0);
  Click("aa");
  EXPECT_FALSE(Practice().InputLocked());  // stepping takes no lock
  Click("cc");
  EXPECT_TRUE(Practice().InputLocked());
  EXPECT_EQ(Practice().Timer_StopMove.interval(), 500);
  ClickNow("gg");
  EXPECT_EQ(CurrentMove(), "cc");
}

TEST_F(PracticeTest, GuessMode) {
  struct Row {
    const char* Point;
    Qt::MouseButton Button;
    const char* Move;
    std::vector<QString> Pictures;
  };
  const Row rows[] = {
      {"ee", Qt::LeftButton, "ee", {}},
      {"aa", Qt::LeftButton, "ee", {QStringLiteral("failure")}},  // no next move there: the position stays
      {"aa", Qt::RightButton, "ee", {}},                          // no steps back by press
      {"cc", Qt::LeftButton, "cc", {}},
      {"gg", Qt::LeftButton, "gg", {}},
      {"gc", Qt::LeftButton, "gc", {}},  // the second branch
      {"cg", Qt::LeftButton, "cg", {QStringLiteral("success")}},  // its end
  };
  Open(kGames, 0);
  Click("aa");
  Form->TB_GuessNext->trigger();
  ASSERT_TRUE(Form->GoBoard->GuessMode);
  EXPECT_EQ(Kernel().Current, Practice().StartNode);  // guessing starts at the start
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Point);
    Pictures.clear();
    Click(r.Point, r.Button);
    EXPECT_EQ(CurrentMove(), r.Move);
    EXPECT_EQ(Pictures, r.Pictures);
  }
  EXPECT_EQ(RowResult(), QString());  // game records keep no result
  EXPECT_EQ(Practice().CurrentGos->Result, kResultNone);
  // Backward steps stop at the start; 第一手 goes there, not to the root.
  Form->TB_FastRewind->trigger();
  Form->TB_FastRewind->trigger();
  EXPECT_EQ(Kernel().Current, Practice().StartNode);
  Form->TB_GoToTail->trigger();
  Form->TB_GoToHead->trigger();
  EXPECT_EQ(Kernel().Current, Practice().StartNode);
  Form->TB_GuessNext->trigger();
  EXPECT_FALSE(Form->GoBoard->GuessMode);
}

TEST_F(PracticeTest, GuessModeStartsAfterTheSetup) {
  const TPracticeControls& c = *Form;
  Open(kGames, 4);
  TGoNode* start = Practice().StartNode;
  ASSERT_NE(start, Kernel().Root);
  c.TB_GuessNext->trigger();
  EXPECT_EQ(Kernel().Current, start);
  Click("gg");
  Click("cg");
  c.TB_GoToHead->trigger();
  EXPECT_EQ(Kernel().Current, start);
  c.TB_GoToNext->trigger();
  c.TB_FastRewind->trigger();
  EXPECT_EQ(Kernel().Current, start);
  c.TB_GoToPrev->trigger();
  EXPECT_EQ(Kernel().Current, start);
  c.TB_GuessNext->trigger();  // outside guess mode the head is the root
  c.TB_GoToHead->trigger();
  EXPECT_EQ(Kernel().Current, Kernel().Root);
}

TEST_F(PracticeTest, GuessModeNeedsMoves) {
  Open(kGames, 2);
  Form->TB_GuessNext->trigger();
  EXPECT_FALSE(Form->TB_GuessNext->isChecked());
  EXPECT_FALSE(Form->GoBoard->GuessMode);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Text, QStringLiteral("棋谱中不存在有效行棋！"));
  EXPECT_EQ(Messages[0].Icon, QMessageBox::Warning);
}

TEST_F(PracticeTest, MoveNavigation) {
  struct Row {
    QAction* TPracticeControls::*Button;
    const char* Move;
    int MoveSounds;
  };
  const Row rows[] = {
      {&TPracticeControls::TB_FastForward, "ea", 1},  // five moves, one sound
      {&TPracticeControls::TB_FastForward, "ha", 1},  // three left: three moves, one sound
      {&TPracticeControls::TB_GoToNext, "ha", 0},     // the end
      {&TPracticeControls::TB_FastRewind, "ca", 0},
      {&TPracticeControls::TB_GoToPrev, "ba", 0},
      {&TPracticeControls::TB_GoToNext, "ca", 1},
      {&TPracticeControls::TB_GoToHead, "", 0},
      {&TPracticeControls::TB_GoToNext, "aa", 1},
      {&TPracticeControls::TB_FastRewind, "", 0},  // one node from the root
      {&TPracticeControls::TB_GoToTail, "ha", 1},
  };
  Open(kGames, 3);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Move);
    Sounds.clear();
    ((*Form).*r.Button)->trigger();
    EXPECT_EQ(CurrentMove(), r.Move);
    EXPECT_EQ(static_cast<int>(Sounds.size()), r.MoveSounds);
  }
}

TEST_F(PracticeTest, BranchNavigation) {
  Open(kGames, 0);
  const TPracticeControls& c = *Form;
  for (int i = 0; i < 4; ++i)
    c.TB_GoToNext->trigger();
  EXPECT_EQ(CurrentMove(), "cg");
  EXPECT_TRUE(c.TB_GoToNextBranch->isEnabled());
  EXPECT_FALSE(c.TB_GoToPrevBranch->isEnabled());
  c.TB_GoToNextBranch->trigger();
  EXPECT_EQ(CurrentMove(), "gc");
  c.TB_GoToPrevBranch->trigger();
  EXPECT_EQ(CurrentMove(), "cg");
  c.TB_GoToParent->trigger();
  EXPECT_EQ(CurrentMove(), "gg");
  EXPECT_TRUE(Sounds.size() == 4u);  // the four steps forward only
  c.TB_GoToHead->trigger();
  c.TB_GoToNext->trigger();
  EXPECT_EQ(Form->TitlePanel->text(), QStringLiteral("分支对局 - opening"));
}

TEST_F(PracticeTest, NavigationIsBlockedOnProblems) {
  Open(QStringLiteral("死活"), 0);
  Click("cc");
  for (QAction* a : {Form->TB_GoToHead, Form->TB_GoToPrev, Form->TB_FastRewind,
                     Form->TB_GoToTail})
    a->trigger();
  Practice().TB_GoToHeadClick();  // the handler checks again
  EXPECT_EQ(CurrentMove(), "dc");
}

TEST_F(PracticeTest, PassButton) {
  const TPracticeControls& c = *Form;
  Open(kGames, 1);
  ASSERT_TRUE(c.TB_Pass->isEnabled());
  c.TB_Pass->trigger();  // the record's next move is no pass: the failure picture only
  EXPECT_EQ(Kernel().Current, Kernel().Root);
  EXPECT_EQ(Pictures, std::vector<QString>{QStringLiteral("failure")});
  EXPECT_TRUE(Sounds.empty());
  EXPECT_FALSE(Practice().InputLocked());
  c.TB_GoToNext->trigger();
  c.TB_Pass->trigger();  // the record passes here
  EXPECT_EQ(MoveColour(Kernel().Current), kWhite);
  EXPECT_EQ(MovePos(Kernel().Current), kNoPos);
  EXPECT_EQ(Pictures.size(), 1u);
  c.TB_GoToTail->trigger();
  Pauses.clear();
  c.TB_Pass->trigger();  // the end: nothing
  EXPECT_TRUE(Pauses.empty());
  // A problem outside study: nothing.
  Open(QStringLiteral("死活"), 0);
  Practice().TB_PassClick();
  EXPECT_EQ(Kernel().Current, Practice().StartNode);
  EXPECT_TRUE(Pauses.empty());
}

// Study mode: the editing tools with left and right presses, their cursors, and the return.
#include "PracticeFixture.h"

#include <QAction>
#include <QPushButton>

TEST_F(PracticeTest, StudyToolsAndReturn) {
  struct Row {
    QAction* TPracticeControls::*Tool;
    Qt::MouseButton Button;
    const char* Point;
    int Cursor;  // over the point before the press
    std::uint8_t Colour;
    std::uint8_t Mark;
  };
  using C = TPracticeControls;
  const Row rows[] = {
      {&C::TB_AddMove, Qt::LeftButton, "aa", 1, kBlack, kMarkNone},
      {&C::TB_AddMove, Qt::RightButton, "bb", 2, kEmpty, kMarkNone},  // white to play becomes black
      {&C::TB_AddMove, Qt::LeftButton, "bb", 1, kBlack, kMarkNone},
      {&C::TB_AddMove, Qt::LeftButton, "aa", 9, kBlack, kMarkNone},  // a stone: refused
      {&C::TB_AddBlack, Qt::LeftButton, "cb", 1, kBlack, kMarkNone},
      {&C::TB_AddBlack, Qt::RightButton, "db", 1, kWhite, kMarkNone},
      {&C::TB_AddWhite, Qt::LeftButton, "eb", 2, kWhite, kMarkNone},
      {&C::TB_AddWhite, Qt::RightButton, "fb", 2, kBlack, kMarkNone},
      {&C::TB_AddEmpty, Qt::RightButton, "fb", 3, kBlack, kMarkNone},  // right: nothing
      {&C::TB_AddEmpty, Qt::LeftButton, "eb", 3, kEmpty, kMarkNone},
      {&C::TB_AddLabel, Qt::LeftButton, "ga", 4, kEmpty, kMarkLabel},
      {&C::TB_AddLabel, Qt::RightButton, "ha", 4, kEmpty, kMarkNone},  // right: nothing
      {&C::TB_AddMark, Qt::LeftButton, "gb", 5, kEmpty, kMarkCross},
      {&C::TB_AddCircle, Qt::LeftButton, "gc", 6, kEmpty, kMarkCircle},
      {&C::TB_AddSquare, Qt::LeftButton, "gd", 7, kEmpty, kMarkSquare},
      {&C::TB_AddTriangle, Qt::LeftButton, "ge", 8, kEmpty, kMarkTriangle},
  };
  const TPracticeControls& c = *Form;
  Open(QStringLiteral("死活"), 0);
  TGoNode* start = Kernel().Current;
  QTest::mouseClick(c.SB_Study, Qt::LeftButton);
  ASSERT_TRUE(Kernel().Study);
  EXPECT_EQ(c.SB_Study->text(), QStringLiteral("停　止"));
  EXPECT_TRUE(c.TB_AddTriangle->isEnabled());
  EXPECT_TRUE(c.TB_Pass->isEnabled());
  EXPECT_FALSE(c.SB_Remind->isEnabled());
  Practice().LockInput(900);  // study presses never meet the lock
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Point);
    (c.*r.Tool)->setChecked(true);
    EXPECT_EQ(CursorOver(r.Point), r.Cursor);
    ClickNow(r.Point, r.Button);
    const TGoPos pos = StrToPos(r.Point);
    EXPECT_EQ(Kernel().GetCell(PosCol(pos), PosRow(pos)).Colour, r.Colour);
    EXPECT_EQ(Kernel().GetCell(PosCol(pos), PosRow(pos)).Mark, r.Mark);
  }
  // 后退 steps back in study; 重新研究 drops everything studied.
  QTest::mouseClick(c.SB_Back, Qt::LeftButton);
  EXPECT_NE(Kernel().Current, start);
  c.TB_Restudy->trigger();
  EXPECT_EQ(Kernel().Current, start);
  EXPECT_TRUE(Kernel().Study);
  EXPECT_EQ(ColourAt("aa"), kEmpty);
  c.TB_AddMove->setChecked(true);
  Click("aa");
  c.TB_Pass->trigger();
  EXPECT_EQ(MovePos(Kernel().Current), kNoPos);
  // Stopping returns to where study began, with the record as it was.
  QTest::mouseClick(c.SB_Study, Qt::LeftButton);
  EXPECT_FALSE(Kernel().Study);
  EXPECT_EQ(Kernel().Current, start);
  EXPECT_EQ(c.SB_Study->text(), QStringLiteral("研　究"));
  EXPECT_FALSE(c.TB_AddMove->isEnabled());
  EXPECT_EQ(ColourAt("aa"), kEmpty);
  EXPECT_EQ(ColourAt("cb"), kEmpty);
  Click("cc");
  EXPECT_EQ(CurrentMove(), "dc");  // the record answers again
}

// Guess mode and study would otherwise leave the study line (and free nodes still in use).
TEST_F(PracticeTest, GuessModeAndStudyStayApart) {
  const TPracticeControls& c = *Form;
  Open(QStringLiteral("对局"), 0);
  c.TB_GoToNext->trigger();
  c.TB_GoToNext->trigger();
  QTest::mouseClick(c.SB_Study, Qt::LeftButton);
  Click("aa");
  c.TB_GuessNext->trigger();  // guessing ends study and starts at the start
  EXPECT_FALSE(Kernel().Study);
  EXPECT_EQ(Kernel().Current, Practice().StartNode);
  EXPECT_EQ(c.SB_Study->text(), QStringLiteral("研　究"));
  Click("ee");
  QTest::mouseClick(c.SB_Study, Qt::LeftButton);  // study while guessing
  TGoNode* studyStart = Kernel().Current;
  Click("aa");
  c.TB_GoToHead->trigger();  // the study start, not the record's start
  EXPECT_EQ(Kernel().Current, studyStart);
  Click("bb");
  QTest::mouseClick(c.SB_Study, Qt::LeftButton);
  EXPECT_EQ(Kernel().Current, studyStart);
  Click("cc");
  EXPECT_EQ(CurrentMove(), "cc");
}

TEST_F(PracticeTest, AnswerModeSwitchRestartsTheProblem) {
  const TPracticeControls& c = *Form;
  Open(QStringLiteral("死活"), 0);
  Click("cc");
  ASSERT_EQ(CurrentMove(), "dc");
  Form->Setup_AutoAnswer->trigger();  // off: a fresh copy, played by hand
  EXPECT_FALSE(Form->Setup_AutoAnswer->isChecked());
  EXPECT_EQ(Kernel().Current, Practice().StartNode);
  Click("cc");
  EXPECT_EQ(CurrentMove(), "cc");
  // In study the switch also ends study, and the buttons say so.
  QTest::mouseClick(c.SB_Study, Qt::LeftButton);
  Click("aa");
  Form->Setup_AutoAnswer->trigger();
  EXPECT_FALSE(Kernel().Study);
  EXPECT_EQ(Kernel().Current, Practice().StartNode);
  EXPECT_EQ(c.SB_Study->text(), QStringLiteral("研　究"));
  EXPECT_FALSE(c.TB_AddMove->isEnabled());
  Click("cc");
  EXPECT_EQ(CurrentMove(), "dc");
  // On a game record nothing changes.
  Open(QStringLiteral("对局"), 0);
  c.TB_GoToNext->trigger();
  Form->Setup_AutoAnswer->trigger();
  EXPECT_EQ(CurrentMove(), "ee");
}

TEST_F(PracticeTest, HintsShowOnProblemsOnly) {
  const TPracticeControls& c = *Form;
  Open(QStringLiteral("死活"), 0);
  const QImage before = Form->Image->Canvas.copy();
  QTest::mouseClick(c.SB_Remind, Qt::LeftButton);
  EXPECT_NE(Form->Image->Canvas, before);  // the answer hints are drawn
  Click("cc");
  EXPECT_EQ(CurrentMove(), "dc");
}

// The board commands leave drawing to the practice logic: an edit that changes the record shows
// at once, one the kernel refuses changes nothing.
TEST_F(PracticeTest, StudyEditsShowAtOnce) {
  const TPracticeControls& c = *Form;
  Open(QStringLiteral("死活"), 0);
  QTest::mouseClick(c.SB_Study, Qt::LeftButton);
  const struct {
    QAction* TPracticeControls::*Tool;
    const char* Point;
    bool Shows;
  } rows[] = {{&TPracticeControls::TB_AddBlack, "aa", true},
              {&TPracticeControls::TB_AddTriangle, "bb", true},
              {&TPracticeControls::TB_AddEmpty, "cc", false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Point);
    (c.*r.Tool)->setChecked(true);
    const QImage before = Form->Image->Canvas.copy();
    Click(r.Point);
    EXPECT_EQ(Form->Image->Canvas != before, r.Shows);
  }
}

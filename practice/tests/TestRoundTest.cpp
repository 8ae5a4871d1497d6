// Test rounds, moving on after a right answer, and results in the list and the wrong-answer view.
#include "PracticeFixture.h"

#include <QAction>
#include <QPushButton>

namespace {

bool PracticeButtonsShown(const TPracticeControls& c) {
  return !c.SB_PrevGos->isHidden() && !c.SB_NextGos->isHidden() && !c.SB_Back->isHidden() &&
         !c.SB_Remind->isHidden() && !c.SB_Study->isHidden();
}

}  // namespace

TEST_F(PracticeTest, TestRoundRightWrongRight) {
  const TPracticeControls& c = *Form;
  Form->Setup_AutoAnswer->setChecked(false);  // a round is answered by the computer anyway
  Open(QStringLiteral("测试"), 0);
  c.TB_TestAnswer->trigger();
  ASSERT_TRUE(c.TB_TestAnswer->isChecked());
  EXPECT_EQ(c.SB_Renew->text(), QStringLiteral("停止测试"));
  EXPECT_FALSE(PracticeButtonsShown(c));
  c.TB_NextGos->trigger();  // the list buttons wait for the round
  EXPECT_EQ(Practice().GosIndex, 0);

  Click("cc");
  Click("cd");  // right: the game record 乙 is passed over
  EXPECT_EQ(Practice().GosIndex, 2);
  EXPECT_EQ(Practice().CurrentGos, Form->Browser->RowItem(2));
  Click("gg");  // wrong
  EXPECT_EQ(Practice().GosIndex, 3);
  EXPECT_TRUE(Messages.empty());
  Click("cc");
  Click("cd");  // right, and the list is done
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Text, QStringLiteral("本轮测试共计 3 题，答对 2 题，答错 1 题！"));
  EXPECT_EQ(Messages[0].Caption, QStringLiteral("Tovik"));
  EXPECT_EQ(Messages[0].Icon, QMessageBox::NoIcon);
  EXPECT_FALSE(c.TB_TestAnswer->isChecked());
  EXPECT_TRUE(PracticeButtonsShown(c));
  EXPECT_EQ(c.SB_Renew->text(), QStringLiteral("重　做"));
  const QString results[] = {QStringLiteral("答对"), QString(), QStringLiteral("答错"), QStringLiteral("答对")};
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(Form->ListView->topLevelItem(row)->text(2), results[row]) << row;
  EXPECT_EQ(Pictures, (std::vector<QString>{QStringLiteral("success"), QStringLiteral("failure"),
                                            QStringLiteral("success")}));
}

TEST_F(PracticeTest, TestRoundEndsWhenOnlyGameRecordsFollow) {
  Open(QStringLiteral("尾随"), 0);
  Form->TB_TestAnswer->trigger();
  Click("cc");
  Click("cd");
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Text, QStringLiteral("本轮测试共计 1 题，答对 1 题，答错 0 题！"));
  EXPECT_FALSE(Form->TB_TestAnswer->isChecked());
  EXPECT_EQ(Practice().GosIndex, 0);  // the answered problem stays open
  EXPECT_EQ(Practice().CurrentGos, Form->Browser->RowItem(0));
  EXPECT_EQ(Form->Browser->SelectedRow(), 0);
}

TEST_F(PracticeTest, EndingATestRound) {
  const TPracticeControls& c = *Form;
  Open(QStringLiteral("测试"), 0);
  c.TB_TestAnswer->trigger();
  Click("gg");  // one wrong answer counted; 丙 is open
  ASSERT_EQ(Practice().GosIndex, 2);

  Answer = QMessageBox::No;  // releasing the button and declining keeps the round
  c.TB_TestAnswer->trigger();
  EXPECT_TRUE(c.TB_TestAnswer->isChecked());
  c.TB_BackList->trigger();  // returning to the list asks too
  EXPECT_TRUE(Practice().BoardPageShown());
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[1].Text, QStringLiteral("测试尚未结束，是否退出本轮测试！"));

  Click("cc");  // 停止测试 ends without a question and opens the problem afresh
  QTest::mouseClick(c.SB_Renew, Qt::LeftButton);
  EXPECT_FALSE(c.TB_TestAnswer->isChecked());
  ASSERT_EQ(Messages.size(), 3u);
  EXPECT_EQ(Messages[2].Text, QStringLiteral("本轮测试共计 1 题，答对 0 题，答错 1 题！"));
  EXPECT_EQ(Kernel().Current, Practice().StartNode);

  Answer = QMessageBox::Yes;  // a round that counted nothing ends without a summary
  c.TB_TestAnswer->trigger();
  c.TB_TestAnswer->trigger();
  EXPECT_FALSE(c.TB_TestAnswer->isChecked());
  EXPECT_EQ(Messages.size(), 4u);  // the question only
}

TEST_F(PracticeTest, RightAnswerMovesOnWhenAsked) {
  Form->Setup_GoodToNext->setChecked(true);
  Open(QStringLiteral("死活"), 1);
  Click("dd");  // wrong: stays
  EXPECT_EQ(Practice().GosIndex, 1);
  Open(QStringLiteral("死活"), 0);
  Click("cc");
  Click("cd");
  Click("dc");  // right: the next problem opens after the picture
  EXPECT_EQ(Pictures, std::vector<QString>{QStringLiteral("success")});
  EXPECT_EQ(Practice().GosIndex, 1);
  EXPECT_EQ(Practice().CurrentGos, Form->Browser->RowItem(1));
  EXPECT_EQ(Form->Browser->SelectedRow(), 1);
  EXPECT_EQ(Kernel().Current, Practice().StartNode);
  EXPECT_EQ(Form->ListView->topLevelItem(0)->text(2), QStringLiteral("答对"));
}

TEST_F(PracticeTest, WrongAnswerView) {
  const TPracticeControls& c = *Form;
  Open(QStringLiteral("死活"), 0);
  Click("gg");
  QTest::mouseClick(c.SB_NextGos, Qt::LeftButton);
  Click("dd");
  Form->TreeView->setCurrentItem(Form->Browser->WrongRoot());
  ASSERT_EQ(Form->ListView->topLevelItemCount(), 2);
  EXPECT_EQ(Form->ListView->topLevelItem(0)->text(2), QStringLiteral("答错"));
  Open(QString(), 0);
  EXPECT_FALSE(c.TB_TestAnswer->isEnabled());
  Click("cc");
  Click("cd");
  Click("dc");
  EXPECT_EQ(RowResult(), QStringLiteral("答对"));
  // Moving on takes the problem answered right out of the list.
  QTest::mouseClick(c.SB_NextGos, Qt::LeftButton);
  ASSERT_EQ(Form->ListView->topLevelItemCount(), 1);
  EXPECT_EQ(Practice().GosIndex, 0);
  EXPECT_EQ(Practice().GosCount, 1);
  EXPECT_EQ(Form->ListView->topLevelItem(0)->text(0), QStringLiteral("错着在谱"));
  EXPECT_FALSE(c.SB_NextGos->isEnabled());
  // Back in the list it is rebuilt from the results.
  Click("cc");
  Click("cd");
  c.TB_BackList->trigger();
  EXPECT_FALSE(Practice().BoardPageShown());
  EXPECT_EQ(Form->ListView->topLevelItemCount(), 0);
}

TEST_F(PracticeTest, ListButtonsOnTheListPage) {
  const TPracticeControls& c = *Form;
  Open(QStringLiteral("死活"), 1);
  c.TB_NextGos->trigger();  // on the board page: the next problem
  EXPECT_EQ(Practice().GosIndex, 2);
  c.TB_PrevGos->trigger();
  EXPECT_EQ(Practice().GosIndex, 1);
  c.TB_BackList->trigger();
  ASSERT_FALSE(Practice().BoardPageShown());
  c.TB_NextGos->trigger();  // on the list page: the selection moves, nothing opens
  c.TB_NextGos->trigger();
  EXPECT_EQ(Form->Browser->SelectedRow(), 3);
  c.TB_PrevGos->trigger();
  EXPECT_EQ(Form->Browser->SelectedRow(), 2);
  EXPECT_FALSE(Practice().BoardPageShown());
  EXPECT_EQ(Practice().CurrentGos, Form->Browser->RowItem(1));
}

// Problems shown in a drawn symmetry and colour, game records as played, and test rounds in a
// shuffled order.
#include "GoTreeText.h"
#include "PracticeFixture.h"

#include <QAction>
#include <QPushButton>

#include <set>

// 白先 opens in a new transform at every 重做: the stones, the turn and the task the comment
// box shows all follow it.
TEST_F(PracticeTest, EachOpeningDrawsATransform) {
  Form->Setup_RandomRotate->setChecked(true);
  Form->Setup_RandomSwap->setChecked(true);
  Open(QStringLiteral("死活"), 4);
  std::set<int> symmetries;
  std::set<bool> swaps;
  for (int i = 0; i < 32; ++i) {
    const TGoTransform t = Practice().Transform;
    SCOPED_TRACE("symmetry " + std::to_string(t.Symmetry) + (t.SwapColours ? " swapped" : ""));
    symmetries.insert(t.Symmetry);
    swaps.insert(t.SwapColours);
    EXPECT_EQ(ColourAt(PosToStr(TransformPos(StrToPos("ff"), t.Symmetry, 9, 9))), t.SwapColours ? kBlack : kWhite);
    EXPECT_EQ(Kernel().ToPlay, t.SwapColours ? kBlack : kWhite);
    EXPECT_EQ(Memo(), t.SwapColours ? QStringLiteral("黑先") : QStringLiteral("白先"));
    QTest::mouseClick(Form->SB_Renew, Qt::LeftButton);
  }
  EXPECT_GT(symmetries.size(), 1u);
  EXPECT_EQ(swaps.size(), 2u);

  // Switched off, the problem opens as the library holds it.
  Form->Setup_RandomRotate->setChecked(false);
  Form->Setup_RandomSwap->setChecked(false);
  QTest::mouseClick(Form->SB_Renew, Qt::LeftButton);
  EXPECT_EQ(Practice().Transform, TGoTransform{});
  EXPECT_EQ(TreeToSgf(Kernel().Root), "(;SZ[9]AB[ee]AW[ff];W[cc];B[dc];W[cd]KEY[])");
}

TEST_F(PracticeTest, GameRecordsAreNeverTransformed) {
  Form->Setup_RandomRotate->setChecked(true);
  Form->Setup_RandomSwap->setChecked(true);
  for (int i = 0; i < 8; ++i) {
    Open(QStringLiteral("对局"), 1);
    EXPECT_EQ(Practice().Transform, TGoTransform{});
    EXPECT_EQ(TreeToSgf(Kernel().Root), "(;SZ[9];B[ee];W[];B[cc])");
  }
}

// Started on 丙, a shuffled round still answers every problem of the folder once, passes over
// the game record 乙, and ends with the usual summary.
TEST_F(PracticeTest, RandomOrderRoundVisitsEveryProblemOnce) {
  Form->Setup_RandomOrder->setChecked(true);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    Messages.clear();
    Open(QStringLiteral("测试"), 2);
    Form->TB_TestAnswer->trigger();
    ASSERT_TRUE(Form->TB_TestAnswer->isChecked());
    EXPECT_EQ(Practice().TestTotal, 3);
    std::multiset<int> visited;
    for (int answers = 0; answers < 4 && Form->TB_TestAnswer->isChecked(); ++answers) {
      visited.insert(Practice().GosIndex);
      EXPECT_EQ(Practice().CurrentGos, Form->Browser->RowItem(Practice().GosIndex));
      EXPECT_EQ(Form->Browser->SelectedRow(), Practice().GosIndex);
      Click("gg");  // wrong, on to the next
    }
    EXPECT_EQ(visited, (std::multiset<int>{0, 2, 3}));
    EXPECT_FALSE(Form->TB_TestAnswer->isChecked());
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, QStringLiteral("本轮测试共计 3 题，答对 0 题，答错 3 题！"));
  }
}

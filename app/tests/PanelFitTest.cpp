// How the panels give way in a window too small for the sizes the user set.
#include "PanelFit.h"

#include <gtest/gtest.h>

TEST(PanelFit, SidesKeepTheirWidthsUntilTheBoardWouldLoseItsShare) {
  struct Row {
    const char* Name;
    int Tree, Column, Space;
    int ShownTree, ShownColumn;
  };
  const Row rows[] = {
      {"designed window", 220, 236, 1002, 220, 236},
      {"wide panels the board still has room for", 250, 300, 1002, 250, 300},
      {"twice the scale: both give way in proportion", 220, 236, 635, 183, 198},
      {"the column stops at its least", 400, 130, 400, 120, 120},
      {"the tree hidden", 0, 236, 300, 0, 180},
      {"set widths below the least stay", 40, 100, 100, 40, 100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    const TSideWidths shown = FitSideWidths(r.Tree, r.Column, r.Space);
    EXPECT_EQ(shown.Tree, r.ShownTree);
    EXPECT_EQ(shown.Column, r.ShownColumn);
  }
}

TEST(PanelFit, TheCommentBoxGivesWayBeforeTheButtonsCloseUp) {
  struct Row {
    const char* Name;
    int Memo, Space, Least;
    int Shown;
  };
  const Row rows[] = {
      {"room for both", 200, 571, 52, 200},
      {"the box gives the buttons their span", 200, 400, 52, 90},
      {"twice the scale: the box at its least", 200, 324, 52, 52},
      {"the last button would be cut: the box takes it back", 200, 357, 52, 58},
      {"a box set smaller than the least stays", 30, 324, 52, 30},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    const int shown = FitMemoHeight(r.Memo, r.Space, r.Least);
    EXPECT_EQ(shown, r.Shown);
    const int buttons = r.Space - shown;
    // The buttons' panel gets either the designed span or one that the closed-up places fill.
    EXPECT_TRUE(buttons >= kButtonsSpan || buttons < 300) << buttons;
  }
}

// Guards against buttons cut off at the bottom of a short panel or past the edges of a narrow
// column: every place lies inside the panel, and no two overlap.
TEST(PanelFit, ButtonsStayWholeOnSmallPanels) {
  const QSize panels[] = {{236, 299}, {236, 264}, {150, 200}, {120, kLeastButtons}};
  for (const QSize& panel : panels) {
    SCOPED_TRACE(testing::Message() << panel.width() << " x " << panel.height());
    for (int i = 0; i < 6; ++i) {
      const QRect place = PracticeButtonRect(i, panel);
      EXPECT_TRUE(QRect(QPoint(0, 0), panel).contains(place)) << i;
      EXPECT_GE(place.height(), 28);
      EXPECT_GE(place.width(), 100);
      if (i > 0) {
        EXPECT_GT(place.top(), PracticeButtonRect(i - 1, panel).bottom());
      }
    }
  }
}

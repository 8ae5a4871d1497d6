#pragma once

// How the window's panels give way when the window is too small for the sizes the user set: plain
// arithmetic on widths and heights, so that the window only applies it.

#include <QRect>
#include <QSize>

inline constexpr int kLeastTree = 60;       // the folder tree's narrowest fitted width
inline constexpr int kLeastColumn = 120;    // the right column's: the buttons' captions still fit
inline constexpr int kButtonsSpan = 310;    // the buttons' designed panel height: 25 above, 285 for them
inline constexpr int kLeastButtons = 182;   // the buttons' panel at its smallest: six of 28, 2 apart

struct TSideWidths {
  int Tree;    // the folder tree's width; 0 while it is hidden
  int Column;  // the right column's width
};

//The widths shown for the tree and the right column, set as tree and column, beside a board in
//space pixels (handles left out): as set while the board keeps two fifths of space; else both give
//way in proportion to their set widths, never below their least (or their set width if smaller).
TSideWidths FitSideWidths(int tree, int column, int space);

//The comment box's height shown, set as memo, above the buttons' panel in space pixels (the
//handle left out): as set while the buttons keep their designed span; else it gives way, down to
//least, before the buttons close up. The buttons never get a panel they would overflow.
int FitMemoHeight(int memo, int space, int least);

//The place of practice button index (0 to 5, top to bottom) on a buttons' panel of height
//panel.height() in a column panel.width() wide: the designed places on a panel of 300 or more,
//else evenly spread and, when needed, lower; never wider than the column allows.
QRect PracticeButtonRect(int index, QSize panel);

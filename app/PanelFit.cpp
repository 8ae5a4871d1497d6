#include "PanelFit.h"

#include <algorithm>

namespace {

constexpr int kButtonWidth = 159;
constexpr int kButtonHeight = 35;
constexpr int kButtonPitch = 50;
constexpr int kButtonMargin = 8;   // between a narrowed button and the column's edges
constexpr int kClosedUpBelow = 300;  // the designed places hold down to this panel height
constexpr int kLeastGap = 2;
constexpr int kLeastButtonHeight = 28;

}  // namespace

TSideWidths FitSideWidths(int tree, int column, int space) {
  const int room = space - space * 2 / 5;
  if (tree + column <= room || tree + column <= 0)
    return {tree, column};
  const int leastTree = std::min(tree, kLeastTree);
  const int leastColumn = std::min(column, kLeastColumn);
  int t = static_cast<int>(static_cast<long long>(tree) * room / (tree + column));
  int c = room - t;
  if (c < leastColumn) {
    c = leastColumn;
    t = std::max(leastTree, room - c);
  }
  if (t < leastTree) {
    t = leastTree;
    c = std::max(leastColumn, room - t);
  }
  return {std::min(t, tree), std::min(c, column)};
}

int FitMemoHeight(int memo, int space, int least) {
  least = std::min(least, memo);
  int shown = std::min(memo, std::max(least, space - kButtonsSpan));
  // Between the closed-up places and the designed span the last button would be cut: the box
  // gives the buttons their span if it can, else takes the few pixels back.
  const int buttons = space - shown;
  if (buttons >= kClosedUpBelow && buttons < kButtonsSpan)
    shown = shown - (kButtonsSpan - buttons) >= least ? shown - (kButtonsSpan - buttons)
                                                      : shown + buttons - (kClosedUpBelow - 1);
  return std::max(0, shown);
}

QRect PracticeButtonRect(int index, QSize panel) {
  const int h = panel.height();
  const int w = std::min(kButtonWidth, std::max(0, panel.width() - 2 * kButtonMargin));
  const int left = (panel.width() - w) / 2;
  if (h >= kClosedUpBelow) {
    const int top = h <= 335 ? 25 : (h - 285) / 2;
    return {left, top + kButtonPitch * index, w, kButtonHeight};
  }
  const int height = std::clamp((h - 7 * kLeastGap) / 6, kLeastButtonHeight, kButtonHeight);
  const int gap = std::max(0, (h - 6 * height) / 7);
  return {left, gap + (height + gap) * index, w, height};
}

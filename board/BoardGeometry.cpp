/*
 * Plain arithmetic for the board bitmap: its size from the cell size and the shown region, whether
 * a point is shown, which point a pixel hits, the largest cell size that fits a region, and the
 * star points of a board size. The view fields (ViewFrom, ViewTo, CellSize) are set elsewhere and
 * read by every method here.
 */
#include "BoardGeometry.h"

#include <algorithm>

int TBoardGeometry::BitmapWidth() const {
  // For 19 shown columns and C = 20, the width is (19 + 1) * 20 - 1 = 399 pixels.
  return CellSize > 0 ? (Columns() + 1) * CellSize - 1 : 0;
}

int TBoardGeometry::BitmapHeight() const {
  return CellSize > 0 ? (Rows() + 1) * CellSize - 1 : 0;
}

bool TBoardGeometry::Shows(int col, int row) const {
  return col >= PosCol(ViewFrom) && col <= PosCol(ViewTo) && row >= PosRow(ViewFrom) &&
         row <= PosRow(ViewTo);
}

bool TBoardGeometry::PointAt(std::uint16_t x, std::uint16_t y, TGoPos& pos) const {
  const int c = CellSize;
  const int h = c / 2;
  // Strict comparisons: with C = 0 nothing is inside, so no division by zero follows.
  if (!(h < x && x < h + c * Columns() && h < y && y < h + c * Rows()))
    return false;
  // With C = 20, h = 10: x from 11 to 29 gives (x - 10) / 20 = 0, the first shown column; x = 30
  // starts the next one. The last accepted x is 10 + 20 * 19 - 1 = 389.
  pos = MakePos(PosCol(ViewFrom) + (x - h) / c, PosRow(ViewFrom) + (y - h) / c);
  return true;
}

int FitCellSize(int width, int height, TGoPos from, TGoPos to) {
  const int columns = PosCol(to) - PosCol(from) + 1;
  const int rows = PosRow(to) - PosRow(from) + 1;
  // The inverse of BitmapWidth: width 399 over 19 columns gives 400 / 20 = 20. The max keeps the
  // result at 0 or above when width or height is negative.
  return std::max(0, std::min((width + 1) / (columns + 1), (height + 1) / (rows + 1)));
}

std::vector<TGoPos> StarPoints(int s) {
  std::vector<TGoPos> points;
  // Boards of 7 to 9 lines get only the four points on the third line from each edge.
  if (s >= 7 && s <= 9) {
    for (const int col : {2, s - 3})
      for (const int row : {2, s - 3})
        points.push_back(MakePos(col, row));
  } else if (s >= 10 && s <= 19) {
    const bool odd = s == 13 || s == 15 || s == 17 || s == 19;
    const bool sides = s == 15 || s == 17 || s == 19;
    if (odd)
      points.push_back(MakePos(s / 2, s / 2));
    if (sides)
      for (const TGoPos p : {MakePos(s / 2, 3), MakePos(3, s / 2), MakePos(s / 2, s - 4), MakePos(s - 4, s / 2)})
        points.push_back(p);
    // Every size from 10 to 19 gets the four corner points on the fourth line. On 19 lines that
    // adds to the centre (9, 9) and the four side points, nine in all.
    for (const TGoPos p : {MakePos(3, 3), MakePos(s - 4, 3), MakePos(3, s - 4), MakePos(s - 4, s - 4)})
      points.push_back(p);
  }
  return points;
}

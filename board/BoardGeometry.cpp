#include "BoardGeometry.h"

#include <algorithm>

int TBoardGeometry::BitmapWidth() const {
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
  pos = MakePos(PosCol(ViewFrom) + (x - h) / c, PosRow(ViewFrom) + (y - h) / c);
  return true;
}

int FitCellSize(int width, int height, TGoPos from, TGoPos to) {
  const int columns = PosCol(to) - PosCol(from) + 1;
  const int rows = PosRow(to) - PosRow(from) + 1;
  return std::max(0, std::min((width + 1) / (columns + 1), (height + 1) / (rows + 1)));
}

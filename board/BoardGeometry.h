#pragma once

// Pixel geometry of the board bitmap: which points are shown, how far apart the grid lines
// are, where each point lies and which point a pixel hits. Plain arithmetic, no toolkit.
//
// C is CellSize, (c0, r0) ViewFrom and (c1, r1) ViewTo. Each shown line gets one cell, plus one
// cell of margin split over both sides, minus one pixel; all coordinates are bitmap pixels.

#include "GoTree.h"

#include <cstdint>
#include <vector>

struct TBoardGeometry {
  TGoPos ViewFrom = 0;  // first shown column (low byte) and row (high byte)
  TGoPos ViewTo = 0;    // last shown column and row, inclusive
  int CellSize = 0;     // distance between neighbouring grid lines; 0 when nothing fits

  int Columns() const { return PosCol(ViewTo) - PosCol(ViewFrom) + 1; }
  int Rows() const { return PosRow(ViewTo) - PosRow(ViewFrom) + 1; }

  //Bitmap width and height: (shown lines + 1) cells minus one pixel, 0 when CellSize is 0.
  int BitmapWidth() const;
  int BitmapHeight() const;

  //Whether the point lies in the shown region.
  bool Shows(int col, int row) const;

  //The intersection pixel of a point: grid lines, marks, labels and hints centre on it.
  int PointX(int col) const { return (col - PosCol(ViewFrom) + 1) * CellSize - 1; }
  int PointY(int row) const { return (row - PosRow(ViewFrom) + 1) * CellSize - 1; }

  //The top-left pixel of a point's C x C stone square (half a pixel right and below the
  //intersection for even C).
  int SquareX(int col) const { return (col - PosCol(ViewFrom)) * CellSize + CellSize / 2; }
  int SquareY(int row) const { return (row - PosRow(ViewFrom)) * CellSize + CellSize / 2; }

  //Hit test: true with pos set when the pixel lies in a shown point's C x C hit square.
  //The first shown column and row lose their first pixel column and row to the strict test.
  bool PointAt(std::uint16_t x, std::uint16_t y, TGoPos& pos) const;
};

//The largest cell size that fits the region from..to into width x height pixels.
int FitCellSize(int width, int height, TGoPos from, TGoPos to);

//Where a bitmap of size pixels starts when centred in available pixels from origin; an odd
//leftover pixel goes to the right or bottom.
inline int CentreIn(int origin, int available, int size) { return origin + (available - size) / 2; }

//The star points of a board of size lines (none below 7 lines or above 19).
std::vector<TGoPos> StarPoints(int size);

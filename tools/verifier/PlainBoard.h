#pragma once

// The verifier's own board: a window of the position around one problem, framed by cells that
// are off the board or outside the problem. Stones of the wall touch the open board, so they
// can never be captured. The board is small: the search copies it for every move.

#include "GoTree.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

// A window is at most the whole board with its frame.
inline constexpr int kPlainSide = 21;
inline constexpr int kPlainCells = kPlainSide * kPlainSide;
// A cell off the board, or on the open board outside the problem.
inline constexpr std::uint8_t kOff = 3;

using TPlainSet = std::bitset<kPlainCells>;

// What one move did.
struct TPlainMove {
  TPlainSet Captured;     // the cells it emptied
  int CapturedCount = 0;
  // It took one stone and its own lone stone has that point as its only liberty: the
  // opponent could take it back at once.
  bool KoShape = false;
  // The point where its string, not joined to the wall, has its one liberty left, when that is
  // a point it emptied: there the opponent can take the capturing stones back at once. -1 if none.
  int TakeBack = -1;
};

class TPlainBoard {
public:
  //An empty window of width x height board points whose top left point is (col, row).
  TPlainBoard(int col, int row, int width, int height);

  int Col0 = 0;
  int Row0 = 0;
  int Width = 0;
  int Height = 0;
  int Stride = 0;

  //The cell of a board point, or -1 when the point lies outside the window.
  int CellOf(int col, int row) const;
  int ColOf(int cell) const { return cell % Stride - 1 + Col0; }
  int RowOf(int cell) const { return cell / Stride - 1 + Row0; }
  //The first and one past the last cell inside the frame, for loops over the window.
  int FirstCell() const { return Stride + 1; }
  int EndCell() const { return (Height + 1) * Stride - 1; }
  //The four neighbours of a cell that is not on the frame.
  std::array<int, 4> Around(int cell) const { return {cell - 1, cell + 1, cell - Stride, cell + Stride}; }

  std::uint8_t At(int cell) const { return FColour[cell]; }
  //Whether the stone on cell belongs to the wall.
  bool IsWall(int cell) const { return FWall[cell]; }
  //Put a stone (or kOff, or nothing) on a cell while setting up; wall stones are never captured.
  void Set(int cell, std::uint8_t colour, bool wall = false);
  //Key of the stones on the board, the same for the same stones however they came there.
  std::uint64_t Hash() const { return FHash; }

  //Play colour on cell and take the opponent's strings left without a liberty. False when the
  //cell is not empty or the stone would have no liberty.
  bool Play(int cell, std::uint8_t colour, TPlainMove* move = nullptr);
  //Whether the string on a stone's cell has a liberty or holds a wall stone.
  bool HasLiberty(int cell) const;
  //The string on a stone's cell; its liberties counted, and whether it holds a wall stone.
  TPlainSet StringAt(int cell, int* liberties = nullptr, bool* wall = nullptr) const;

  //The window as rows of '.', 'X', 'O' and '#', the frame left out.
  std::string ToText() const;

private:
  void Remove(const TPlainSet& stones);

  std::array<std::uint8_t, kPlainCells> FColour{};
  TPlainSet FWall;
  std::uint64_t FHash = 0;
};

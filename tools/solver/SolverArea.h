#pragma once

// What the solver knows about one problem besides the stones: the enclosed area where moves
// are made, the wall around it that can never be captured, and the stones that are the target.

#include "GoTree.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kBoardSize = 19;
// A window of the board with a one-point frame on every side.
inline constexpr int kMaxStride = kBoardSize + 2;
inline constexpr int kMaxCells = kMaxStride * kMaxStride;
// A cell of the frame, or of the board outside the enclosed area.
inline constexpr std::uint8_t kBorder = 3;

using TCellSet = std::bitset<kMaxCells>;

inline std::uint8_t Opponent(std::uint8_t colour) { return colour == kBlack ? kWhite : kBlack; }

// A whole 19 x 19 position.
struct TFullBoard {
  std::array<std::uint8_t, kBoardSize * kBoardSize> Colour{};

  std::uint8_t At(int col, int row) const { return Colour[row * kBoardSize + col]; }
  void Set(int col, int row, std::uint8_t colour) { Colour[row * kBoardSize + col] = colour; }
  bool operator==(const TFullBoard&) const = default;
};

// The four neighbours of a point: column and row steps.
inline constexpr int kDCol[4] = {-1, 1, 0, 0};
inline constexpr int kDRow[4] = {0, 0, -1, 1};
//Whether (col, row) lies on the 19 x 19 board.
inline bool OnBoard(int col, int row) { return col >= 0 && row >= 0 && col < kBoardSize && row < kBoardSize; }
// Points of the whole board, row by row.
using TBoardPoints = std::bitset<kBoardSize * kBoardSize>;
//The string on (col, row) of a whole board, and its liberties, added to stones and liberties.
void StringAt(const TFullBoard& board, int col, int row, TBoardPoints& stones, TBoardPoints& liberties);

// The fewest liberties on the open board a wall string next to the enclosure must have.
inline constexpr int kWallLiberties = 3;

// What the attacker sets out to do.
enum class TGoal : std::uint8_t {
  Capture,   // take one of the defender's weakest strings for good
  Kill,      // leave nothing of the defender's group alive
};

/* The problem's playing area. Stones that touch the open board outside the enclosure form
   the wall: they keep their outside liberties for ever, so the solver treats them as immortal
   and never plays outside. To kill, the targets are every stone of the defender inside the
   area, its group; to capture, the defender's strings inside with the fewest liberties.
   Goal.h says when either side has won. */
struct TArea {
  // The window of the board the solver works on: region and wall, framed by border cells.
  int OriginCol = 0;
  int OriginRow = 0;
  int Width = 0;
  int Height = 0;
  int Stride = 0;
  int CellCount = 0;

  std::uint8_t Attacker = kBlack;
  std::uint8_t Defender = kWhite;

  std::vector<int> Region;  // cells inside the enclosure, stones included, in row order
  TCellSet InRegion;
  TCellSet Immortal;        // wall stones
  TCellSet Target;          // the target stones at the start
  TGoal Goal = TGoal::Kill;
  // To kill: whether a seki saves the group; false asks the defender for two eyes.
  bool SekiLives = true;

  //The window cell of a board point, or -1 when the point lies outside the window.
  int CellOf(int col, int row) const;
  //The board point of a window cell.
  TGoPos PosOf(int cell) const;
  int ColOf(int cell) const { return cell % Stride - 1 + OriginCol; }
  int RowOf(int cell) const { return cell / Stride - 1 + OriginRow; }
};

//Derive the area of a position whose problem lies inside a wall. The open board is what can be
//reached through empty points from beyond the stones' bounding box widened by one line.
//False, with the reason, when there is no enclosed area, no target inside it, or a wall string
//next to the enclosure with fewer than kWallLiberties liberties on the open board.
bool BuildArea(const TFullBoard& board, std::uint8_t attacker, TGoal goal, TArea& area, std::string& why);

//The 64-bit keys of one stone of each colour on each window cell.
const std::array<std::array<std::uint64_t, 2>, kMaxCells>& ZobristKeys();

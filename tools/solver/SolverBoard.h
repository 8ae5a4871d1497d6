#pragma once

// The solver's own board: the stones of one area's window in a flat array with a frame of
// border cells. It is small, so the search copies it for every move and never undoes one.

#include "SolverArea.h"

#include <array>
#include <cstdint>
#include <string>


// Liberties reported for a string that holds a wall stone.
inline constexpr int kManyLiberties = 1000;

struct TMoveInfo {
  int Captured = 0;             // stones removed by the move
  int CapturedCell = -1;        // the last of them
  bool TargetCaptured = false;  // one of them was a target stone
};

// One string, as a scan finds it.
struct TStringScan {
  TCellSet Stones;
  TCellSet Liberties;
  int StoneCount = 0;
  int LibertyCount = 0;
  bool Immortal = false;
};

class TSolverBoard {
public:
  TSolverBoard() = default;
  //The area's window filled from a full position; the area must outlive the board.
  TSolverBoard(const TArea& area, const TFullBoard& full);

  const TArea& Area() const { return *FArea; }
  std::uint8_t At(int cell) const { return FCells[cell]; }
  //Key of the stones on the board (side to move not included).
  std::uint64_t Hash() const { return FHash; }
  //The four neighbours of a cell inside the window array.
  std::array<int, 4> Neighbours(int cell) const {
    return {cell - 1, cell + 1, cell - FArea->Stride, cell + FArea->Stride};
  }

  //Play colour on an empty cell and remove the opponent's strings left without liberties.
  //False, with the board unchanged, when the cell is taken or the move would be suicide.
  bool Play(int cell, std::uint8_t colour, TMoveInfo* info = nullptr);
  //Whether colour may play on cell.
  bool IsLegal(int cell, std::uint8_t colour) const;
  //The string on a stone cell with its liberties.
  void Scan(int cell, TStringScan& scan) const;
  //Liberties of the string on a stone cell; kManyLiberties for a string holding a wall stone.
  int Liberties(int cell) const;
  //Whether the string on a stone cell has a liberty or holds a wall stone.
  bool HasLiberty(int cell) const;
  //The fewest liberties of any string that holds a target stone.
  int TargetLiberties() const;
  //How many strings holding a target stone have a single liberty.
  int TargetStringsInAtari() const;
  //Whether a target stone was taken off the board.
  bool TargetGone() const;
  //Whether a move on cell that took one stone made a ko: its stone stands alone with the
  //taken point as its only liberty, so the opponent could take it back at once.
  bool IsKoCapture(int cell, const TMoveInfo& info) const;

  //The window as rows of '.', 'X', 'O' and '#' (border), one line per row, frame left out.
  std::string ToText() const;
  bool operator==(const TSolverBoard& other) const { return FHash == other.FHash && FCells == other.FCells; }

private:
  void Remove(int cell, TMoveInfo& info);

  const TArea* FArea = nullptr;
  std::array<std::uint8_t, kMaxCells> FCells{};
  std::uint64_t FHash = 0;
};

/*
 * Plays Go on a framed copy of the area's window: the constructor copies region and wall stones
 * and leaves every other cell as border. A hash XORs in the key of each stone, and Play and Remove
 * keep it in step with the cells. Play captures through HasLiberty and Remove, IsLegal tries Play
 * on a copy, and Scan is the string walk behind Liberties and the target queries. Those queries
 * read the area's starting Target set against the stones now on the board.
 */
#include "SolverBoard.h"

namespace {

// No bounds check: each walk marks or empties a cell before pushing it, so no cell is pushed twice
// and kMaxCells suffices.
struct TStack {
  std::array<std::int16_t, kMaxCells> Cells;
  int Top = 0;
  void Push(int cell) { Cells[Top++] = static_cast<std::int16_t>(cell); }
  int Pop() { return Cells[--Top]; }
  bool Empty() const { return Top == 0; }
};

}  // namespace

TSolverBoard::TSolverBoard(const TArea& area, const TFullBoard& full) : FArea(&area) {
  // Border cells stop every walk, so Neighbours never leaves the array.
  FCells.fill(kBorder);
  const auto& keys = ZobristKeys();
  for (int row = area.OriginRow; row < area.OriginRow + area.Height; ++row)
    for (int col = area.OriginCol; col < area.OriginCol + area.Width; ++col) {
      const int cell = area.CellOf(col, row);
      if (!area.InRegion[cell] && !area.Immortal[cell])
        continue;
      const std::uint8_t colour = full.At(col, row);
      FCells[cell] = colour;
      if (colour != kEmpty)
        FHash ^= keys[cell][colour - 1];
    }
}

bool TSolverBoard::HasLiberty(int cell) const {
  const std::uint8_t colour = FCells[cell];
  TCellSet seen;
  TStack stack;
  seen[cell] = true;
  stack.Push(cell);
  while (!stack.Empty()) {
    const int c = stack.Pop();
    // A wall stone counts as a liberty, so a string joined to the wall is never captured.
    if (FArea->Immortal[c])
      return true;
    for (int n : Neighbours(c)) {
      const std::uint8_t there = FCells[n];
      if (there == kEmpty)
        return true;
      if (there == colour && !seen[n]) {
        seen[n] = true;
        stack.Push(n);
      }
    }
  }
  return false;
}

void TSolverBoard::Scan(int cell, TStringScan& scan) const {
  scan = TStringScan{};
  const std::uint8_t colour = FCells[cell];
  TStack stack;
  scan.Stones[cell] = true;
  scan.StoneCount = 1;
  stack.Push(cell);
  while (!stack.Empty()) {
    const int c = stack.Pop();
    if (FArea->Immortal[c])
      scan.Immortal = true;
    for (int n : Neighbours(c)) {
      const std::uint8_t there = FCells[n];
      if (there == kEmpty) {
        if (!scan.Liberties[n]) {
          scan.Liberties[n] = true;
          ++scan.LibertyCount;
        }
      } else if (there == colour && !scan.Stones[n]) {
        scan.Stones[n] = true;
        ++scan.StoneCount;
        stack.Push(n);
      }
    }
  }
}

int TSolverBoard::Liberties(int cell) const {
  TStringScan scan;
  Scan(cell, scan);
  return scan.Immortal ? kManyLiberties : scan.LibertyCount;
}

void TSolverBoard::Remove(int cell, TMoveInfo& info) {
  const std::uint8_t colour = FCells[cell];
  const auto& keys = ZobristKeys();
  TStack stack;
  FCells[cell] = kEmpty;
  stack.Push(cell);
  while (!stack.Empty()) {
    const int c = stack.Pop();
    FHash ^= keys[c][colour - 1];
    // Captured and CapturedCell add up over every string one move removes, since info is reset
    // only in Play.
    ++info.Captured;
    info.CapturedCell = c;
    if (FArea->Target[c])
      info.TargetCaptured = true;
    for (int n : Neighbours(c))
      if (FCells[n] == colour) {
        FCells[n] = kEmpty;
        stack.Push(n);
      }
  }
}

bool TSolverBoard::Play(int cell, std::uint8_t colour, TMoveInfo* info) {
  if (FCells[cell] != kEmpty)
    return false;
  TMoveInfo local;
  TMoveInfo& result = info != nullptr ? *info : local;
  result = TMoveInfo{};
  const std::uint8_t other = Opponent(colour);
  FCells[cell] = colour;
  FHash ^= ZobristKeys()[cell][colour - 1];
  // A later neighbour on an already removed string now reads empty, so each string is taken once.
  for (int n : Neighbours(cell))
    if (FCells[n] == other && !HasLiberty(n))
      Remove(n, result);
  // A capture always leaves the new stone a liberty, so suicide is checked only when nothing was
  // taken; the second XOR takes the key back out.
  if (result.Captured == 0 && !HasLiberty(cell)) {
    FCells[cell] = kEmpty;
    FHash ^= ZobristKeys()[cell][colour - 1];
    return false;
  }
  return true;
}

bool TSolverBoard::IsLegal(int cell, std::uint8_t colour) const {
  if (FCells[cell] != kEmpty)
    return false;
  // If there are liberties next to us, it is never suicide.
  for (int n : Neighbours(cell))
    if (FCells[n] == kEmpty)
      return true;
  // The copy shares the area pointer and costs one array copy; Play on it settles suicide or
  // capture.
  TSolverBoard copy = *this;
  return copy.Play(cell, colour);
}

int TSolverBoard::TargetLiberties() const {
  // Stays kManyLiberties when no target string remains or every one holds a wall stone.
  int fewest = kManyLiberties;
  TCellSet done;
  for (int cell : FArea->Region) {
    // Target is the starting set, so a cell now empty or taken by the attacker is skipped.
    if (!FArea->Target[cell] || done[cell] || FCells[cell] != FArea->Defender)
      continue;
    TStringScan scan;
    Scan(cell, scan);
    done |= scan.Stones;
    if (!scan.Immortal && scan.LibertyCount < fewest)
      fewest = scan.LibertyCount;
  }
  return fewest;
}

int TSolverBoard::TargetStringsInAtari() const {
  int count = 0;
  TCellSet done;
  for (int cell : FArea->Region) {
    if (!FArea->Target[cell] || done[cell] || FCells[cell] != FArea->Defender)
      continue;
    TStringScan scan;
    Scan(cell, scan);
    done |= scan.Stones;
    if (!scan.Immortal && scan.LibertyCount == 1)
      ++count;
  }
  return count;
}

bool TSolverBoard::IsKoCapture(int cell, const TMoveInfo& info) const {
  if (info.Captured != 1)
    return false;
  TStringScan scan;
  Scan(cell, scan);
  // The played stone must stand alone with the taken point as its only liberty; a stone joined to
  // the wall is no ko.
  return scan.StoneCount == 1 && scan.LibertyCount == 1 && scan.Liberties[info.CapturedCell] && !scan.Immortal;
}

bool TSolverBoard::TargetGone() const {
  for (int cell : FArea->Region)
    if (FArea->Target[cell] && FCells[cell] != FArea->Defender)
      return true;
  return false;
}

std::string TSolverBoard::ToText() const {
  std::string out;
  for (int y = 0; y < FArea->Height; ++y) {
    for (int x = 0; x < FArea->Width; ++x) {
      const std::uint8_t c = FCells[(y + 1) * FArea->Stride + x + 1];
      out += c == kBlack ? 'X' : c == kWhite ? 'O' : c == kEmpty ? '.' : '#';
    }
    out += '\n';
  }
  return out;
}

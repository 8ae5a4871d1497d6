/*
 * Implements the framed window board: a colour per cell with kOff on the frame, a wall flag per
 * cell, and a hash that Set updates, and every stone change after construction goes through Set.
 * Play places a stone, removes opponent strings left with neither a liberty nor a wall stone,
 * refuses suicide, and reports what a caller needs to test for a ko or an immediate take-back.
 * StringAt and HasLiberty flood-fill a string with an explicit stack.
 */
#include "PlainBoard.h"

#include "GoTree.h"

#include <random>

namespace {

// One random key per cell and colour, the same in every run.
struct TKeys {
  std::array<std::array<std::uint64_t, 2>, kPlainCells> Key{};
  TKeys() {
    // A fixed seed yields the same keys in every run, so hashes of equal positions agree across
    // runs.
    std::mt19937_64 random(20240612);
    for (auto& cell : Key)
      for (auto& k : cell)
        k = random();
  }
};

std::uint64_t KeyOf(int cell, std::uint8_t colour) {
  static const TKeys keys;
  // colour - 1 selects one of the two keys; Set looks keys up only for black or white.
  return keys.Key[cell][colour - 1];
}

}  // namespace

TPlainBoard::TPlainBoard(int col, int row, int width, int height)
    : Col0(col), Row0(row), Width(width), Height(height), Stride(width + 2) {
  // Everything starts as kOff and then only the inner block is emptied, leaving a one-cell frame
  // that Around never steps beyond for inner cells.
  FColour.fill(kOff);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      FColour[(y + 1) * Stride + x + 1] = kEmpty;
}

int TPlainBoard::CellOf(int col, int row) const {
  const int x = col - Col0;
  const int y = row - Row0;
  if (x < 0 || y < 0 || x >= Width || y >= Height)
    return -1;
  // With Width 5, Stride is 7, so window point x=0, y=0 is cell 8, just inside the frame.
  return (y + 1) * Stride + x + 1;
}

void TPlainBoard::Set(int cell, std::uint8_t colour, bool wall) {
  // The old stone's key is XORed out and the new one XORed in, so the hash depends only on which
  // stones stand where, not on the order of moves.
  if (FColour[cell] == kBlack || FColour[cell] == kWhite)
    FHash ^= KeyOf(cell, FColour[cell]);
  FColour[cell] = colour;
  FWall[cell] = wall;
  if (colour == kBlack || colour == kWhite)
    FHash ^= KeyOf(cell, colour);
}

TPlainSet TPlainBoard::StringAt(int cell, int* liberties, bool* wall) const {
  const std::uint8_t colour = FColour[cell];
  TPlainSet stones;
  TPlainSet libs;
  bool holdsWall = false;
  std::array<int, kPlainCells> stack;
  int top = 0;
  stack[top++] = cell;
  stones[cell] = true;
  while (top > 0) {
    const int c = stack[--top];
    // A single wall stone anywhere in the string marks the whole string as joined to the wall.
    holdsWall = holdsWall || FWall[c];
    for (const int n : Around(c)) {
      if (FColour[n] == kEmpty) {
        libs[n] = true;
      } else if (FColour[n] == colour && !stones[n]) {
        stones[n] = true;
        stack[top++] = n;
      }
    }
  }
  if (liberties != nullptr)
    *liberties = static_cast<int>(libs.count());
  if (wall != nullptr)
    *wall = holdsWall;
  return stones;
}

void TPlainBoard::Remove(const TPlainSet& stones) {
  for (int c = FirstCell(); c < EndCell(); ++c)
    if (stones[c])
      Set(c, kEmpty);
}

bool TPlainBoard::HasLiberty(int cell) const {
  const std::uint8_t colour = FColour[cell];
  TPlainSet stones;
  std::array<int, kPlainCells> stack;
  int top = 0;
  stack[top++] = cell;
  stones[cell] = true;
  while (top > 0) {
    const int c = stack[--top];
    // A wall stone counts as a liberty, which is why wall strings are never captured.
    if (FWall[c])
      return true;
    for (const int n : Around(c)) {
      if (FColour[n] == kEmpty)
        return true;
      if (FColour[n] == colour && !stones[n]) {
        stones[n] = true;
        stack[top++] = n;
      }
    }
  }
  return false;
}

bool TPlainBoard::Play(int cell, std::uint8_t colour, TPlainMove* move) {
  if (FColour[cell] != kEmpty)
    return false;
  const std::uint8_t other = colour == kBlack ? kWhite : kBlack;
  // The stone is placed before captures are tested so that it fills the liberty it takes away.
  Set(cell, colour);
  TPlainSet captured;
  // !captured[n] keeps a string reached through a second neighbour from being filled twice.
  for (const int n : Around(cell))
    if (FColour[n] == other && !captured[n] && !HasLiberty(n))
      captured |= StringAt(n);
  // Suicide is tested only when nothing was taken, since a capture empties a point next to the new
  // stone.
  if (captured.any())
    Remove(captured);
  else if (!HasLiberty(cell)) {
    // Going through Set also undoes the hash change, so a refused move leaves the board unchanged.
    Set(cell, kEmpty);
    return false;
  }
  if (move != nullptr) {
    move->Captured = captured;
    move->CapturedCount = static_cast<int>(captured.count());
    move->KoShape = false;
    move->TakeBack = -1;
    if (captured.any()) {
      bool wall = false;
      int liberties = 0;
      const TPlainSet string = StringAt(cell, &liberties, &wall);
      // With exactly one liberty left there is only one point to find; e.g. a string that took a
      // stone at a point and now has only that point free gets that point as TakeBack.
      if (!wall && liberties == 1)
        for (int c = FirstCell(); c < EndCell(); ++c)
          if (string[c])
            for (const int n : Around(c))
              if (FColour[n] == kEmpty && captured[n])
                move->TakeBack = n;
    }
    if (move->CapturedCount == 1) {
      // A lone stone whose only liberty is the point it took.
      int liberties = 0;
      bool alone = true;
      for (const int n : Around(cell)) {
        liberties += FColour[n] == kEmpty ? 1 : 0;
        alone = alone && FColour[n] != colour;
      }
      // Alone means no friendly neighbour; the point just emptied is itself one empty neighbour,
      // so one liberty means it is the only one.
      move->KoShape = alone && liberties == 1;
    }
  }
  return true;
}

std::string TPlainBoard::ToText() const {
  std::string text;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const std::uint8_t c = FColour[(y + 1) * Stride + x + 1];
      // '#' shows kOff cells inside the window, which are open board outside the problem.
      text += c == kBlack ? 'X' : c == kWhite ? 'O' : c == kEmpty ? '.' : '#';
    }
    text += '\n';
  }
  return text;
}

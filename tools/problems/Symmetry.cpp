/*
 * Transforms problems by a board symmetry s and an optional colour swap, and builds a key shared
 * by every such transform of one position. MapPoint defines the symmetry; the other functions
 * apply it to whole boards, move trees, answer points and instruction texts. CanonicalKey tries
 * each s below kSymmetries, with and without a swap, and keeps the smallest key.
 */
#include "Symmetry.h"

#include <algorithm>

namespace {

constexpr int kLast = kBoardSize - 1;

std::uint8_t Swapped(std::uint8_t colour, bool swap) {
  if (!swap || colour == kEmpty)
    return colour;
  return Opponent(colour);
}

void MapLines(std::vector<TMoveNode>& lines, int s, bool swap) {
  for (TMoveNode& node : lines) {
    node.Move = MapPoint(PosCol(node.Move), PosRow(node.Move), s);
    node.Colour = Swapped(node.Colour, swap);
    MapLines(node.Children, s, swap);
  }
}

}  // namespace

// Bit 4 transposes first, then bit 1 mirrors the column and bit 2 mirrors the row. For example, s
// = 5 sends (2, 0) to (kLast, 2).
TGoPos MapPoint(int col, int row, int s) {
  int c = col;
  int r = row;
  if (s & 4)
    std::swap(c, r);
  if (s & 1)
    c = kLast - c;
  if (s & 2)
    r = kLast - r;
  return MakePos(c, r);
}

TFullBoard MapBoard(const TFullBoard& board, int s, bool swap) {
  TFullBoard out;
  for (int row = 0; row < kBoardSize; ++row)
    for (int col = 0; col < kBoardSize; ++col) {
      const TGoPos p = MapPoint(col, row, s);
      out.Set(PosCol(p), PosRow(p), Swapped(board.At(col, row), swap));
    }
  return out;
}

TProblem MapProblem(const TProblem& problem, int s, bool swap) {
  TProblem out = problem;
  out.Board = MapBoard(problem.Board, s, swap);
  MapLines(out.Lines, s, swap);
  for (TGoPos& p : out.Answer)
    p = MapPoint(PosCol(p), PosRow(p), s);
  std::uint8_t solver;
  TTask task;
  bool seki = false;
  TMarkTask mark;
  // Under a swap, only a recognised text changes: an instruction names the other colour as solver
  // with the same task and seki, and a marking text asks about the other colour. Any other comment
  // is kept as it is.
  if (swap && ParseInstruction(problem.Comment, solver, task, &seki))
    out.Comment = InstructionText(Opponent(solver), task, seki);
  if (swap && ParseMarking(problem.Comment, mark))
    out.Comment = MarkingText(SwappedMarking(mark));
  return out;
}

std::string CanonicalKey(const TFullBoard& board, std::uint8_t solver, TTask task) {
  std::string best;
  for (int s = 0; s < kSymmetries; ++s)
    for (bool swap : {false, true}) {
      const TFullBoard b = MapBoard(board, s, swap);
      // Slide the stones to the upper left; a problem in a corner stays where it is.
      int minCol = kBoardSize, minRow = kBoardSize;
      for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col)
          if (b.At(col, row) != kEmpty) {
            minCol = std::min(minCol, col);
            minRow = std::min(minRow, row);
          }
      std::string key;
      // The key begins with the task's enum value as a digit and the solver's colour after the
      // swap, so a position and its colour-swapped twin share one key.
      key += static_cast<char>('0' + static_cast<int>(task));
      key += Swapped(solver, swap) == kBlack ? 'B' : 'W';
      for (int row = minRow; row < kBoardSize; ++row)
        for (int col = minCol; col < kBoardSize; ++col)
          if (b.At(col, row) != kEmpty) {
            // Each stone adds its column and row offsets as letters from 'a', then its colour, in
            // row order. An empty board leaves only the two leading characters.
            key += static_cast<char>('a' + col - minCol);
            key += static_cast<char>('a' + row - minRow);
            key += b.At(col, row) == kBlack ? 'x' : 'o';
          }
      if (best.empty() || key < best)
        best = key;
    }
  return best;
}

// Board helpers of the catalogue: liberties on a full board, and the answers of marking questions.
#include "Catalogue.h"

// Every stone is checked, so a string is scanned again for each of its stones. An empty board
// passes.
bool LegalPosition(const TFullBoard& board) {
  for (int row = 0; row < kBoardSize; ++row)
    for (int col = 0; col < kBoardSize; ++col) {
      if (board.At(col, row) == kEmpty)
        continue;
      TBoardPoints stones, liberties;
      StringAt(board, col, row, stones, liberties);
      if (liberties.none())
        return false;
    }
  return true;
}

std::vector<TGoPos> MarkingPoints(const TFullBoard& board, TMarkTask task) {
  TBoardPoints found;
  const bool liberties = task == TMarkTask::WhiteLiberties || task == TMarkTask::BlackLiberties;
  // WhiteLiberties and BlackCaptures look at white strings; the other tasks look at black ones.
  const std::uint8_t colour =
      task == TMarkTask::WhiteLiberties || task == TMarkTask::BlackCaptures ? kWhite : kBlack;
  for (int row = 0; row < kBoardSize; ++row)
    for (int col = 0; col < kBoardSize; ++col) {
      if (board.At(col, row) != colour)
        continue;
      TBoardPoints stones, libs;
      StringAt(board, col, row, stones, libs);
      if (liberties)
        found |= libs;
      else if (libs.count() == 1)
        found |= libs;  // a move there takes the string
    }
  std::vector<TGoPos> points;
  // Points come out row by row, since p is row times the board size plus col.
  for (int p = 0; p < kBoardSize * kBoardSize; ++p)
    if (found[p])
      points.push_back(MakePos(p % kBoardSize, p / kBoardSize));
  return points;
}

TCandidate Vary(const TCandidate& base, TRandom& rng) {
  TCandidate out = base;
  TArea area;
  std::string why;
  // Marking candidates, and candidates whose area cannot be built, come back as an unchanged copy.
  if (base.Marking || !BuildArea(base.Board, AttackerOf(base.Solver, base.Task), GoalOf(base.Task), area, why))
    return out;
  const int changes = std::uniform_int_distribution<int>(1, 2)(rng);
  for (int i = 0; i < changes; ++i) {
    // The same cell may be drawn twice, in which case the second change undoes the first.
    const int cell = area.Region[std::uniform_int_distribution<std::size_t>(0, area.Region.size() - 1)(rng)];
    const int col = area.ColOf(cell);
    const int row = area.RowOf(cell);
    if (out.Board.At(col, row) != kEmpty)
      out.Board.Set(col, row, kEmpty);
    else
      out.Board.Set(col, row, std::uniform_int_distribution<int>(0, 1)(rng) == 0 ? kBlack : kWhite);
  }
  return out;
}

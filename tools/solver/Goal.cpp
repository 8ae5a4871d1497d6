/*
 * Decides from the stones alone whether an area's fight is already over: DecidedOutcome picks the
 * kill or capture test by the area's goal, and OutcomeOfTwoPasses scores the board when play ends
 * by passing. Both tests build on JoinedToWall, a flood fill out from the colour's wall stones,
 * and on UnconditionallyAlive. The capture test calls UnconditionallyAlive at most once, and only
 * when a target string is not already settled.
 */
#include "Goal.h"

#include "Benson.h"

namespace {

// A target stone was taken; whether the defender can take the capturing stones back at once
// by playing on a point it lost.
bool CanRetake(const TSolverBoard& board) {
  const TArea& area = board.Area();
  for (int cell : area.Region) {
    if (!area.Target[cell] || board.At(cell) != kEmpty)
      continue;
    // Each trial plays on a copy, so the caller's board is unchanged; any capture at all counts as
    // a retake.
    TSolverBoard after = board;
    TMoveInfo info;
    if (after.Play(cell, area.Defender, &info) && info.Captured > 0)
      return true;
  }
  return false;
}

TOutcome DecidedKill(const TSolverBoard& board) {
  const TArea& area = board.Area();
  const TCellSet alive = UnconditionallyAlive(board, area.Defender);
  for (int cell : area.Region)
    if (board.At(cell) == area.Defender && alive[cell])
      return TOutcome::DefenderWins;
  const TCellSet wall = JoinedToWall(board, area.Attacker);
  for (int cell : area.Region) {
    if (wall[cell])
      continue;
    // A point that is neither the attacker's wall nor next to it leaves the defender room, so the
    // fight is not yet decided.
    bool touches = false;
    for (int n : board.Neighbours(cell))
      touches = touches || wall[n];
    if (!touches)
      return TOutcome::Unknown;
  }
  return TOutcome::AttackerWins;
}

TOutcome DecidedCapture(const TSolverBoard& board) {
  if (board.TargetGone())
    return CanRetake(board) ? TOutcome::Unknown : TOutcome::AttackerWins;
  const TArea& area = board.Area();
  const TCellSet wall = JoinedToWall(board, area.Defender);
  TCellSet alive;
  bool aliveKnown = false;
  TCellSet done;
  for (int cell : area.Region) {
    // done skips strings already scanned, so each target string is tested once.
    if (!area.Target[cell] || done[cell])
      continue;
    TStringScan scan;
    board.Scan(cell, scan);
    done |= scan.Stones;
    if (scan.Immortal)
      continue;
    // Counts the liberties that touch the defender's wall; two mean the string connects whichever
    // one the attacker fills.
    int links = 0;
    for (int lib : area.Region) {
      if (!scan.Liberties[lib])
        continue;
      for (int n : board.Neighbours(lib))
        if (wall[n]) {
          ++links;
          break;
        }
    }
    if (links >= 2)
      continue;
    // Benson's test is costly, so it runs at most once per call and only for a string the cheaper
    // tests leave open.
    if (!aliveKnown) {
      alive = UnconditionallyAlive(board, area.Defender);
      aliveKnown = true;
    }
    if (!alive[cell])
      return TOutcome::Unknown;
  }
  return TOutcome::DefenderWins;
}

}  // namespace

TCellSet JoinedToWall(const TSolverBoard& board, std::uint8_t colour) {
  const TArea& area = board.Area();
  TCellSet joined;
  std::array<std::int16_t, kMaxCells> stack;
  int top = 0;
  for (int cell = 0; cell < area.CellCount; ++cell)
    if (area.Immortal[cell] && board.At(cell) == colour) {
      joined[cell] = true;
      stack[top++] = static_cast<std::int16_t>(cell);
    }
  while (top > 0) {
    const int c = stack[--top];
    for (int n : board.Neighbours(c))
      if (board.At(n) == colour && !joined[n]) {
        joined[n] = true;
        stack[top++] = static_cast<std::int16_t>(n);
      }
  }
  return joined;
}

bool DefenderInArea(const TSolverBoard& board) {
  const TArea& area = board.Area();
  for (int cell : area.Region)
    if (board.At(cell) == area.Defender)
      return true;
  return false;
}

TOutcome DecidedOutcome(const TSolverBoard& board) {
  return board.Area().Goal == TGoal::Capture ? DecidedCapture(board) : DecidedKill(board);
}

TOutcome OutcomeOfTwoPasses(const TSolverBoard& board) {
  const TArea& area = board.Area();
  if (area.Goal == TGoal::Capture)
    return board.TargetGone() ? TOutcome::AttackerWins : TOutcome::DefenderWins;
  return area.SekiLives && DefenderInArea(board) ? TOutcome::DefenderWins : TOutcome::AttackerWins;
}

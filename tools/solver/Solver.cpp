#include "Solver.h"

#include <algorithm>
#include <climits>

namespace {

constexpr std::uint64_t kWhiteToMoveKey = 0x8F3A5C2B9D1E7F60ull;
constexpr std::uint64_t kAfterPassKey = 0x3C6EF372FE94F82Bull;
constexpr std::uint64_t kWhiteMasterKey = 0xA54FF53A5F1D36F1ull;
// A limit no line of an area reaches: the search without a limit.
constexpr int kUnbounded = 250;
constexpr int kMaxPly = kUnbounded + 2;
constexpr std::uint8_t kNever = 254;  // a fail depth that holds for every limit
constexpr int kNoCycle = INT_MAX;

}  // namespace

bool WinFor(TOutcome outcome, std::uint8_t colour, const TArea& area) {
  if (outcome == TOutcome::Unknown)
    return false;
  return (outcome == TOutcome::AttackerWins) == (colour == area.Attacker);
}

TSolver::TSolver(const TArea& area, int tableBits)
    : FArea(area), FTable(std::size_t{1} << tableBits), FMask((std::uint64_t{1} << tableBits) - 1),
      FPath(kMaxPly + 1), FKillers(kMaxPly + 1, {-1, -1}) {}

void TSolver::Clear() {
  std::fill(FTable.begin(), FTable.end(), TEntry{});
  for (auto& h : FHistory)
    h.fill(0);
  for (auto& k : FKillers)
    k = {-1, -1};
}

std::uint64_t TSolver::Key(const TSolverBoard& board, std::uint8_t toMove, bool afterPass) const {
  return board.Hash() ^ (toMove == kWhite ? kWhiteToMoveKey : 0) ^ (afterPass ? kAfterPassKey : 0) ^
         (FKoMaster == kWhite ? kWhiteMasterKey : 0);
}

void TSolver::StoreWin(std::uint64_t key, int side, int height, int hint) {
  TEntry& e = FTable[key & FMask];
  if (e.Key != key)
    e = TEntry{key};
  e.WinHeight[side] = static_cast<std::uint8_t>(std::min<int>(e.WinHeight[side], height));
  // One side's win is the other's loss at every limit.
  e.FailDepth[1 - side] = kNever;
  if (hint >= 0)
    e.Hint = static_cast<std::int16_t>(hint);
}

void TSolver::StoreFail(std::uint64_t key, int side, int depth, int hint) {
  TEntry& e = FTable[key & FMask];
  if (e.Key != key)
    e = TEntry{key};
  e.FailDepth[side] = static_cast<std::uint8_t>(std::max<int>(e.FailDepth[side], std::min(depth, int{kNever})));
  if (depth >= kUnbounded)
    e.WinHeight[1 - side] = std::min<std::uint8_t>(e.WinHeight[1 - side], kUnbounded);
  if (hint >= 0)
    e.Hint = static_cast<std::int16_t>(hint);
}

void TSolver::Start(std::uint8_t koMaster) {
  FKoMaster = koMaster;
  FAborted = false;
  FNodes = 0;
  FRootMove = -1;
}

TSolveResult TSolver::Solve(const TSolverBoard& board, std::uint8_t toMove, std::uint8_t koMaster,
                            bool afterPass) {
  Start(koMaster);
  TSolveResult result;
  result.Outcome = DecidedOutcome(board);
  if (result.Outcome != TOutcome::Unknown)
    return result;
  for (int depth = 0; depth <= kUnbounded && !FAborted; ++depth) {
    for (std::uint8_t side : {FArea.Attacker, FArea.Defender}) {
      int cycleRef = kNoCycle;
      int height = 0;
      FRootMove = -1;
      if (Wins(board, toMove, side, afterPass, depth, 0, cycleRef, height) && !FAborted) {
        result.Outcome = side == FArea.Attacker ? TOutcome::AttackerWins : TOutcome::DefenderWins;
        result.Distance = depth;
        if (side == toMove)
          result.Best = FRootMove >= 0 ? FRootMove : WinningMove(board, toMove, depth);
        FTotalNodes += FNodes;
        return result;
      }
      if (FAborted)
        break;
    }
  }
  FTotalNodes += FNodes;
  return result;
}

int TSolver::WinningMove(const TSolverBoard& board, std::uint8_t toMove, int depth) {
  // The stored result answered the root without a search; each move is asked again.
  std::array<int, kMaxCells> moves;
  const int count = OrderMoves(board, toMove, 0, -1, moves.data());
  for (int i = 0; i < count; ++i) {
    TSolverBoard child = board;
    if (!child.Play(moves[i], toMove))
      continue;
    int cycleRef = kNoCycle;
    int height = 0;
    if (Wins(child, Opponent(toMove), toMove, false, depth - 1, 1, cycleRef, height))
      return moves[i];
  }
  return kPassCell;  // only passing wins
}

int TSolver::OrderMoves(const TSolverBoard& board, std::uint8_t toMove, int ply, int ttMove, int* moves) {
  // Points next to a short-of-liberties target come first: that is where captures and escapes
  // are. To kill, every stone of the defender inside is one.
  std::array<std::uint8_t, kMaxCells> urgency;
  for (int cell : FArea.Region)
    urgency[cell] = 0;
  const bool anyString = FArea.Goal == TGoal::Kill;
  TCellSet done;
  for (int cell : FArea.Region) {
    if (!(anyString || FArea.Target[cell]) || done[cell] || board.At(cell) != FArea.Defender)
      continue;
    TStringScan scan;
    board.Scan(cell, scan);
    done |= scan.Stones;
    if (scan.Immortal || scan.LibertyCount > 4)
      continue;
    for (int lib : FArea.Region)
      if (scan.Liberties[lib])
        urgency[lib] = std::max<std::uint8_t>(urgency[lib], static_cast<std::uint8_t>(5 - scan.LibertyCount));
  }

  struct TScored {
    int Cell;
    std::int64_t Score;
  };
  std::array<TScored, kMaxCells> scored;
  int count = 0;
  const auto& history = FHistory[toMove - 1];
  for (int cell : FArea.Region) {
    if (board.At(cell) != kEmpty)
      continue;
    std::int64_t score = history[cell];
    score += std::int64_t{urgency[cell]} << 24;
    if (cell == FKillers[ply][0] || cell == FKillers[ply][1])
      score += std::int64_t{1} << 32;
    if (cell == ttMove)
      score += std::int64_t{1} << 40;
    scored[count++] = {cell, score};
  }
  // Region is in row order, so ties keep that order: the same moves first on every run.
  std::sort(scored.begin(), scored.begin() + count, [](const TScored& a, const TScored& b) {
    return a.Score > b.Score || (a.Score == b.Score && a.Cell < b.Cell);
  });
  for (int i = 0; i < count; ++i)
    moves[i] = scored[i].Cell;
  return count;
}

/* Whether side forces a win within depth plies. Results that lean on a repetition of a
   position above this one depend on the line that led here and are not stored. */
bool TSolver::Wins(const TSolverBoard& board, std::uint8_t toMove, std::uint8_t side, bool afterPass, int depth,
                   int ply, int& cycleRef, int& height) {
  height = 0;
  if (++FNodes > FLimits.NodeLimit || ply >= kMaxPly) {
    FAborted = true;
    return false;
  }
  const std::uint8_t other = Opponent(toMove);
  const int si = SideIndex(side);

  // A position that comes back on the line is the ko master's.
  const std::uint64_t pathKey = board.Hash() ^ (toMove == kWhite ? kWhiteToMoveKey : 0);
  for (int i = ply - 1; i >= 0; --i)
    if (FPath[i] == pathKey) {
      cycleRef = std::min(cycleRef, i);
      return FKoMaster == side;
    }
  FPath[ply] = pathKey;

  const std::uint64_t key = Key(board, toMove, afterPass);
  int hint = -1;
  {
    const TEntry& e = FTable[key & FMask];
    if (e.Key == key) {
      if (e.WinHeight[si] <= depth) {
        height = e.WinHeight[si];
        return true;
      }
      if (e.FailDepth[si] >= depth)
        return false;
      hint = e.Hint;
    }
  }

  if (const TOutcome decided = DecidedOutcome(board); decided != TOutcome::Unknown) {
    const std::uint8_t winner = decided == TOutcome::AttackerWins ? FArea.Attacker : FArea.Defender;
    StoreWin(key, SideIndex(winner), 0, -1);
    return side == winner;
  }
  if (depth <= 0)
    return false;
  if (side == FArea.Attacker && FArea.Goal == TGoal::Capture && !board.TargetGone()) {
    // Taking a string of n liberties needs n attacker moves, even against passes. (To kill,
    // the attacker may win without taking anything.)
    const int liberties = board.TargetLiberties();
    if ((toMove == side ? 2 * liberties - 1 : 2 * liberties) > depth) {
      StoreFail(key, si, depth, -1);
      return false;
    }
  }

  const bool mover = toMove == side;
  std::array<int, kMaxCells> moves;
  const int count = OrderMoves(board, toMove, ply, hint, moves.data());
  int childCycles = kNoCycle;
  int tallest = 0;
  const TOutcome ended = OutcomeOfTwoPasses(board);
  for (int i = 0; i <= count; ++i) {
    const bool pass = i == count;
    bool childWins;
    int childHeight = 0;
    int ref = kNoCycle;
    int move = kPassCell;
    if (pass) {
      // Two passes in a row end the game. While that is the defender's win, a pass of the
      // attacker only loses: the defender would pass back.
      if (afterPass) {
        childWins = (ended == TOutcome::DefenderWins) == (side == FArea.Defender);
      } else if (toMove == FArea.Attacker && ended == TOutcome::DefenderWins) {
        if (mover)
          continue;
        childWins = depth >= 2;
        childHeight = 1;
      } else {
        childWins = Wins(board, other, side, true, depth - 1, ply + 1, ref, childHeight);
      }
    } else {
      move = moves[i];
      TSolverBoard child = board;
      if (!child.Play(move, toMove))
        continue;
      childWins = Wins(child, other, side, false, depth - 1, ply + 1, ref, childHeight);
    }
    if (FAborted)
      return false;

    if (mover == childWins) {
      // The mover found its move: a win for side, or a refutation by the opponent.
      cycleRef = std::min(cycleRef, ref);
      if (ply == 0 && mover)
        FRootMove = move;
      if (!pass) {
        FHistory[toMove - 1][move] += static_cast<std::uint32_t>(depth > 60 ? 3600 : depth * depth);
        if (FKillers[ply][0] != move) {
          FKillers[ply][1] = FKillers[ply][0];
          FKillers[ply][0] = move;
        }
      }
      if (mover) {
        height = childHeight + 1;
        if (ref >= ply)
          StoreWin(key, si, height, move);
      } else if (ref >= ply) {
        StoreFail(key, si, depth, move);
      }
      return mover;
    }
    childCycles = std::min(childCycles, ref);
    tallest = std::max(tallest, childHeight + 1);
  }
  cycleRef = std::min(cycleRef, childCycles);
  if (mover) {
    if (childCycles >= ply)
      StoreFail(key, si, depth, -1);
    return false;
  }
  height = tallest;
  if (childCycles >= ply)
    StoreWin(key, si, height, -1);
  return true;
}

#include "Solver.h"

#include "Benson.h"

#include <algorithm>
#include <climits>

namespace {

constexpr std::uint64_t kWhiteToMoveKey = 0x8F3A5C2B9D1E7F60ull;
constexpr std::uint64_t kAfterPassKey = 0x3C6EF372FE94F82Bull;
constexpr std::uint64_t kWhiteMasterKey = 0xA54FF53A5F1D36F1ull;
constexpr int kMaxPly = 128;
constexpr int kNoCycle = INT_MAX;

TOutcome WinOf(std::uint8_t colour, const TArea& area) {
  return colour == area.Attacker ? TOutcome::AttackerWins : TOutcome::DefenderWins;
}

}  // namespace

bool WinFor(TOutcome outcome, std::uint8_t colour, const TArea& area) {
  return outcome != TOutcome::Unknown && outcome == WinOf(colour, area);
}

TSolver::TSolver(const TArea& area, int tableBits)
    : FArea(area), FTable(std::size_t{1} << tableBits), FMask((std::uint64_t{1} << tableBits) - 1),
      FPath(kMaxPly + 2), FKillers(kMaxPly + 2, {-1, -1}) {}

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

void TSolver::Store(std::uint64_t key, TOutcome outcome, int depth, int best) {
  TEntry& e = FTable[key & FMask];
  // A proof is worth more than a failed search of the same position.
  if (e.Key == key && e.Outcome != 0 && outcome == TOutcome::Unknown)
    return;
  e.Key = key;
  e.Outcome = static_cast<std::uint8_t>(outcome);
  e.Depth = static_cast<std::uint8_t>(depth);
  e.Best = static_cast<std::int16_t>(best);
}

TSolveResult TSolver::Solve(const TSolverBoard& board, std::uint8_t toMove, std::uint8_t koMaster,
                            bool afterPass) {
  TSolveResult result;
  FKoMaster = koMaster;
  FAborted = false;
  FNodes = 0;
  if (board.TargetGone()) {
    result.Outcome = TOutcome::AttackerWins;
    return result;
  }
  const int maxDepth = std::min(FLimits.MaxDepth, kMaxPly);
  for (int depth = 1; depth <= maxDepth; ++depth) {
    int cycleRef = kNoCycle;
    const TOutcome outcome = Search(board, toMove, afterPass, depth, 0, cycleRef);
    if (FAborted)
      break;
    if (outcome != TOutcome::Unknown) {
      result.Outcome = outcome;
      result.Depth = depth;
      const TEntry& e = FTable[Key(board, toMove, afterPass) & FMask];
      if (WinFor(outcome, toMove, FArea) && e.Key == Key(board, toMove, afterPass))
        result.Best = e.Best;
      break;
    }
  }
  FTotalNodes += FNodes;
  return result;
}

int TSolver::OrderMoves(const TSolverBoard& board, std::uint8_t toMove, int ply, int ttMove, int* moves) {
  // Points next to a short-of-liberties target come first: that is where captures and escapes are.
  std::array<int, kMaxCells> urgency{};
  TCellSet done;
  for (int cell : FArea.Region) {
    if (!FArea.Target[cell] || done[cell] || board.At(cell) != FArea.Defender)
      continue;
    TStringScan scan;
    board.Scan(cell, scan);
    done |= scan.Stones;
    if (scan.Immortal || scan.LibertyCount > 4)
      continue;
    for (int lib : FArea.Region)
      if (scan.Liberties[lib])
        urgency[lib] = std::max(urgency[lib], 5 - scan.LibertyCount);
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
  std::stable_sort(scored.begin(), scored.begin() + count,
                   [](const TScored& a, const TScored& b) { return a.Score > b.Score; });
  for (int i = 0; i < count; ++i)
    moves[i] = scored[i].Cell;
  return count;
}

TOutcome TSolver::Search(const TSolverBoard& board, std::uint8_t toMove, bool afterPass, int depth, int ply,
                         int& cycleRef) {
  if (++FNodes > FLimits.NodeLimit) {
    FAborted = true;
    return TOutcome::Unknown;
  }
  const std::uint8_t other = Opponent(toMove);
  const TOutcome win = WinOf(toMove, FArea);
  const TOutcome loss = WinOf(other, FArea);

  // A position that comes back on the line is the ko master's.
  const std::uint64_t pathKey = board.Hash() ^ (toMove == kWhite ? kWhiteToMoveKey : 0);
  for (int i = ply - 1; i >= 0; --i)
    if (FPath[i] == pathKey) {
      cycleRef = std::min(cycleRef, i);
      return WinOf(FKoMaster, FArea);
    }
  FPath[ply] = pathKey;

  const std::uint64_t key = Key(board, toMove, afterPass);
  int ttMove = -1;
  {
    const TEntry& e = FTable[key & FMask];
    if (e.Key == key) {
      const auto stored = static_cast<TOutcome>(e.Outcome);
      if (stored != TOutcome::Unknown && e.Depth <= depth)
        return stored;
      if (stored == TOutcome::Unknown && e.Depth >= depth)
        return TOutcome::Unknown;
      ttMove = e.Best;
    }
  }

  if (TargetsSafe(board)) {
    Store(key, TOutcome::DefenderWins, 0, -1);
    return TOutcome::DefenderWins;
  }
  if (depth <= 0)
    return TOutcome::Unknown;
  // Taking a string of n liberties needs n attacker moves, even against passes.
  const int liberties = board.TargetLiberties();
  const int needed = toMove == FArea.Attacker ? 2 * liberties - 1 : 2 * liberties;
  if (needed > depth) {
    Store(key, TOutcome::Unknown, depth, ttMove);
    return TOutcome::Unknown;
  }

  std::array<int, kMaxCells> moves;
  const int count = OrderMoves(board, toMove, ply, ttMove, moves.data());
  bool anyUnknown = false;
  int childCycles = kNoCycle;
  int first = -1;
  for (int i = 0; i <= count; ++i) {
    const bool pass = i == count;
    TOutcome result;
    int ref = kNoCycle;
    int move = kPassCell;
    if (pass) {
      // Two passes in a row end the game with the target still on the board.
      result = afterPass ? TOutcome::DefenderWins : Search(board, other, true, depth - 1, ply + 1, ref);
    } else {
      move = moves[i];
      TSolverBoard child = board;
      TMoveInfo info;
      if (!child.Play(move, toMove, &info))
        continue;
      result = info.TargetCaptured ? TOutcome::AttackerWins : Search(child, other, false, depth - 1, ply + 1, ref);
    }
    if (FAborted)
      return TOutcome::Unknown;
    if (first < 0)
      first = move;
    if (result == win) {
      cycleRef = std::min(cycleRef, ref);
      if (ref >= ply)
        Store(key, win, depth, move);
      if (!pass) {
        FHistory[toMove - 1][move] += static_cast<std::uint32_t>(depth * depth);
        if (FKillers[ply][0] != move) {
          FKillers[ply][1] = FKillers[ply][0];
          FKillers[ply][0] = move;
        }
      }
      return win;
    }
    if (result == TOutcome::Unknown)
      anyUnknown = true;
    childCycles = std::min(childCycles, ref);
  }
  const TOutcome result = anyUnknown ? TOutcome::Unknown : loss;
  cycleRef = std::min(cycleRef, childCycles);
  if (childCycles >= ply)
    Store(key, result, depth, ttMove >= 0 ? ttMove : first);
  return result;
}

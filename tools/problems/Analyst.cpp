/*
 * Judges problem positions with one solver whose node budget is shared by every search and a memo
 * of judgements. Judge looks a position up by a key built from the board hash, the side to move,
 * the colour asked about and whether the last move was a pass. On a miss, JudgeAfresh either reads
 * a decided position directly or runs up to two solves with different ko masters to tell a clean
 * win from a ko and a loss. JudgeMoves and Settled build on Judge. A search that hits its limit
 * sets FIncomplete and leaves the verdict Unknown.
 */
#include "Analyst.h"

#include <algorithm>
#include <cstdlib>

TAnalyst::TAnalyst(const TArea& area, std::uint64_t budget, int tableBits)
    : FArea(area), FSolver(area, tableBits), FBudget(budget) {}

TSolveResult TAnalyst::Solve(const TSolverBoard& board, std::uint8_t toMove, std::uint8_t koMaster, bool afterPass) {
  if (FSolver.Nodes() >= FBudget)
    return TSolveResult{};
  TSolverLimits limits;
  // The limit is what remains of the budget: with 50,000,000 allowed and 49,999,000 already used,
  // this search may take 1,000 more nodes.
  limits.NodeLimit = FBudget - FSolver.Nodes();
  FSolver.SetLimits(limits);
  return FSolver.Solve(board, toMove, koMaster, afterPass);
}

TJudgement TAnalyst::Judge(const TSolverBoard& board, std::uint8_t toMove, std::uint8_t colour, bool afterPass) {
  // The constants are XORed in only when each flag is set, so the same board with another side to
  // move, colour or pass state gets another key.
  const std::uint64_t key = board.Hash() ^ (toMove == kWhite ? 0x9E3779B97F4A7C15ull : 0) ^
                            (colour == kWhite ? 0xC2B2AE3D27D4EB4Full : 0) ^ (afterPass ? 0x165667B19E3779F9ull : 0);
  if (const auto found = FMemo.find(key); found != FMemo.end())
    return found->second;
  const TJudgement j = JudgeAfresh(board, toMove, colour, afterPass);
  // Unknown results are not stored, so they are not served from the memo.
  if (j.Verdict != TVerdict::Unknown)
    FMemo.emplace(key, j);
  return j;
}

TJudgement TAnalyst::JudgeAfresh(const TSolverBoard& board, std::uint8_t toMove, std::uint8_t colour,
                                 bool afterPass) {
  TJudgement j;
  if (const TOutcome decided = DecidedOutcome(board); decided != TOutcome::Unknown) {
    j.Verdict = WinFor(decided, colour, FArea) ? TVerdict::Win : TVerdict::Loss;
    // A decided position needs no more plies.
    j.Distance = 0;
    return j;
  }
  // With the opponent as ko master a win owes nothing to a ko; with colour as ko master a
  // loss does not either.
  const TSolveResult hard = Solve(board, toMove, Opponent(colour), afterPass);
  if (hard.Outcome == TOutcome::Unknown) {
    FIncomplete = true;
    return j;
  }
  if (WinFor(hard.Outcome, colour, FArea)) {
    j.Verdict = TVerdict::Win;
    j.Distance = hard.Distance;
    return j;
  }
  // Only reached when colour cannot win against the opponent as ko master. A win with colour as ko
  // master then depends on the ko.
  const TSolveResult easy = Solve(board, toMove, colour, afterPass);
  if (easy.Outcome == TOutcome::Unknown) {
    FIncomplete = true;
    return j;
  }
  j.Verdict = WinFor(easy.Outcome, colour, FArea) ? TVerdict::Ko : TVerdict::Loss;
  j.Distance = easy.Distance;
  return j;
}

std::vector<TMoveJudgement> TAnalyst::JudgeMoves(const TSolverBoard& board, std::uint8_t mover, int stopAfterWins) {
  std::vector<int> cells = FArea.Region;
  if (stopAfterWins > 0) {
    // Nearest to a target stone first: that is where winning moves are.
    auto nearness = [&](int cell) {
      int best = 1000;
      for (int t : FArea.Region)
        if (FArea.Target[t])
          best = std::min(best, std::abs(FArea.ColOf(t) - FArea.ColOf(cell)) + std::abs(FArea.RowOf(t) - FArea.RowOf(cell)));
      return best;
    };
    // A stable sort keeps region order among cells at equal distance.
    std::stable_sort(cells.begin(), cells.end(), [&](int a, int b) { return nearness(a) < nearness(b); });
  }
  std::vector<TMoveJudgement> out;
  const std::uint8_t other = Opponent(mover);
  int wins = 0;
  for (int cell : cells) {
    TMoveJudgement m;
    m.Cell = cell;
    m.After = board;
    TMoveInfo info;
    if (!m.After.Play(cell, mover, &info))
      continue;
    m.Ko = m.After.IsKoCapture(cell, info);
    m.Judgement = Judge(m.After, other, mover);
    out.push_back(m);
    // With stopAfterWins 0, wins is at least 1 after the increment and never equals 0, so every
    // cell is judged and the pass is added. An early return leaves the pass out.
    if (m.Judgement.Verdict == TVerdict::Win && ++wins == stopAfterWins)
      return out;
  }
  // The pass keeps the default cell and the unchanged board, and is judged with afterPass set.
  TMoveJudgement pass;
  pass.After = board;
  pass.Judgement = Judge(board, other, mover, true);
  out.push_back(pass);
  return out;
}

bool TAnalyst::Settled(const TSolverBoard& board, std::uint8_t opponent, std::uint8_t solver) {
  if (Judge(board, opponent, solver).Verdict != TVerdict::Win)
    return false;
  if (DecidedOutcome(board) != TOutcome::Unknown)
    return true;
  // twice records whether solver still wins after every opponent move if the opponent moved again.
  // finishes records whether solver, to move, wins within one ply after every reply.
  bool twice = true;
  bool finishes = true;
  for (int cell : FArea.Region) {
    TSolverBoard after = board;
    if (!after.Play(cell, opponent))
      continue;
    if (twice && Judge(after, opponent, solver).Verdict != TVerdict::Win)
      twice = false;
    if (finishes) {
      const TJudgement next = Judge(after, solver, solver);
      finishes = next.Verdict == TVerdict::Win && next.Distance <= 1;
    }
    if (!twice && !finishes)
      return false;
  }
  // When twice failed, the finishing test must also hold for the opponent passing.
  if (!twice) {
    const TJudgement next = Judge(board, solver, solver, true);
    return next.Verdict == TVerdict::Win && next.Distance <= 1;
  }
  return true;
}

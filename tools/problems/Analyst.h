#pragma once

// Judgements on the positions of one problem that the tree builder and the verifier share:
// who wins cleanly, how fast, and whether the result is settled.

#include "Solver.h"

#include <unordered_map>
#include <vector>

// A result that does not hang on a ko holds with either side as ko master.
enum class TVerdict : std::uint8_t { Win, Loss, Ko, Unknown };

// An opponent's reply is serious when the solver's win after it is at most this many plies
// shorter than after the strongest reply.
inline constexpr int kSeriousMargin = 2;

struct TJudgement {
  TVerdict Verdict = TVerdict::Unknown;  // for the colour asked about
  int Distance = -1;  // the winner's plies to its win, with the loser as ko master
};

struct TMoveJudgement {
  int Cell = kPassCell;
  TJudgement Judgement;  // for the mover, with the opponent to play after the move
  TSolverBoard After;
  bool Ko = false;       // the move itself takes a ko
};

class TAnalyst {
public:
  //An analyst with its own solver for positions of area. Once it has searched budget
  //positions in all, every further judgement is Unknown.
  explicit TAnalyst(const TArea& area, std::uint64_t budget = 50'000'000, int tableBits = 20);

  //The position with toMove to play, judged for colour.
  TJudgement Judge(const TSolverBoard& board, std::uint8_t toMove, std::uint8_t colour, bool afterPass = false);
  //Every legal move of mover inside the area, then the pass, each judged for mover. With
  //stopAfterWins, the judging stops early once so many moves win; moves near the target
  //are judged first then.
  std::vector<TMoveJudgement> JudgeMoves(const TSolverBoard& board, std::uint8_t mover, int stopAfterWins = 0);
  //Whether solver has won for good with opponent to move, so that a line may end here: it
  //still wins if the opponent could play twice in a row, or it finishes with its next move
  //whatever the opponent plays.
  bool Settled(const TSolverBoard& board, std::uint8_t opponent, std::uint8_t solver);
  //Whether the limits of the search were reached since the analyst was made.
  bool Incomplete() const { return FIncomplete; }
  std::uint64_t Nodes() const { return FSolver.Nodes(); }

private:
  TSolveResult Solve(const TSolverBoard& board, std::uint8_t toMove, std::uint8_t koMaster, bool afterPass);
  TJudgement JudgeAfresh(const TSolverBoard& board, std::uint8_t toMove, std::uint8_t colour, bool afterPass);

  const TArea& FArea;
  TSolver FSolver;
  std::uint64_t FBudget;
  bool FIncomplete = false;
  // The same positions are judged again and again along a tree; each is solved once.
  std::unordered_map<std::uint64_t, TJudgement> FMemo;
};

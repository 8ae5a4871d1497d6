#pragma once

// Builds the learner's tree of a candidate problem, or says why the candidate does not make
// a problem: the result must turn when the opponent moves first, exactly one winning first
// move (the pass included), every winning move later (two at most), the strongest defences
// first, plausible wrong first moves each with a winning reply, no ko. A group that can live
// only by seki says so in the instruction.

#include "ProblemTypes.h"

#include <cstdint>
#include <string>
#include <vector>

struct TBuildOptions {
  int RepliesFirst = 3;      // defences shown after the first move
  int RepliesSecond = 2;     // after the first player's second move
  int RepliesLater = 1;      // after that
  int MaxCorrectEnds = 8;
  int MaxPlies = 15;
  int MaxWrongMoves = 3;
  std::uint64_t NodeBudget = 3'000'000;  // search positions for one candidate
};

struct TBuildResult {
  TProblem Problem;
  std::vector<int> MainLine;  // cells of the main line, first move first
  TArea Area;
  int CorrectEnds = 0;
  int Defences = 0;      // opponent replies shown on correct lines
  int WrongMoves = 0;
  int Tempting = 0;      // wrong first moves that take the opponent more than one reply
  std::uint64_t Nodes = 0;
};

//Build the tree for board with solver to play its task.
bool BuildTree(const TFullBoard& board, std::uint8_t solver, TTask task, const TBuildOptions& options,
               TBuildResult& result, std::string& why);

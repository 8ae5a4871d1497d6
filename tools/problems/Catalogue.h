#pragma once

// Our own catalogue of shapes and capturing motifs. Each draw makes one random candidate in
// the upper left corner or on the upper edge, inside a solid wall; the tree builder decides
// whether it makes a problem, and the generator turns and recolours the ones it keeps.

#include "ProblemTypes.h"

#include <random>
#include <string>

enum class TFolder : std::uint8_t { Capture, Basic, Advanced };

struct TCandidate {
  TFullBoard Board;
  std::uint8_t Solver = kBlack;
  TTask Task = TTask::Kill;
  std::string Family;  // the shape or motif it grew from
  std::uint64_t Budget = 800'000;  // search positions it may take to build
  bool Marking = false;
  TMarkTask MarkTask = TMarkTask::WhiteLiberties;
};

using TRandom = std::mt19937;

//A random whole number from low to high, both included.
inline int Between(int low, int high, TRandom& rng) { return std::uniform_int_distribution<int>(low, high)(rng); }

//A candidate for the life-and-death folders: an eye space against the edge, the defender's
//group around it and the attacker's wall, with random defects, stones and outside liberties.
TCandidate DrawLifeDeath(TFolder folder, TRandom& rng);
//A candidate for the capturing folder, grown from one motif with random stones around it.
TCandidate DrawCapture(TRandom& rng);
//A point-marking candidate: a few stones in a corner and a question about them.
TCandidate DrawMarking(TRandom& rng);

//A variation of a kept candidate: one or two points inside its area change, a stone added
//or taken away; the wall stays as it is.
TCandidate Vary(const TCandidate& base, TRandom& rng);

//The points a marking question asks for, in row order.
std::vector<TGoPos> MarkingPoints(const TFullBoard& board, TMarkTask task);

//Whether every string on the board has a liberty.
bool LegalPosition(const TFullBoard& board);

#pragma once

// The eight symmetries of the board and the swap of colours, and the canonical form that
// tells two problems apart only when they differ in more than place, orientation and colour.

#include "ProblemTypes.h"

#include <string>

inline constexpr int kSymmetries = 8;

//The point that (col, row) goes to under symmetry s (0 is the identity).
TGoPos MapPoint(int col, int row, int s);
//A whole position under symmetry s, with the colours swapped when swap is set.
TFullBoard MapBoard(const TFullBoard& board, int s, bool swap);
//A problem under symmetry s and colour swap: position, instruction and every line.
TProblem MapProblem(const TProblem& problem, int s, bool swap);

//The same text for every problem that differs from this one only by symmetry, colour swap
//and sliding along an edge.
std::string CanonicalKey(const TFullBoard& board, std::uint8_t solver, TTask task);

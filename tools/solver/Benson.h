#pragma once

// Unconditional life (Benson's test) inside an area, where wall strings count as alive.

#include "SolverBoard.h"

//The stones of colour that can never be captured, whatever the opponent plays and even if
//colour always passes: wall strings, and the chains Benson's test keeps.
TCellSet UnconditionallyAlive(const TSolverBoard& board, std::uint8_t colour);

//Whether every target stone is on the board and safe: it can never be captured, or, in a
//capturing problem, its string has reached the liberties of an escape.
bool TargetsSafe(const TSolverBoard& board);

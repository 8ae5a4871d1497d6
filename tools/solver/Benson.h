#pragma once

// Unconditional life (Benson's test) inside an area, where wall strings count as alive.

#include "SolverBoard.h"

//The stones of colour that can never be captured, whatever the opponent plays and even if
//colour always passes: wall strings, and the chains Benson's test keeps.
TCellSet UnconditionallyAlive(const TSolverBoard& board, std::uint8_t colour);

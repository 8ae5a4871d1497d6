#pragma once

// Positions written as text: 'X' black, 'O' white, '.' empty, one line per row.

#include "SolverArea.h"

#include <string>
#include <string_view>

//Place a diagram on an empty board with its first character at (col0, row0). Blanks and a
//leading line break are ignored. False for any other character or a diagram off the board.
bool ParseDiagram(std::string_view text, TFullBoard& board, int col0 = 0, int row0 = 0);

#pragma once

#include "Benson.h"
#include "Diagram.h"
#include "Solver.h"

#include <string>
#include <string_view>

// A position from a diagram in the top left corner of the board, with its area and board.
// Not copied: the board points into the area.
struct TProblemFixture {
  TProblemFixture(std::string_view diagram, std::uint8_t attacker, TGoal goal = TGoal::Kill, int col0 = 0,
                  int row0 = 0);
  TProblemFixture(const TProblemFixture&) = delete;

  //The window cell of a board point.
  int Cell(int col, int row) const { return Area.CellOf(col, row); }
  //The board point of a cell as "col,row", "pass" for the pass cell.
  std::string Name(int cell) const;

  TFullBoard Full;
  TArea Area;
  TSolverBoard Board;
  std::string Why;
  bool Ok = false;
};

//A diagram with blanks and a leading newline removed, for comparing boards as text.
std::string Squeeze(std::string_view diagram);

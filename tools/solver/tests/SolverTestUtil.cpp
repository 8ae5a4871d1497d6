/*
 * Turns a diagram into a fixture whose solver board is built only after parsing and area building
 * both succeed, and renders cells and diagrams as text that tests can compare.
 */
#include "SolverTestUtil.h"

TProblemFixture::TProblemFixture(std::string_view diagram, std::uint8_t attacker, TGoal goal, int col0, int row0) {
  Ok = ParseDiagram(diagram, Full, col0, row0) && BuildArea(Full, attacker, goal, Area, Why);
  if (Ok)
    Board = TSolverBoard(Area, Full);
}

std::string TProblemFixture::Name(int cell) const {
  if (cell == kPassCell)
    return "pass";
  if (cell < 0)
    return "none";
  return std::to_string(Area.ColOf(cell)) + "," + std::to_string(Area.RowOf(cell));
}

std::string Squeeze(std::string_view diagram) {
  std::string out;
  // Every blank is dropped, but a newline only while nothing has been kept yet, so just the
  // leading newline of a raw string goes.
  for (char c : diagram)
    if (c != ' ' && !(c == '\n' && out.empty()))
      out += c;
  return out;
}

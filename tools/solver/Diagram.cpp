/*
 * Reads a text diagram onto a cleared board, one character per point, and fails on an unknown
 * character or a point off the board.
 */
#include "Diagram.h"

bool ParseDiagram(std::string_view text, TFullBoard& board, int col0, int row0) {
  board = TFullBoard{};
  int row = row0;
  int col = col0;
  bool started = false;
  for (char ch : text) {
    if (ch == ' ' || ch == '\r')
      continue;
    // Line breaks before the first point leave row0 in place; each later one starts a new row.
    if (ch == '\n') {
      if (started) {
        ++row;
        col = col0;
      }
      continue;
    }
    started = true;
    std::uint8_t colour;
    if (ch == 'X')
      colour = kBlack;
    else if (ch == 'O')
      colour = kWhite;
    else if (ch == '.')
      colour = kEmpty;
    else
      return false;
    if (col < 0 || row < 0 || col >= kBoardSize || row >= kBoardSize)
      return false;
    board.Set(col, row, colour);
    ++col;
  }
  return true;
}

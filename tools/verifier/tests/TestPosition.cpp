/*
 * Turns text diagrams into SGF records and builds, from a record's root position, the problem area
 * and proof search that Move and ToMove ask after replaying a move list.
 */
#include "TestPosition.h"

#include "GoKernel.h"

#include <gtest/gtest.h>

#include <sstream>

std::string DiagramRecord(std::string_view diagram, std::string_view comment, std::string_view lines) {
  std::string black;
  std::string white;
  // Row starts at -1 and rises on the first non-blank character after a newline, so empty lines
  // add no row; in "\n  . . . O X" the O lands at column 3 of row 0.
  int row = -1;
  int col = 0;
  bool rowStarted = false;
  for (const char c : diagram) {
    if (c == '\n') {
      rowStarted = false;
      continue;
    }
    if (c == ' ')
      continue;
    if (!rowStarted) {
      rowStarted = true;
      ++row;
      col = 0;
    }
    // Every character other than a blank or newline, '.' included, takes a column.
    const std::string point = "[" + PosToStr(MakePos(col, row)) + "]";
    if (c == 'X')
      black += point;
    else if (c == 'O')
      white += point;
    ++col;
  }
  return "(;GM[1]FF[4]CA[UTF-8]SZ[19]AB" + black + "AW" + white + "C[" + std::string(comment) + "]" +
         std::string(lines) + ")";
}

TTestPosition::TTestPosition(std::string_view sgf, std::uint8_t attacker, TAim aim, bool sekiLives) {
  TGoKernel kernel;
  TMemoryStream stream{std::string(sgf)};
  kernel.LoadFromStream(stream);
  kernel.RebuildPosition(kernel.Root);
  TWholeBoard board{};
  for (int row = 0; row < kWholeSide; ++row)
    for (int col = 0; col < kWholeSide; ++col)
      board[row * kWholeSide + col] = kernel.GetCell(col, row).Colour;
  Ok = FindProblemArea(board, attacker, aim, Area, Why);
  // The search is made even when Ok is false.
  FSearch = std::make_unique<TProofSearch>(Area, sekiLives);
}

TLine TTestPosition::Play(std::string_view moves, bool keepLast, std::uint8_t& lastColour, int& lastCell) {
  TLine line;
  line.Board = Area.Board;
  line.Seen.push_back(line.Board.Hash());
  std::istringstream words{std::string(moves)};
  std::string colour;
  std::string point;
  std::vector<std::pair<std::uint8_t, int>> played;
  while (words >> colour >> point) {
    const TGoPos pos = StrToPos(point);
    // "pass" becomes kPassMove; any other point is turned into the area's own cell index.
    const int cell = point == "pass" ? kPassMove : Area.Board.CellOf(PosCol(pos), PosRow(pos));
    played.emplace_back(colour == "B" ? kBlack : kWhite, cell);
  }
  lastColour = 0;
  lastCell = kPassMove;
  for (std::size_t i = 0; i < played.size(); ++i) {
    // With keepLast the last move is left unplayed and handed back for JudgeMove; with no moves
    // the caller gets colour 0 and a pass.
    if (keepLast && i + 1 == played.size()) {
      lastColour = played[i].first;
      lastCell = played[i].second;
      break;
    }
    // A move Extend refuses fails the test, but the moves after it are still played.
    EXPECT_TRUE(TProofSearch::Extend(line, played[i].first, played[i].second)) << "move " << i + 1 << " of " << moves;
  }
  return line;
}

TOutcome TTestPosition::Move(std::string_view moves) {
  std::uint8_t colour = 0;
  int cell = kPassMove;
  const TLine line = Play(moves, true, colour, cell);
  return FSearch->JudgeMove(line, colour, cell);
}

TOutcome TTestPosition::ToMove(std::string_view moves, std::uint8_t toMove) {
  std::uint8_t colour = 0;
  int cell = kPassMove;
  const TLine line = Play(moves, false, colour, cell);
  return FSearch->Judge(line, toMove);
}

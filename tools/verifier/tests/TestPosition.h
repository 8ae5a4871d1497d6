#pragma once

// Positions for the verifier's tests: diagrams and records turned into its area and search.

#include "ProofSearch.h"

#include <memory>

#include <string>
#include <string_view>

//A record whose root holds the stones of a diagram ('X' black, 'O' white, '.' empty, blanks
//ignored) drawn at the board's top left corner, the comment and the lines after it.
std::string DiagramRecord(std::string_view diagram, std::string_view comment, std::string_view lines = {});

// The start position of a record with its area and a search, for judging lines of play.
class TTestPosition {
public:
  //The root position of sgf; attacker and aim say what the search proves.
  TTestPosition(std::string_view sgf, std::uint8_t attacker, TAim aim, bool sekiLives = true);

  //The result for the side that plays the last of moves ("W ar B es": colour, point, ...), the
  //others played first.
  TOutcome Move(std::string_view moves);
  //The result for toMove after moves are played.
  TOutcome ToMove(std::string_view moves, std::uint8_t toMove);

  bool Ok = false;
  std::string Why;
  TProblemArea Area;

private:
  TLine Play(std::string_view moves, bool keepLast, std::uint8_t& lastColour, int& lastCell);
  std::unique_ptr<TProofSearch> FSearch;
};

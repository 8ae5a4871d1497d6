#pragma once

// Where a problem is played, found from its start position alone. The stones stand in a corner
// or on a side of an otherwise empty board. The open board is every empty point that can be
// reached from beyond the stones' bounding box widened by one line; the strings touching it
// form the wall, which can always get more liberties outside and so is never captured. The
// rest, enclosed by the wall and the board's edge, is the problem's region: moves are made
// there only, and a move anywhere else changes nothing inside, like a pass.

#include "GoTree.h"
#include "PlainBoard.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kWholeSide = 19;
// A 19 x 19 position, row by row.
using TWholeBoard = std::array<std::uint8_t, kWholeSide * kWholeSide>;

// What the attacker sets out to do.
enum class TAim : std::uint8_t {
  Kill,     // nothing of the defender's group may live; a life problem is this seen from the defender
  Capture,  // take a target string so that it stays taken
};

struct TProblemArea {
  TPlainBoard Board{0, 0, 1, 1};  // the window: region and wall, the rest off
  std::vector<int> Region;        // the region's cells, stones included, row by row
  TPlainSet InRegion;
  std::uint8_t Attacker = kBlack;
  std::uint8_t Defender = kWhite;
  TAim Aim = TAim::Kill;
  // To capture: the defender's strings in the region with the fewest liberties. The attacker
  // wins by taking any one of them.
  std::vector<TPlainSet> Targets;
  // Not empty when a wall string next to the region is in atari on the open board, so that
  // the model of a wall that lives for ever does not hold: which string.
  std::string WeakWall;
};

//Find the area of a position; false, with the reason, when there is no enclosed region or no
//stone of the defender in it.
bool FindProblemArea(const TWholeBoard& board, std::uint8_t attacker, TAim aim, TProblemArea& area,
                     std::string& why);

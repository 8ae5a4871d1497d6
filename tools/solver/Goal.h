#pragma once

/* What the stones alone decide, before any search. Every test here is a theorem of the area's
   model (the wall never falls); none is a guess.

   Life and death is about the group's fate, not about particular stones. The defender wins
   as soon as any of its stones inside the area can never be captured: sacrificing the rest is
   a defence. The attacker wins when the defender can never live there any more: every point
   of the area that is not the attacker's wall touches it. The attacker can then fill a liberty
   of the defender's weakest string with each move, every such stone joins the wall and can
   never be taken, so the defender never has an eye and loses every stone it plays.

   A capture is about the target strings. The attacker wins when a target stone is off the
   board and the defender cannot take the capturing stones back at once on a point it lost:
   such a capture is a ko, and play goes on. The defender wins when every target string can
   never be captured: it holds a wall stone, it lives by Benson's test, or two of its liberties
   each join it to its wall, so that it connects whichever the attacker takes. */

#include "SolverBoard.h"

#include <cstdint>

enum class TOutcome : std::uint8_t { Unknown = 0, AttackerWins = 1, DefenderWins = 2 };

//The outcome the stones already decide whoever is to move; Unknown while play must go on.
TOutcome DecidedOutcome(const TSolverBoard& board);
//Who wins when both sides pass in a row: the game ends as the stones stand. A seki counts for
//the defender unless the area asks for two eyes.
TOutcome OutcomeOfTwoPasses(const TSolverBoard& board);
//The stones of colour joined to a wall stone of their own colour: they can never be captured.
TCellSet JoinedToWall(const TSolverBoard& board, std::uint8_t colour);
//Whether the defender has a stone inside the area.
bool DefenderInArea(const TSolverBoard& board);

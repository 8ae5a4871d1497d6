#pragma once

// Stones that can never be captured, whatever the opponent does and even if their owner never
// moves again: strings joined to the wall, and strings alive by Benson's test.

#include "PlainBoard.h"

//The stones of colour on board that can never be captured.
TPlainSet SafeStones(const TPlainBoard& board, std::uint8_t colour);

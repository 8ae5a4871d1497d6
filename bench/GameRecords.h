#pragma once

// Generated SGF records for the benchmarks.

#include <random>
#include <string>

//A game record of the usual kind: header, baseMoves to baseMoves + 49 moves, a comment about
//every commentEvery moves, and about every variationEvery moves a variation of 5-20 moves.
std::string GameRecord(std::mt19937& rng, int commentEvery = 12, int variationEvery = 40, int baseMoves = 250);

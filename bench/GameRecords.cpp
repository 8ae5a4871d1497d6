/*
 * Builds a random SGF record from the caller's generator: a fixed header, alternating moves on
 * random points, occasional comments and side variations, and closing brackets that balance.
 */
#include "GameRecords.h"

namespace {

std::string Point(std::mt19937& rng) {
  return {static_cast<char>('a' + rng() % 19), static_cast<char>('a' + rng() % 19)};
}

}  // namespace

std::string GameRecord(std::mt19937& rng, int commentEvery, int variationEvery, int baseMoves) {
  std::string s = "(;GM[1]FF[4]CA[UTF-8]SZ[19]KM[6.5]PB[Black player]PW[White player]DT[2026-01-01]RE[B+R]";
  const int moves = baseMoves + static_cast<int>(rng() % 50);
  int open = 0;
  for (int i = 0; i < moves; ++i) {
    s += i % 2 == 0 ? ";B[" : ";W[";
    s += Point(rng) + "]";
    if (rng() % static_cast<unsigned>(commentEvery) == 0)
      s += "C[A comment on this move, the kind a teacher writes: look at the shape \\] here.]";
    // A variation starts only while 20 or more moves remain. Its ")(" leaves one bracket open for
    // the rest of the main line, so two variations give open = 2 and "))" before the final ")".
    if (rng() % static_cast<unsigned>(variationEvery) == 0 && i + 20 < moves) {
      s += "(;";
      s += i % 2 == 0 ? "W[" : "B[";
      s += Point(rng) + "]C[variation]";
      for (int j = 0; j < 5 + static_cast<int>(rng() % 15); ++j)
        s += std::string(j % 2 == 0 ? ";B[" : ";W[") + Point(rng) + "]";
      s += ")(";
      ++open;
    }
  }
  s += std::string(static_cast<std::size_t>(open), ')');
  return s + ")";
}

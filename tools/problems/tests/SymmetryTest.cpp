// Turning and recolouring problems, and telling duplicates apart.
#include "Diagram.h"
#include "SgfWriter.h"
#include "Symmetry.h"
#include "Verifier.h"

#include <gtest/gtest.h>

namespace {

// col0 is passed on to ParseDiagram so the same shape can be placed at different columns.
// EXPECT_TRUE records a failed parse without stopping the test.
TFullBoard Board(std::string_view diagram, int col0 = 0) {
  TFullBoard board;
  EXPECT_TRUE(ParseDiagram(diagram, board, col0));
  return board;
}

constexpr std::string_view kStraightThree = R"(
  . . . O X .
  O O O O X .
  X X X X X .)";

}  // namespace

TEST(Symmetry, CanonicalKeyIgnoresPlaceOrientationAndColour) {
  const std::string key = CanonicalKey(Board(kStraightThree), kBlack, TTask::Kill);
  // Every turning, with and without a colour swap, must give the original key, provided the first
  // player is swapped along with the colours.
  for (int s = 0; s < kSymmetries; ++s)
    for (bool swap : {false, true}) {
      // Each case gets its own trace number: for example, s = 3 with a swap is traced as 7.
      SCOPED_TRACE(s * 2 + swap);
      const TFullBoard turned = MapBoard(Board(kStraightThree), s, swap);
      EXPECT_EQ(CanonicalKey(turned, swap ? kWhite : kBlack, TTask::Kill), key);
    }
  // The other task, the other first player or another stone make another problem.
  EXPECT_NE(CanonicalKey(Board(kStraightThree), kBlack, TTask::Live), key);
  // The same board with White to play first must count as another problem.
  EXPECT_NE(CanonicalKey(Board(kStraightThree), kWhite, TTask::Kill), key);
  TFullBoard more = Board(kStraightThree);
  more.Set(0, 0, kBlack);
  EXPECT_NE(CanonicalKey(more, kBlack, TTask::Kill), key);
}

TEST(Symmetry, SlidingAlongTheEdgeIsTheSameProblem) {
  const std::string_view side = R"(
    X . . . O X .
    X O O O O X .
    X X X X X X .)";
  // The same shape placed at column 3 and at column 8 must give one key, so the key does not
  // depend on where the shape sits along the edge.
  EXPECT_EQ(CanonicalKey(Board(side, 3), kBlack, TTask::Kill), CanonicalKey(Board(side, 8), kBlack, TTask::Kill));
}

// The tree is built by hand: a key move at (1,0), and a wrong move at (0,0) refuted by White at
// (1,0). Every turned and recoloured copy must pass the verifier, and the comment must follow the
// colour swap as shown.
TEST(Symmetry, TurnedProblemsStayProved) {
  TProblem p;
  p.Board = Board(kStraightThree);
  p.Comment = "黑先杀";
  TMoveNode key;
  key.Move = MakePos(1, 0);
  key.Colour = kBlack;
  key.Key = true;
  TMoveNode wrong;
  wrong.Move = MakePos(0, 0);
  wrong.Colour = kBlack;
  TMoveNode refutation;
  refutation.Move = MakePos(1, 0);
  refutation.Colour = kWhite;
  wrong.Children.push_back(refutation);
  p.Lines = {key, wrong};
  for (int s = 0; s < kSymmetries; ++s)
    for (bool swap : {false, true}) {
      SCOPED_TRACE(s * 2 + swap);
      const TProblem turned = MapProblem(p, s, swap);
      EXPECT_EQ(turned.Comment, swap ? "白先杀" : "黑先杀");
      const TVerifyReport r = VerifyProblem(WriteSgf(turned));
      EXPECT_TRUE(r.Ok) << r.Error;
    }
}

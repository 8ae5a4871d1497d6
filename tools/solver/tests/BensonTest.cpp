// Unconditional life of the target inside its wall.
#include "SolverTestUtil.h"

#include <gtest/gtest.h>

TEST(Benson, AliveChainsOfEitherColour) {
  // Black's inner string shares one eye with nothing: only White's group is alive.
  TProblemFixture f(R"(
    . O . O X .
    O O O O X .
    X X X X X .
  )", kBlack);
  ASSERT_TRUE(f.Ok) << f.Why;
  const TCellSet white = UnconditionallyAlive(f.Board, kWhite);
  EXPECT_TRUE(white[f.Cell(1, 0)]);
  EXPECT_TRUE(white[f.Cell(0, 1)]);
  const TCellSet black = UnconditionallyAlive(f.Board, kBlack);
  EXPECT_TRUE(black[f.Cell(4, 0)]);  // the wall
  EXPECT_EQ(black.count(), f.Area.Immortal.count());
}

// Unconditional life of the target inside its wall.
#include "SolverTestUtil.h"

#include <gtest/gtest.h>

TEST(Benson, TargetsSafe) {
  struct Row {
    const char* name;
    std::string_view diagram;
    bool safe;
  };
  const Row rows[] = {
      {"two eyes", R"(
        . O . O X .
        O O O O X .
        X X X X X .)", true},
      {"one eye of three points", R"(
        . . . O X .
        O O O O X .
        X X X X X .)", false},
      {"a black stone in atari inside one of two eyes", R"(
        . X O . O X .
        O O O O O X .
        X X X X X X .)", true},
      // Alive in fact, but the corner point is no liberty, so the test cannot tell.
      {"rectangular six", R"(
        . . . O X .
        . . . O X .
        O O O O X .
        X X X X X .)", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TProblemFixture f(r.diagram, kBlack);
    ASSERT_TRUE(f.Ok) << f.Why;
    EXPECT_EQ(TargetsSafe(f.Board), r.safe);
  }
}

TEST(Benson, TargetThatJoinsItsWallHasEscaped) {
  TProblemFixture f(R"(
    . . X O .
    . O . O .
    X X X O .
  )", kBlack);
  ASSERT_TRUE(f.Ok) << f.Why;
  TSolverBoard b = f.Board;
  EXPECT_FALSE(TargetsSafe(b));
  ASSERT_TRUE(b.Play(f.Cell(2, 1), kWhite));
  EXPECT_TRUE(TargetsSafe(b));
}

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

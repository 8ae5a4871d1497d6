// The enclosed area, the wall and the target found from a position.
#include "SolverTestUtil.h"

#include <gtest/gtest.h>

namespace {

// White's straight three on the upper edge, inside a black wall.
constexpr std::string_view kStraightThree = R"(
  . . . O X .
  O O O O X .
  X X X X X .
)";

}  // namespace

TEST(Area, CornerEnclosure) {
  TProblemFixture f(kStraightThree, kBlack);
  ASSERT_TRUE(f.Ok) << f.Why;
  EXPECT_EQ(f.Area.Region.size(), 8u);  // three empty points and five white stones
  EXPECT_EQ(f.Area.Target.count(), 5u);
  EXPECT_EQ(f.Area.Immortal.count(), 7u);
  EXPECT_TRUE(f.Area.Immortal[f.Cell(4, 0)]);
  EXPECT_TRUE(f.Area.InRegion[f.Cell(1, 0)]);
  EXPECT_FALSE(f.Area.InRegion[f.Cell(4, 2)]);
  // The window is the region with one more line where the board goes on.
  EXPECT_EQ(f.Area.OriginCol, 0);
  EXPECT_EQ(f.Area.Width, 5);
  EXPECT_EQ(f.Area.Height, 3);
  EXPECT_EQ(Squeeze(f.Board.ToText()), Squeeze(R"(
    . . . O X
    O O O O X
    X X X X X
  )"));
}

TEST(Area, SidePlacementKeepsBoardPoints) {
  TProblemFixture f(R"(
    . X . . . O X .
    . X O O O O X .
    . X X X X X X .
  )", kBlack, TGoal::Kill, 5, 0);
  ASSERT_TRUE(f.Ok) << f.Why;
  EXPECT_EQ(f.Area.OriginCol, 6);
  EXPECT_EQ(f.Area.Width, 6);
  EXPECT_EQ(f.Area.PosOf(f.Cell(8, 0)), MakePos(8, 0));
  EXPECT_TRUE(f.Area.Immortal[f.Cell(6, 0)]);
  EXPECT_EQ(f.Area.Region.size(), 8u);
}

TEST(Area, RejectedPositions) {
  struct Row {
    const char* name;
    std::string_view diagram;
    std::uint8_t attacker;
  };
  const Row rows[] = {
      {"nothing enclosed", ". . .\n. X O\n. . .", kBlack},
      {"no defender inside", ". . X .\n. . X .\nX X X .", kBlack},
      // A gap lets the open board in, so the white stones belong to the wall.
      {"open wall", ". O . X .\nO O . X .\nX X . X .", kBlack},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TProblemFixture f(r.diagram, r.attacker);
    EXPECT_FALSE(f.Ok);
    EXPECT_FALSE(f.Why.empty());
  }
}

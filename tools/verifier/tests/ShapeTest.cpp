// The search against shapes whose fate every Go player knows.
#include "TestPosition.h"

#include <gtest/gtest.h>

namespace {

// White's straight three on the upper edge, inside a black wall.
constexpr std::string_view kStraightThree = R"(
  . . . O X
  O O O O X
  X X X X X
)";

// White's bent four in the corner: aa, ba, ca and ab.
constexpr std::string_view kBentFour = R"(
  . . . O X
  . O O O X
  O O X X X
  X X X . .
)";

// White's rectangular six in the corner, two rows of three, with two liberties outside at ad
// and bd; and the same shape with no liberty outside.
constexpr std::string_view kRectangularSix = R"(
  . . . O X
  . . . O X
  O O O O X
  . . X X X
  X X X . .
)";
constexpr std::string_view kRectangularSixShortOfLiberties = R"(
  . . . O X
  . . . O X
  O O O O X
  X X X X X
)";

// Black's corner group shares aa and ca with three white stones inside it, and has its own eye
// at ad: whoever fills a shared point is taken, so neither side plays there.
constexpr std::string_view kSeki = R"(
  . O . X O
  O O X X O
  X X X O O
  . X O . .
  X X O . .
  O O O . .
)";

// A white stone on the edge with no room for an eye and no way out.
constexpr std::string_view kNoWayOut = R"(
  . . O . . X
  X X X X X X
)";

}  // namespace

TEST(Shapes, StraightThreeGoesToWhoeverTakesTheMiddle) {
  TTestPosition p(DiagramRecord(kStraightThree, ""), kBlack, TAim::Kill);
  ASSERT_TRUE(p.Ok) << p.Why;
  EXPECT_EQ(p.Move("B ba"), TOutcome::Win);
  EXPECT_EQ(p.Move("W ba"), TOutcome::Win);
  EXPECT_EQ(p.Move("B aa"), TOutcome::Loss);
  EXPECT_EQ(p.Move("B pass"), TOutcome::Loss);
}

TEST(Shapes, BentFourInTheCornerIsKo) {
  TTestPosition p(DiagramRecord(kBentFour, ""), kBlack, TAim::Kill);
  ASSERT_TRUE(p.Ok) << p.Why;
  EXPECT_EQ(p.ToMove("", kBlack), TOutcome::Ko);
  EXPECT_EQ(p.Move("W ba"), TOutcome::Win);  // White moving first makes two eyes
}

TEST(Shapes, RectangularSixInTheCornerLivesWithLibertiesOutside) {
  TTestPosition p(DiagramRecord(kRectangularSix, ""), kBlack, TAim::Kill);
  ASSERT_TRUE(p.Ok) << p.Why;
  EXPECT_EQ(p.ToMove("", kBlack), TOutcome::Loss);
  EXPECT_EQ(p.Move("B bb"), TOutcome::Loss);
  // Without outside liberties Black's 2-2 point kills it.
  TTestPosition shortOf(DiagramRecord(kRectangularSixShortOfLiberties, ""), kBlack, TAim::Kill);
  EXPECT_EQ(shortOf.Move("B bb"), TOutcome::Win);
}

TEST(Shapes, SekiHoldsButIsNoLifeOutright) {
  TTestPosition seki(DiagramRecord(kSeki, ""), kWhite, TAim::Kill);
  ASSERT_TRUE(seki.Ok) << seki.Why;
  EXPECT_EQ(seki.ToMove("", kWhite), TOutcome::Loss);
  EXPECT_EQ(seki.Move("W ca"), TOutcome::Loss);
  EXPECT_EQ(seki.Move("W aa"), TOutcome::Loss);
  // Counting only stones that can never be captured, Black does not live.
  TTestPosition outright(DiagramRecord(kSeki, ""), kWhite, TAim::Kill, false);
  EXPECT_EQ(outright.ToMove("", kBlack), TOutcome::Loss);
}

TEST(Shapes, SlowCaptureStillCaptures) {
  TTestPosition p(DiagramRecord(kNoWayOut, ""), kBlack, TAim::Capture);
  ASSERT_TRUE(p.Ok) << p.Why;
  EXPECT_EQ(p.Move("B ba"), TOutcome::Win);
  EXPECT_EQ(p.Move("B ea"), TOutcome::Win);  // far from the stone, and still it cannot escape
  EXPECT_EQ(p.Move("W ba"), TOutcome::Loss);
}

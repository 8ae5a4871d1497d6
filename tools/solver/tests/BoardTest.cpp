// Moves on the solver's board: captures, suicide, the wall, the target.
#include "SolverTestUtil.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kCorner = R"(
  . X O . X .
  X O O . X .
  O . . . X .
  X X X X X .
)";

}  // namespace

TEST(SolverBoard, CaptureRemovesStringsAndKeepsTheHashOfThePosition) {
  TProblemFixture f(kCorner, kBlack);
  ASSERT_TRUE(f.Ok) << f.Why;
  TSolverBoard b = f.Board;
  TMoveInfo info;
  // Black takes the white stone on the left edge.
  ASSERT_TRUE(b.Play(f.Cell(1, 2), kBlack, &info));
  EXPECT_EQ(info.Captured, 1);  // the white stone at (0,2)
  EXPECT_TRUE(info.TargetCaptured);
  EXPECT_TRUE(b.TargetGone());

  TProblemFixture after(R"(
    . X O . X .
    X O O . X .
    . X . . X .
    X X X X X .
  )", kBlack);
  ASSERT_TRUE(after.Ok) << after.Why;
  EXPECT_EQ(b.ToText(), TSolverBoard(f.Area, after.Full).ToText());
  EXPECT_EQ(b.Hash(), TSolverBoard(f.Area, after.Full).Hash());
}

TEST(SolverBoard, SuicideIsRefusedUnlessItCaptures) {
  TProblemFixture f(kCorner, kBlack);
  ASSERT_TRUE(f.Ok) << f.Why;
  struct Row {
    const char* name;
    int col, row;
    std::uint8_t colour;
    bool legal;
  };
  const Row rows[] = {
      {"white takes the black corner stone", 0, 0, kWhite, true},
      {"black fills its own last liberty", 0, 0, kBlack, false},
      {"occupied", 1, 1, kBlack, false},
      {"open point", 3, 1, kBlack, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TSolverBoard b = f.Board;
    const std::uint64_t hash = b.Hash();
    EXPECT_EQ(b.IsLegal(f.Cell(r.col, r.row), r.colour), r.legal);
    EXPECT_EQ(b.Play(f.Cell(r.col, r.row), r.colour), r.legal);
    if (!r.legal) {
      EXPECT_EQ(b.Hash(), hash);
    }
  }
}

TEST(SolverBoard, WallIsNeverCaptured) {
  // Inside the window the wall has no liberty left once White fills the corner; it stays,
  // so White's last filling move would be suicide.
  TProblemFixture f(R"(
    . . X .
    . O X .
    X X X .
  )", kBlack);
  ASSERT_TRUE(f.Ok) << f.Why;
  TSolverBoard b = f.Board;
  EXPECT_EQ(b.Liberties(f.Cell(2, 0)), kManyLiberties);
  EXPECT_EQ(b.TargetLiberties(), 2);
  ASSERT_TRUE(b.Play(f.Cell(1, 0), kWhite));
  ASSERT_TRUE(b.Play(f.Cell(0, 1), kWhite));
  EXPECT_EQ(b.TargetLiberties(), 1);
  EXPECT_FALSE(b.Play(f.Cell(0, 0), kWhite));
  EXPECT_EQ(b.At(f.Cell(2, 0)), kBlack);
  // Black may fill White's last liberty: it captures, so it is no suicide.
  TMoveInfo info;
  ASSERT_TRUE(b.Play(f.Cell(0, 0), kBlack, &info));
  EXPECT_EQ(info.Captured, 3);
  EXPECT_TRUE(b.TargetGone());
}

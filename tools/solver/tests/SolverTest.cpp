// The search on shapes whose status every player learns.
#include "SolverTestUtil.h"

#include <gtest/gtest.h>

namespace {

struct TShape {
  const char* name;
  std::string_view diagram;
  std::uint8_t toMove;
  TOutcome outcome;
  int bestCol = -1;  // the one winning move, when the shape has one
  int bestRow = -1;
};

// Solve with each side as ko master; a shape without ko gives one answer.
TSolveResult SolveWithoutKo(TProblemFixture& f, std::uint8_t toMove) {
  TSolver solver(f.Area, 21);
  const TSolveResult a = solver.Solve(f.Board, toMove, f.Area.Attacker);
  const TSolveResult d = solver.Solve(f.Board, toMove, f.Area.Defender);
  EXPECT_EQ(a.Outcome, d.Outcome) << "the result hangs on a ko";
  return d;
}

constexpr std::string_view kStraightThree = R"(
  . . . O X .
  O O O O X .
  X X X X X .)";

constexpr std::string_view kBentThree = R"(
  . . O X .
  . O O X .
  O O X X .
  X X X . .)";

constexpr std::string_view kPyramidFour = R"(
  . . . O X .
  O . O O X .
  O O O X X .
  X X X X . .)";

constexpr std::string_view kBulkyFive = R"(
  . . . O X .
  . . O O X .
  O O O X X .
  X X X X . .)";

constexpr std::string_view kRabbitySix = R"(
  . . O O X .
  . . . O X .
  O . O O X .
  O O O X X .
  X X X X . .)";

}  // namespace

TEST(Solver, VitalPointsOfEyeShapes) {
  // White is the defender everywhere; whoever takes the vital point first decides.
  const TShape shapes[] = {
      {"straight three, black kills", kStraightThree, kBlack, TOutcome::AttackerWins, 1, 0},
      {"straight three, white lives", kStraightThree, kWhite, TOutcome::DefenderWins, 1, 0},
      {"bent three, black kills", kBentThree, kBlack, TOutcome::AttackerWins, 0, 0},
      {"bent three, white lives", kBentThree, kWhite, TOutcome::DefenderWins, 0, 0},
      {"pyramid four, black kills", kPyramidFour, kBlack, TOutcome::AttackerWins, 1, 0},
      {"pyramid four, white lives", kPyramidFour, kWhite, TOutcome::DefenderWins, 1, 0},
      {"bulky five, black kills", kBulkyFive, kBlack, TOutcome::AttackerWins, 1, 0},
      {"bulky five, white lives", kBulkyFive, kWhite, TOutcome::DefenderWins, 1, 0},
      {"rabbity six, black kills", kRabbitySix, kBlack, TOutcome::AttackerWins, 1, 1},
      {"rabbity six, white lives", kRabbitySix, kWhite, TOutcome::DefenderWins, 1, 1},
  };
  for (const TShape& s : shapes) {
    SCOPED_TRACE(s.name);
    TProblemFixture f(s.diagram, kBlack);
    ASSERT_TRUE(f.Ok) << f.Why;
    const TSolveResult r = SolveWithoutKo(f, s.toMove);
    EXPECT_EQ(r.Outcome, s.outcome);
    if (s.bestCol >= 0) {
      EXPECT_EQ(f.Name(r.Best), f.Name(f.Cell(s.bestCol, s.bestRow)));
    }
  }
}

TEST(Solver, RectangularSixInTheCornerLives) {
  // Outside liberties at (4,2) and along the bottom: Black cannot make a ko of it. The wall is
  // one string, so that no part of it can be taken from outside.
  TProblemFixture f(R"(
    . . . O X . .
    . . . O X X .
    O O O O . X .
    . . . . X X .
    X X X X X . .)", kBlack);
  ASSERT_TRUE(f.Ok) << f.Why;
  EXPECT_EQ(SolveWithoutKo(f, kBlack).Outcome, TOutcome::DefenderWins);
}

TEST(Solver, BentFourInTheCornerIsKo) {
  // Without outside liberties Black's 2-1 point makes a ko: the ko master wins.
  TProblemFixture f(R"(
    . . . O X .
    . O O O X .
    O O X X X .
    X X X . . .)", kBlack);
  ASSERT_TRUE(f.Ok) << f.Why;
  TSolver solver(f.Area, 18);
  const TSolveResult blackMaster = solver.Solve(f.Board, kBlack, kBlack);
  const TSolveResult whiteMaster = solver.Solve(f.Board, kBlack, kWhite);
  EXPECT_EQ(blackMaster.Outcome, TOutcome::AttackerWins);
  EXPECT_EQ(f.Name(blackMaster.Best), "1,0");
  EXPECT_EQ(whiteMaster.Outcome, TOutcome::DefenderWins);
}

namespace {

// White's cutting stone with two liberties; a ladder towards the corner.
constexpr std::string_view kLadder = R"(
  . . . . . . O
  . . . . . . O
  . . . . . . O
  . . . . . . O
  . . . O X . O
  . . X X . . O
  O O O O O O O)";

}  // namespace

TEST(Solver, Ladder) {
  TProblemFixture f(kLadder, kBlack, TGoal::Capture);
  ASSERT_TRUE(f.Ok) << f.Why;
  EXPECT_EQ(f.Area.Target.count(), 1u);
  const TSolveResult r = SolveWithoutKo(f, kBlack);
  EXPECT_EQ(r.Outcome, TOutcome::AttackerWins);
  EXPECT_EQ(f.Name(r.Best), "3,3");
  EXPECT_EQ(r.Distance, 11);  // six black moves to the capture on the edge

  // The atari from the other side drives White towards open space.
  TSolverBoard wrong = f.Board;
  ASSERT_TRUE(wrong.Play(f.Cell(2, 4), kBlack));
  TSolver solver(f.Area, 18);
  const TSolveResult escape = solver.Solve(wrong, kWhite, kBlack);
  EXPECT_EQ(escape.Outcome, TOutcome::DefenderWins);
  EXPECT_EQ(f.Name(escape.Best), "3,3");
}

TEST(Solver, LadderBreaker) {
  // A white stone on the ladder's path, joined to White's wall by a line of stones: the
  // running stones reach it at (2,3) and are safe. (A lone breaker in open space is safe too,
  // but proving that the attacker can never close the space again takes too long a search.)
  TFullBoard full;
  ASSERT_TRUE(ParseDiagram(kLadder, full));
  for (int col = 2; col < 6; ++col)
    full.Set(col, 2, kWhite);
  TArea area;
  std::string why;
  ASSERT_TRUE(BuildArea(full, kBlack, TGoal::Capture, area, why)) << why;
  EXPECT_EQ(area.Target.count(), 1u);
  const TSolverBoard board(area, full);
  TSolver solver(area, 18);
  EXPECT_EQ(solver.Solve(board, kBlack, kBlack).Outcome, TOutcome::DefenderWins);
  EXPECT_EQ(solver.Solve(board, kBlack, kWhite).Outcome, TOutcome::DefenderWins);
}

TEST(Solver, CapturingRaceOfThreeLiberties) {
  // Black's three stones against White's, three liberties each: the first to fill wins.
  const std::string_view race = R"(
    . X O . X
    . X O . X
    . X O . X
    O O X X X
    O O . . .)";
  const TShape rows[] = {
      {"black first", race, kBlack, TOutcome::AttackerWins},
      {"white first", race, kWhite, TOutcome::DefenderWins},
  };
  for (const TShape& s : rows) {
    SCOPED_TRACE(s.name);
    TProblemFixture f(s.diagram, kBlack, TGoal::Capture);
    ASSERT_TRUE(f.Ok) << f.Why;
    const TSolveResult r = SolveWithoutKo(f, s.toMove);
    EXPECT_EQ(r.Outcome, s.outcome);
    // Filling one's own liberties loses; each side fills from the outside.
    const int column = s.toMove == kBlack ? 3 : 0;
    EXPECT_EQ(f.Area.ColOf(r.Best), column);
  }
}

TEST(Solver, Snapback) {
  // White's four stones have two liberties in the corner. Black throws a stone in at the
  // 2-1 point; when White takes it, Black takes back all five.
  TProblemFixture f(R"(
    . . O X .
    O O O X .
    X X X X .)", kBlack, TGoal::Capture);
  ASSERT_TRUE(f.Ok) << f.Why;
  TSolverBoard b = f.Board;
  TMoveInfo info;
  ASSERT_TRUE(b.Play(f.Cell(1, 0), kBlack, &info));
  EXPECT_EQ(b.Liberties(f.Cell(1, 0)), 1);  // a stone thrown away
  TSolver solver(f.Area, 18);
  EXPECT_EQ(solver.Solve(b, kWhite, kWhite).Outcome, TOutcome::AttackerWins);
  ASSERT_TRUE(b.Play(f.Cell(0, 0), kWhite, &info));
  EXPECT_EQ(info.Captured, 1);
  EXPECT_FALSE(b.IsKoCapture(f.Cell(0, 0), info));  // the taker joins its string: no ko
  const TSolveResult back = solver.Solve(b, kBlack, kWhite);
  EXPECT_EQ(back.Outcome, TOutcome::AttackerWins);
  EXPECT_EQ(f.Name(back.Best), "1,0");
  ASSERT_TRUE(b.Play(back.Best, kBlack, &info));
  EXPECT_EQ(info.Captured, 5);
}

TEST(Solver, SekiInTheCornerHolds) {
  // White and Black's three inside stones share the last two liberties. Whoever fills one is
  // taken, and after taking the three stones White has a straight four and lives: both pass.
  TProblemFixture f(R"(
    . X X X . O X .
    O O O O O O X .
    X X X X X X X .)", kBlack);
  ASSERT_TRUE(f.Ok) << f.Why;
  EXPECT_EQ(SolveWithoutKo(f, kBlack).Outcome, TOutcome::DefenderWins);
  // With two inside stones White gets only a straight three after the capture and dies.
  TProblemFixture small(R"(
    . X X . O X .
    O O O O O X .
    X X X X X X .)", kBlack);
  ASSERT_TRUE(small.Ok) << small.Why;
  EXPECT_EQ(SolveWithoutKo(small, kBlack).Outcome, TOutcome::AttackerWins);
}

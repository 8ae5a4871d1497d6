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
  TSolver solver(f.Area, 18);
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

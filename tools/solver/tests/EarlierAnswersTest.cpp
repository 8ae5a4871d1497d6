// Positions of earlier built-in problems whose recorded answers were wrong, each result read
// from the board by hand. Points are named as in SGF, column letter first.
#include "SolverTestUtil.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

enum class TExpect : std::uint8_t { AttackerWins, DefenderWins, Ko };

struct TCase {
  const char* name;
  std::string_view diagram;
  int col0, row0;  // where the diagram's first point lies on the board
  std::uint8_t attacker;
  TGoal goal;
  const char* moves;  // played first, colours alternating
  std::uint8_t first;  // the colour of the first move, or to move when there is none
  TExpect expect;
};

int CellOf(const TProblemFixture& f, const std::string& point) {
  return f.Cell(point[0] - 'a', point[1] - 'a');
}

// A result that differs with the ko master hangs on a ko.
TExpect Solve(TProblemFixture& f, const TSolverBoard& board, std::uint8_t toMove) {
  TSolver solver(f.Area, 18);
  const TOutcome a = solver.Solve(board, toMove, f.Area.Attacker).Outcome;
  const TOutcome d = solver.Solve(board, toMove, f.Area.Defender).Outcome;
  EXPECT_NE(a, TOutcome::Unknown);
  EXPECT_NE(d, TOutcome::Unknown);
  if (a != d)
    return TExpect::Ko;
  return a == TOutcome::AttackerWins ? TExpect::AttackerWins : TExpect::DefenderWins;
}

// 死活提高 第10题: White to kill; Black gives up the corner stone and keeps two eyes.
constexpr std::string_view kSacrificeOnTheEdge = R"(
  . . . . . . . . .
  . . . . O O O . .
  O O O O O . O O .
  . X X X X X X O .
  X . X . . . X O .)";

// 死活提高 第9题: Black to kill; White's eyes at aa and ca stand whatever happens at fa.
constexpr std::string_view kTwoEyesInTheCorner = R"(
  . . . O . O X .
  O O O O O . X .
  X X X O O O X .
  . . X . X X X .
  . . X X X . . .
  . . . . . . . .)";

// 死活提高 第11题: White to kill; Black gives up af and makes eyes at aa and ac.
constexpr std::string_view kSacrificeOnTheSide = R"(
  . X O . . .
  . X O . . .
  . X O O O .
  X X X . O .
  . . X O O .
  X . X O . .
  O O O O . .
  . . . . . .)";

// 吃子练习 第17题: Black to capture inside a white wall.
constexpr std::string_view kKoInTheCorner = R"(
  . . . . .
  . O O O O
  . O . X .
  . O . X O
  . O X O .
  . O O . O)";

// 吃子练习 第47题: Black to capture the white stone at ar. In the problem the white string
// from bm to cp had one liberty outside, at bl; here the top row is a solid white wall and fr is
// white, so that no wall string can be taken from outside. The fight at the bottom is the
// problem's, with the same results.
constexpr std::string_view kSlowCapture = R"(
  . . . . . .
  O O O O O .
  O O . . O .
  . O X . X .
  X O O X X .
  . X X . X .
  O . O . O O
  . . . X O .)";

// 死活入门 第2题: White to kill a black group that has no room for two eyes.
constexpr std::string_view kDeadBeforeMoving = R"(
  . O X X . O O X O .
  . O . X X X X X O .
  . O O O O O O O O .
  . . . . . . . . . .)";

}  // namespace

TEST(EarlierAnswers, TheGroupsFateAndNotItsStonesDecides) {
  const TCase cases[] = {
      // The record's kill at ar took the corner stone and called the group dead.
      {"sacrifice on the edge: no kill at all", kSacrificeOnTheEdge, 0, 14, kWhite, TGoal::Kill, "", kWhite,
       TExpect::DefenderWins},
      {"sacrifice on the edge: es lives after ar", kSacrificeOnTheEdge, 0, 14, kWhite, TGoal::Kill, "ar es", kWhite,
       TExpect::DefenderWins},
      {"two eyes in the corner: ba lives after fb", kTwoEyesInTheCorner, 0, 0, kBlack, TGoal::Kill, "fb ba", kBlack,
       TExpect::DefenderWins},
      {"sacrifice on the side: ab lives after bf", kSacrificeOnTheSide, 0, 0, kWhite, TGoal::Kill, "bf ab", kWhite,
       TExpect::DefenderWins},
      // Black moving first cannot make a second eye, so the problem was settled before it began.
      {"dead before moving", kDeadBeforeMoving, 5, 0, kWhite, TGoal::Kill, "", kBlack, TExpect::AttackerWins},
      // A capture that White can take back at once was counted as final.
      {"ko in the corner: no capture at all", kKoInTheCorner, 14, 13, kBlack, TGoal::Capture, "", kBlack,
       TExpect::DefenderWins},
      {"ko in the corner: sp rs then sr is a ko", kKoInTheCorner, 14, 13, kBlack, TGoal::Capture, "sp rs", kBlack,
       TExpect::Ko},
      // A capture that takes longer is still a capture. But after aq White's best is dr, joining
      // cr to the wall: Black's br leaves ar one liberty, White's bs makes Black's capture at as
      // one that White retakes at ar, a ko. The same holds in the problem's own position.
      {"slow capture: aq br still captures", kSlowCapture, 0, 11, kBlack, TGoal::Capture, "aq br", kBlack,
       TExpect::AttackerWins},
      {"slow capture: aq dr is a ko", kSlowCapture, 0, 11, kBlack, TGoal::Capture, "aq", kBlack, TExpect::Ko},
      {"slow capture: br captures", kSlowCapture, 0, 11, kBlack, TGoal::Capture, "", kBlack, TExpect::AttackerWins},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TProblemFixture f(c.diagram, c.attacker, c.goal, c.col0, c.row0);
    ASSERT_TRUE(f.Ok) << f.Why;
    TSolverBoard board = f.Board;
    std::uint8_t toMove = c.first;
    std::istringstream moves(c.moves);
    for (std::string point; moves >> point; toMove = Opponent(toMove)) {
      ASSERT_TRUE(board.Play(CellOf(f, point), toMove)) << point;
    }
    EXPECT_EQ(Solve(f, board, toMove), c.expect);
  }
}

TEST(EarlierAnswers, AWallThatCanBeTakenFromOutsideIsRefused) {
  // 吃子练习 第22题: White's string on the left edge has one liberty outside, at ah. Black
  // takes it there and the black stones at ab and ac escape, which the area cannot show.
  TProblemFixture f(R"(
    . . . . X .
    X . X X X .
    X O O O O .
    O X X O O .
    O X O O O .
    O X O . X .
    O X O X X .
    . . . . . .)", kWhite, TGoal::Capture);
  EXPECT_FALSE(f.Ok);
  EXPECT_EQ(f.Why, "a wall string has too few liberties outside");
}

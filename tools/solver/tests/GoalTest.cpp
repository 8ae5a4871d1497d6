// What the stones alone decide: the terminal tests of a kill and of a capture.
#include "SolverTestUtil.h"

#include <gtest/gtest.h>

namespace {

struct TDecided {
  const char* name;
  std::string_view diagram;
  TOutcome outcome;
  int col = -1;  // a move played first, if any
  int row = -1;
  std::uint8_t colour = kBlack;
};

void ExpectDecided(const TDecided* rows, std::size_t count, TGoal goal) {
  for (std::size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(rows[i].name);
    TProblemFixture f(rows[i].diagram, kBlack, goal);
    ASSERT_TRUE(f.Ok) << f.Why;
    TSolverBoard b = f.Board;
    if (rows[i].col >= 0) {
      ASSERT_TRUE(b.Play(f.Cell(rows[i].col, rows[i].row), rows[i].colour));
    }
    EXPECT_EQ(DecidedOutcome(b), rows[i].outcome);
  }
}

}  // namespace

TEST(Goal, KillIsDecidedByLifeOrByAnAreaTheWallFills) {
  const TDecided rows[] = {
      {"two eyes", R"(
        . O . O X .
        O O O O X .
        X X X X X .)", TOutcome::DefenderWins},
      {"one eye of three points", R"(
        . . . O X .
        O O O O X .
        X X X X X .)", TOutcome::Unknown},
      {"a black stone in atari inside one of two eyes", R"(
        . X O . O X .
        O O O O O X .
        X X X X X X .)", TOutcome::DefenderWins},
      // Alive in fact, but the corner point is no liberty, so Benson's test cannot tell.
      {"rectangular six", R"(
        . . . O X .
        . . . O X .
        O O O O X .
        X X X X X .)", TOutcome::Unknown},
      // The lone white stone can be taken; the rest of the group has two eyes.
      {"a part of the group lives", R"(
        . O . O X O X .
        O O O O X . X .
        X X X X X X X .)", TOutcome::DefenderWins},
      {"every point touches the wall", R"(
        . O . . X .
        X X X X X .)", TOutcome::AttackerWins},
      {"nothing left, the taking stone joined to the wall", R"(
        O . X .
        X X X .)", TOutcome::AttackerWins, 1, 0},
      // White may still make eyes around the middle points.
      {"points away from the wall", R"(
        . O . . X .
        . . . . X .
        . . . . X .
        X X X X X .)", TOutcome::Unknown},
  };
  ExpectDecided(rows, std::size(rows), TGoal::Kill);
}

TEST(Goal, CaptureIsDecidedWhenTakenForGoodOrWhenTheTargetConnects) {
  const TDecided rows[] = {
      // White retakes at (1,0) at once.
      {"a capture that can be taken back is a ko", R"(
        . O X . O .
        O X . . O .
        O O O O O .)", TOutcome::Unknown, 0, 0},
      // The lost point retakes five: the capturing stones and the ones they joined. A capture
      // answered so is no capture, though no ko follows.
      {"a capture answered by a bigger one at once", R"(
        X . O . O
        X O X . O
        X X O X O
        O O O O O)", TOutcome::Unknown, 1, 0},
      {"a capture that stays", R"(
        . O O X . O
        . X X . . O
        O O O O O O)", TOutcome::AttackerWins, 0, 0},
      {"the target joined to its wall", R"(
        . X O . O .
        X X X X O .
        O O O O O .)", TOutcome::DefenderWins, 3, 0, kWhite},
      {"two ways to join the wall", R"(
        . X O . O .
        X X . X O .
        O O O O O .)", TOutcome::DefenderWins},
      {"one way to join the wall", R"(
        . X O . O .
        X X X X O .
        O O O O O .)", TOutcome::Unknown},
  };
  ExpectDecided(rows, std::size(rows), TGoal::Capture);
}

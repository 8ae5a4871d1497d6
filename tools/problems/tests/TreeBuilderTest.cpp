// The learner's tree of a candidate problem, and the candidates it turns down.
#include "Diagram.h"
#include "SgfWriter.h"
#include "TreeBuilder.h"
#include "Verifier.h"

#include <gtest/gtest.h>

namespace {

TFullBoard Board(std::string_view diagram) {
  TFullBoard board;
  EXPECT_TRUE(ParseDiagram(diagram, board));
  return board;
}

constexpr std::string_view kStraightThree = R"(
  . . . O X .
  O O O O X .
  X X X X X .)";

}  // namespace

TEST(TreeBuilder, StraightThreeToKill) {
  TBuildResult r;
  std::string why;
  ASSERT_TRUE(BuildTree(Board(kStraightThree), kBlack, TTask::Kill, TBuildOptions{}, r, why)) << why;
  const TProblem& p = r.Problem;
  EXPECT_EQ(p.Comment, "黑先杀");
  ASSERT_GE(p.Lines.size(), 2u);
  EXPECT_EQ(PosToStr(p.Lines[0].Move), "ba");  // the middle point, and nothing else, wins
  EXPECT_TRUE(p.Lines[0].Key);
  for (std::size_t i = 1; i < p.Lines.size(); ++i) {
    SCOPED_TRACE(PosToStr(p.Lines[i].Move));
    EXPECT_FALSE(p.Lines[i].Key);
    ASSERT_EQ(p.Lines[i].Children.size(), 1u);  // the refutation
    EXPECT_EQ(p.Lines[i].Children[0].Colour, kWhite);
  }
  const TVerifyReport check = VerifyProblem(WriteSgf(p));
  EXPECT_TRUE(check.Ok) << check.Error;
}

TEST(TreeBuilder, DefencesComeStrongestFirstAndEveryOneIsAnswered) {
  // A short ladder: after each atari White has one way to run, and the line goes on to the
  // end. (In a wider box the wrong first moves let White out into open space, and proving
  // that White then reaches its wall takes a very long search.)
  const TFullBoard board = Board(R"(
    . . . . . O
    . X . . . O
    . O . X X O
    . X . . . O
    O O O O O O)");
  TBuildResult r;
  std::string why;
  ASSERT_TRUE(BuildTree(board, kBlack, TTask::Capture, TBuildOptions{}, r, why)) << why;
  EXPECT_GE(r.MainLine.size(), 5u);
  EXPECT_EQ(r.MainLine.size() % 2, 1u);  // a correct line ends on the first player's move
  const TVerifyReport check = VerifyProblem(WriteSgf(r.Problem));
  EXPECT_TRUE(check.Ok) << check.Error;
}

TEST(TreeBuilder, TurnsDownCandidates) {
  struct Row {
    const char* name;
    std::string_view diagram;
    TTask task;
    std::string_view why;
  };
  const Row rows[] = {
      // Black fills any of White's three liberties first and wins the race.
      {"a race with three equal ways", R"(
        . X O . X
        . X O . X
        . X O . X
        O O X X X
        O O . . .)", TTask::Capture, "more than one first move wins"},
      {"a ko", R"(
        . . . O X .
        . O O O X .
        O O X X X .
        X X X . . .)", TTask::Kill, "ko"},
      // White has one eye of two points and dies even moving first: tenuki also kills.
      {"dead before the first move", R"(
        . . O X .
        O O O X .
        X X X X .)", TTask::Kill, "decided before the first move"},
      {"already alive", R"(
        . O . O X .
        O O O O X .
        X X X X X .)", TTask::Kill, "cannot win"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TBuildResult r;
    std::string why;
    EXPECT_FALSE(BuildTree(Board(row.diagram), kBlack, row.task, TBuildOptions{}, r, why));
    EXPECT_NE(why.find(row.why), std::string::npos) << why;
  }
}

// The independent check of finished problem records.
#include "Verifier.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// White's straight three on the upper edge: Black kills at the middle point.
constexpr std::string_view kHead = R"((;GM[1]FF[4]CA[UTF-8]SZ[19]
AB[ea][eb][ac][bc][cc][dc][ec]
AW[da][ab][bb][cb][db]
)";

std::string Record(std::string_view comment, std::string_view lines) {
  return std::string(kHead) + "C[" + std::string(comment) + "]\n" + std::string(lines) + ")";
}

constexpr std::string_view kGoodLines = "(;B[ba]KEY[])(;B[aa];W[ba])(;B[ca];W[ba])";

}  // namespace

TEST(Verifier, AcceptsAProvedProblem) {
  const TVerifyReport r = VerifyProblem(Record("黑先杀", kGoodLines));
  EXPECT_TRUE(r.Ok) << r.Error;
  EXPECT_NE(r.Summary.find("1 correct lines, 2 wrong first moves"), std::string::npos) << r.Summary;
}

TEST(Verifier, FindsFaults) {
  struct Row {
    const char* name;
    std::string_view comment;
    std::string_view lines;
    std::string_view error;  // a part of the message
  };
  const Row rows[] = {
      {"winning move left out", "黑先杀", "(;B[aa];W[ba])(;B[ca];W[ba])", "the move ba also wins but is not in the record"},
      {"winning move without KEY", "黑先杀", "(;B[ba])(;B[aa];W[ba])", "the winning move ba is marked wrong"},
      {"wrong move marked correct", "黑先杀", "(;B[ba]KEY[])(;B[aa]KEY[])", "aa is marked correct"},
      {"refutation that fails", "黑先杀", "(;B[ba]KEY[])(;B[ca];W[aa])", "the reply aa to a wrong move is no refutation"},
      {"wrong move without refutation", "黑先杀", "(;B[ba]KEY[])(;B[aa])", "aa has no refutation"},
      {"the same move twice at a fork", "黑先杀", "(;B[ba]KEY[])(;B[aa];W[ba])(;B[aa];W[ca])",
       "alternatives begin with the same move"},
      {"two black moves in a row", "黑先杀", "(;B[ba];B[aa]KEY[])", "does not alternate"},
      {"move outside the area", "黑先杀", "(;B[ba]KEY[])(;B[ss];W[ba])", "outside the problem's region"},
      {"the wrong side to play", "白先活", kGoodLines, "not the first player's"},
      {"no instruction", "黑先", kGoodLines, "is no instruction"},
      {"KEY in the middle of a line", "黑先杀", "(;B[ba]KEY[];W[aa];B[ca])", "KEY stands on a node"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const TVerifyReport report = VerifyProblem(Record(r.comment, r.lines));
    EXPECT_FALSE(report.Ok);
    EXPECT_NE(report.Error.find(r.error), std::string::npos) << report.Error;
  }
}

TEST(Verifier, RejectsKo) {
  // Bent four in the corner: Black's 2-1 point makes a ko, which no built-in problem may hold.
  const TVerifyReport r = VerifyProblem(R"((;SZ[19]
AB[ea][eb][cc][dc][ec][ad][bd][cd]
AW[da][bb][cb][db][ac][bc]
C[黑先杀]
(;B[ba]KEY[])(;B[aa];W[ba])))");
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Error.find("leads to a ko"), std::string::npos) << r.Error;
}

TEST(Verifier, PointMarking) {
  // One white stone with three liberties and a black stone on its right.
  const std::string head = "(;SZ[19]MTP[]AB[cb]AW[bb]C[标出白棋的气]\n;TR";
  struct Row {
    const char* answer;
    bool ok;
  };
  const Row rows[] = {
      {"[ba][ab][bc]", true},
      {"[ba][ab]", false},
      {"[ba][ab][bc][cc]", false},
      {"[ba][ab][bc][ba]", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.answer);
    const TVerifyReport report = VerifyProblem(head + r.answer + ")");
    EXPECT_EQ(report.Ok, r.ok) << report.Error;
  }
  // White's corner stone and the stone at dd are in atari.
  const TVerifyReport captures =
      VerifyProblem("(;SZ[19]MTP[]AB[ba][cd][ed][dc]AW[aa][dd]C[标出黑棋能提子的点]\n;TR[ab][de])");
  EXPECT_TRUE(captures.Ok) << captures.Error;
}

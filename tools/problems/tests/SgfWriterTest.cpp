// The SGF text of a problem: what the trainer reads back, in a layout people can review.
#include "GoKernel.h"
#include "GoTreeCheck.h"
#include "SgfWriter.h"

#include <gtest/gtest.h>

namespace {

// Builds one tree node from an SGF point name such as "cc", a colour, and whether the move ends a
// correct line.
TMoveNode Move(std::string_view point, std::uint8_t colour, bool key = false) {
  TMoveNode n;
  n.Move = StrToPos(point);
  n.Colour = colour;
  n.Key = key;
  return n;
}

// One correct first move is answered by two defences, each ending in a key move, and one wrong
// first move has a refutation. The comment holds ']' and '\', so the writer's escaping shows in
// both tests that use this problem.
TProblem TwoDefences() {
  TProblem p;
  p.Board.Set(1, 0, kWhite);
  p.Board.Set(0, 1, kBlack);
  p.Board.Set(2, 1, kBlack);
  p.Comment = "黑先吃白] \\";
  TMoveNode first = Move("cc", kBlack);
  TMoveNode a = Move("dd", kWhite);
  a.Children.push_back(Move("ee", kBlack, true));
  TMoveNode b = Move("ff", kWhite);
  b.Children.push_back(Move("gg", kBlack, true));
  first.Children = {a, b};
  TMoveNode wrong = Move("aa", kBlack);
  wrong.Children.push_back(Move("cc", kWhite));
  p.Lines = {first, wrong};
  return p;
}

}  // namespace

TEST(SgfWriter, EscapesValues) {
  // ']' and '\' each gain a backslash, while other text, including multi-byte UTF-8, passes
  // unchanged.
  EXPECT_EQ(EscapeValue(R"(a]b\c)"), R"(a\]b\\c)");
  EXPECT_EQ(EscapeValue("黑先活"), "黑先活");
}

// The root's properties come one group per line, and each variation opens with '(' on a new line,
// one space deeper per level. Set takes column then row: Set(1, 0, kWhite) is written AW[ba], and
// Set(2, 1, kBlack) becomes cb.
TEST(SgfWriter, OneNodePerLineAndIndentedVariations) {
  EXPECT_EQ(WriteSgf(TwoDefences()), R"((;GM[1]FF[4]CA[UTF-8]AP[Tovik]SZ[19]
AB[ab][cb]
AW[ba]
C[黑先吃白\] \\]
(;B[cc]
 (;W[dd]
  ;B[ee]KEY[])
 (;W[ff]
  ;B[gg]KEY[]))
(;B[aa]
 ;W[cc])
)
)");
}

TEST(SgfWriter, TheTrainerReadsItBack) {
  TGoKernel kernel;
  TMemoryStream stream(WriteSgf(TwoDefences()));
  kernel.LoadFromStream(stream);
  EXPECT_EQ(CheckKernelTree(kernel), "");
  EXPECT_EQ(GetPropText(kernel.Root, "C"), "黑先吃白] \\");
  EXPECT_EQ(kernel.FirstPlayer(), kBlack);
  // The written tree puts the setup stones and the instruction in the root, so the trainer must
  // start there.
  EXPECT_EQ(kernel.FindStartNode(), kernel.Root);
  // Follow the second defence to its correct end.
  ASSERT_TRUE(kernel.FollowMove(StrToPos("cc")));
  ASSERT_TRUE(kernel.FollowMove(StrToPos("ff")));
  ASSERT_TRUE(kernel.FollowMove(StrToPos("gg")));
  // FollowMove steps from Current to the child playing that point, so Current is now the last node
  // of the second defence. The KEY mark must survive the round trip there.
  EXPECT_NE(FindProp(kernel.Current, {"KEY"}), nullptr);
}

// A marking problem puts MTP[] in the root and its answer points as TR on one following node, in
// the given order rather than sorted.
TEST(SgfWriter, PointMarkingProblem) {
  TProblem p;
  p.Board.Set(1, 1, kWhite);
  p.Comment = "标出白棋的气";
  p.Marking = true;
  p.Answer = {StrToPos("ba"), StrToPos("ab")};
  EXPECT_EQ(WriteSgf(p), "(;GM[1]FF[4]CA[UTF-8]AP[Tovik]SZ[19]\nMTP[]\nAW[bb]\nC[标出白棋的气]\n;TR[ba][ab]\n)\n");
}

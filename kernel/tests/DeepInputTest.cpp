// Records far deeper or longer than any real one must load, navigate and free without deep
// recursion: outside text can nest variations a hundred thousand levels deep.
#include "TestUtil.h"

#include <gtest/gtest.h>

namespace {

// Builds one line of `moves` nodes after a root holding SZ[19]. Black plays on even indices and
// White on odd. Points come from a linear congruential sequence seeded at 12345, so every run
// produces the same text.
std::string LongGame(int moves) {
  std::string sgf = "(;SZ[19]";
  // Each move takes six bytes, as in ";B[xy]". The extra 16 cover the leading "(;SZ[19]" and the
  // closing parenthesis.
  sgf.reserve(static_cast<std::size_t>(moves) * 6 + 16);
  unsigned x = 12345;
  for (int i = 0; i < moves; ++i) {
    // Unsigned arithmetic wraps modulo 2^32. Column and row read different bit windows of the same
    // state, and each is reduced modulo 19 to a letter from 'a' to 's'.
    x = x * 1103515245u + 12345u;
    const char c = static_cast<char>('a' + (x >> 16) % 19);
    const char r = static_cast<char>('a' + (x >> 8) % 19);
    sgf += i % 2 == 0 ? ";B[" : ";W[";
    sgf += c;
    sgf += r;
    sgf += ']';
  }
  return sgf + ")";
}

}  // namespace

TEST(DeepInput, HundredThousandOpenParenthesesLoadNavigateAndFree) {
  TGoKernel k;
  // The text is 100,000 '(' with no node and no ')'. It must still load into a tree that
  // CheckKernelTree accepts, which the size check below counts as one level per parenthesis.
  Load(k, std::string(100000, '('));
  ASSERT_EQ(CheckKernelTree(k), "");
  EXPECT_TRUE(k.GoToTail());
  TGoNode* deepest = k.Current;
  EXPECT_EQ(k.Current->Next, nullptr);
  EXPECT_TRUE(k.GoToPrev());
  EXPECT_TRUE(k.GoToHead());
  EXPECT_EQ(k.Current, k.Root);
  // Every walk of the tree copes with the depth.
  bool open = false;
  EXPECT_EQ(k.CountKeyLeaves(k.Root, open), 0);
  TGoPos topLeft = 0;
  TGoPos bottomRight = 0;
  k.GetUsedArea(topLeft, bottomRight);
  EXPECT_EQ(bottomRight, MakePos(18, 18));
  EXPECT_EQ(k.FirstPlayer(), kEmpty);
  k.MergeBranches();
  EXPECT_EQ(CheckKernelTree(k), "");
  // "(" ")", one ";" per level, "()" per nested level, and the SZ[19] given to the root.
  EXPECT_EQ(TreeToSgf(k.Root).size(), 2u + 100000u + 2u * 99999u + 6u);
  k.Current = deepest;
  EXPECT_TRUE(k.DeleteBranch(deepest));
  EXPECT_EQ(CheckKernelTree(k), "");
}

TEST(DeepInput, NestedVariationsWithMovesAndKey) {
  // (;B[aa](;W[ba](;B[ca](... ;KEY[]) ... ) ) 100,000 levels, each level a real variation.
  const int depth = 100000;
  std::string sgf = "(;AB[ss]";
  for (int i = 0; i < depth; ++i) {
    sgf += i % 2 == 0 ? "(;B[" : "(;W[";
    sgf += static_cast<char>('a' + i % 19);
    sgf += static_cast<char>('a' + (i / 19) % 19);
    sgf += ']';
  }
  sgf += "KEY[]";
  sgf += std::string(static_cast<std::size_t>(depth), ')');
  sgf += ")";
  TGoKernel k;
  Load(k, sgf);
  ASSERT_EQ(CheckKernelTree(k), "");
  EXPECT_EQ(k.FirstColour, kBlack);
  bool open = false;
  EXPECT_EQ(k.CountKeyLeaves(k.Root, open), 1);
  EXPECT_FALSE(open);
  EXPECT_TRUE(k.GoToTail());
  EXPECT_NE(FindProp(k.Current, {"KEY"}), nullptr);
  EXPECT_TRUE(k.GoToParent());
  EXPECT_TRUE(k.GoToPrev());
  k.MergeBranches();
  k.Current = k.Root;
  k.RebuildPosition(k.Current);
  EXPECT_EQ(CheckKernelTree(k), "");
  EXPECT_EQ(TreeToSgf(k.Root).substr(0, 8), "(;AB[ss]");
}

TEST(DeepInput, MillionMoveChainLoadsNavigatesAndFrees) {
  TGoKernel k;
  Load(k, LongGame(1000000));
  ASSERT_EQ(k.Size, 19);
  EXPECT_TRUE(k.GoToTail());
  // At the tail, MoveNo is one more than the number of moves in the text. Stepping back once gives
  // exactly the move count.
  EXPECT_EQ(k.MoveNo, 1000001);
  EXPECT_TRUE(k.GoToPrev());
  EXPECT_EQ(k.MoveNo, 1000000);
  TGoPos topLeft = 0;
  TGoPos bottomRight = 0;
  k.GetUsedArea(topLeft, bottomRight);
  EXPECT_EQ(topLeft, MakePos(0, 0));
  bool open = false;
  EXPECT_EQ(k.CountKeyLeaves(k.Root, open), 0);
  k.MergeBranches();
  EXPECT_TRUE(k.GoToHead());
  EXPECT_EQ(k.Current, k.Root);
  EXPECT_TRUE(k.GoToNext(1000000));
  EXPECT_EQ(k.Current->Next, nullptr);
  // Loading a new record frees the old one.
  Load(k, "(;SZ[9])");
  EXPECT_EQ(k.Size, 9);
  EXPECT_EQ(CheckKernelTree(k), "");
}

TEST(DeepInput, StudyAtTheEndOfALongChainAndReturn) {
  TGoKernel k;
  Load(k, LongGame(200000));
  ASSERT_TRUE(k.GoToTail());
  TGoNode* end = k.Current;
  k.SetStudy(true);
  int played = 0;
  // Scans the points row by row, at most all 361 of them, until five moves are accepted. A point
  // the long game already occupies makes PlayMove return false and is skipped.
  for (int p = 0; p < 361 && played < 5; ++p)
    played += k.PlayMove(MakePos(p % 19, p / 19)) ? 1 : 0;
  EXPECT_EQ(played, 5);
  EXPECT_TRUE(k.GoToHead());
  k.SetStudy(false);
  // Leaving study mode brings Current back to the node where study began. None of the five study
  // moves stays after it.
  EXPECT_EQ(k.Current, end);
  EXPECT_EQ(k.Current->Next, nullptr);
  EXPECT_EQ(CheckKernelTree(k), "");
}

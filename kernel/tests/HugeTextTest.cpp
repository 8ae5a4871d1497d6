// Texts of a few megabytes in the shapes that make work grow faster than the text: each is read,
// replayed, merged and walked. They are large enough that a step quadratic in the text takes
// minutes, which the time-out of these tests (set in CMakeLists.txt) turns into a failure.
#include "TestCheck.h"

#include <gtest/gtest.h>

namespace {

// The point of index i, cycling over the whole 19x19 board.
std::string Point(int i) {
  return PosToStr(MakePos(i % 19, i / 19 % 19));
}

struct THugeText {
  std::string Text;
  std::string Read;    // the tree as read, as compact SGF
  std::string Merged;  // the tree after OpenProblem
};

struct THugeShape {
  const char* Name;
  THugeText (*Make)();
};

THugeText LongValueList() {
  std::string sgf = "(;SZ[19]AB";
  for (int i = 0; i < 400000; ++i)
    sgf += "[" + Point(i) + "]";
  sgf += ")";
  return {sgf, sgf, sgf};
}

THugeText OnePropertyRepeated() {
  std::string text = "(;SZ[19]";
  std::string tree = "(;SZ[19]C";
  for (int i = 0; i < 400000; ++i) {
    text += "C[a]";
    tree += "[a]";
  }
  return {text + ")", tree + ")", tree + ")"};
}

THugeText ManyProperties() {
  std::string sgf = "(;SZ[19]";
  for (int i = 0; i < 300000; ++i) {
    std::string name;
    for (int n = i, k = 0; k < 4; ++k, n /= 26)
      name += static_cast<char>('A' + n % 26);
    sgf += name + "[]";
  }
  sgf += ")";
  return {sgf, sgf, sgf};
}

// 300,000 lines on 300 first moves: merging leaves one line per move, each forking into the
// 1,000 answers its duplicates brought, which are all W[ss] and merge in turn.
THugeText ManySiblings() {
  constexpr int kLines = 300000;
  constexpr int kMoves = 300;
  std::string text = "(;SZ[19]";
  for (int i = 0; i < kLines; ++i)
    text += "(;B[" + Point(i % kMoves) + "];W[ss])";
  text += ")";
  std::string merged = "(;SZ[19]";
  for (int m = 0; m < kMoves; ++m)
    merged += "(;B[" + Point(m) + "];W[ss])";
  merged += ")";
  return {text, text, merged};
}

// 200,000 levels, each a real variation followed by a sibling that repeats its first move:
// merging folds every level into the one above, which leaves a single line.
THugeText DeepNesting() {
  constexpr int kDepth = 200000;
  auto move = [](int i) { return std::string(i % 2 == 0 ? "B[" : "W[") + Point(i) + "]"; };
  std::string text = "(;SZ[19]";
  std::string merged = "(;SZ[19](";
  for (int i = 0; i < kDepth; ++i) {
    text += "(;" + move(i);
    merged += ";" + move(i);
  }
  text += "KEY[])";
  merged += "KEY[]))";
  for (int i = kDepth - 2; i >= 0; --i)
    text += "(;" + move(i + 1) + "))";
  text += ")";
  return {text, text, merged};
}

// 16 MB of text in one value, with an escaped bracket every hundred bytes.
THugeText HugeComment() {
  std::string escaped;
  for (int i = 0; i < 160000; ++i)
    escaped += "a comment that runs on and on " + std::to_string(i) + " \\]" + std::string(60, 'z');
  const std::string sgf = "(;SZ[19]C[" + escaped + "];B[aa])";
  return {sgf, sgf, sgf};
}

const THugeShape kShapes[] = {
    {"LongValueList", LongValueList},   {"OnePropertyRepeated", OnePropertyRepeated},
    {"ManyProperties", ManyProperties}, {"ManySiblings", ManySiblings},
    {"DeepNesting", DeepNesting},       {"HugeComment", HugeComment},
};

// Names the row in test names and failures.
void PrintTo(const THugeShape& shape, std::ostream* out) {
  *out << shape.Name;
}

class HugeText : public ::testing::TestWithParam<THugeShape> {};

}  // namespace

TEST_P(HugeText, ReadsReplaysAndMergesInTime) {
  const THugeText t = GetParam().Make();
  TGoKernel k;
  Load(k, t.Text);
  ASSERT_EQ(k.LoadRefusal, "");
  ASSERT_TREE_OK(k);
  EXPECT_EQ(Tree(k), t.Read);

  TGoNode* start = k.OpenProblem();
  EXPECT_TREE_OK(k);
  EXPECT_EQ(Tree(k), t.Merged);
  EXPECT_EQ(start, k.FindStartNode());
  bool open = false;
  k.CountKeyLeaves(k.Root, open);
  TGoPos topLeft = 0;
  TGoPos bottomRight = 0;
  k.GetUsedArea(topLeft, bottomRight);

  // To the last node in document order in one call, and to the end of the main line.
  k.GoToHead();
  k.GoToNext(1 << 30);
  EXPECT_EQ(NextNode(k.Current), nullptr);
  EXPECT_SHOWS_CURRENT(k);
  k.GoToHead();
  k.GoToTail();
  EXPECT_EQ(k.Current->Next, nullptr);
  EXPECT_SHOWS_CURRENT(k);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HugeText, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.Name); });

// A setup list replays point by point: 400,000 values over every point leave a black board.
TEST(HugeTextPosition, LongSetupListFillsTheBoard) {
  TGoKernel k;
  Load(k, LongValueList().Text);
  std::string full;
  for (int row = 0; row < 19; ++row)
    full += std::string(19, 'X') + "\n";
  EXPECT_EQ(Diagram(k), full);
}

// Replay (numbering, MN, branch numbering, markup, labels, root marks) and navigation.
#include "TestCheck.h"

#include <gtest/gtest.h>

#include <functional>


// Move numbers along a line, with MN restarts; the numbers shown at the last node.
TEST(Replay, NumbersAndMN) {
  struct Row {
    const char* name;
    const char* sgf;
    const char* numbers;
    int moveNo;
  };
  const Row rows[] = {
      {"moves count from 1, setup has no number", "(;SZ[5]AB[ee];B[aa];W[bb];AW[dd];B[cc])", "aa=1 bb=2 cc=3", 4},
      {"MN after the move: that move gets n, earlier ones lose theirs",
       "(;SZ[5];B[aa];W[bb];B[cc]MN[10];W[dd])", "cc=10 dd=11", 12},
      {"the Part's example", "(;SZ[5];B[aa]MN[10];W[bb])", "aa=10 bb=11", 12},
      {"MN before the move: applied in property order, the move gets n + 1",
       "(;SZ[5];B[aa];MN[10]B[cc])", "cc=11", 12},
      {"MN on a node without a move", "(;SZ[5];B[aa];AB[cc]MN[5];W[bb])", "bb=6", 7},
      {"MN on the root", "(;SZ[5]MN[4];B[aa])", "aa=5", 6},
      {"MN with blanks and a sign", "(;SZ[5];B[aa]MN[ +7 ];W[bb])", "aa=7 bb=8", 9},
      {"only the first value of MN counts", "(;SZ[5];B[aa]MN[3][9];W[bb])", "aa=3 bb=4", 5},
      {"MN that is not a number is ignored", "(;SZ[5];B[aa]MN[x];W[bb])", "aa=1 bb=2", 3},
      {"an empty MN is ignored", "(;SZ[5];B[aa]MN[];W[bb])", "aa=1 bb=2", 3},
      {"a decimal fraction is ignored", "(;SZ[5];B[aa]MN[1.5];W[bb])", "aa=1 bb=2", 3},
      {"a number past 32 bits is ignored", "(;SZ[5];B[aa]MN[99999999999];W[bb])", "aa=1 bb=2", 3},
      {"trailing text is ignored", "(;SZ[5];B[aa]MN[10x];W[bb])", "aa=1 bb=2", 3},
      {"a restart on a pass numbers nothing", "(;SZ[5];B[aa];W[]MN[20];B[bb])", "bb=21", 22},
      {"a pass counts a number", "(;SZ[5];B[];W[aa])", "aa=2", 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    k.GoToTail();
    EXPECT_EQ(Numbers(k), r.numbers);
    EXPECT_EQ(k.MoveNo, r.moveNo);
  }
}

TEST(Replay, LargestMNDoesNotFail) {
  TGoKernel k;
  Load(k, "(;SZ[5];B[aa]MN[2147483647];W[bb];B[cc])");
  k.GoToTail();
  EXPECT_EQ(k.GetCell(0, 0).Number, 2147483647);
  EXPECT_EQ(k.GetCell(2, 2).Colour, kBlack);
}

TEST(Replay, PassFlipsTheTurnWithoutAStone) {
  TGoKernel k;
  Load(k, "(;SZ[5];B[];W[aa])");
  const std::string empty = Diagram(k);
  ASSERT_TRUE(k.GoToNext(1));
  EXPECT_EQ(Diagram(k), empty);
  EXPECT_EQ(k.ToPlay, kWhite);
  EXPECT_EQ(k.MoveNo, 2);
  ASSERT_TRUE(k.GoToNext(1));
  EXPECT_EQ(Numbers(k), "aa=2");
}

TEST(Replay, BranchNumbers) {
  const char* sgf = "(;SZ[9];B[aa];W[bb](;B[cc];W[dd])(;B[ee];W[ff])(;B[ab];W[ac](;B[ad])(;B[ae])))";
  struct Row {
    bool setting;
    int node;  // document order
    const char* numbers;
  };
  const Row rows[] = {
      {false, 4, "aa=1 bb=2 cc=3 dd=4"},
      {false, 6, "aa=1 bb=2 ee=3 ff=4"},
      {false, 8, "aa=1 ab=3 bb=2 ac=4"},
      {true, 4, "aa=1 bb=2 cc=3 dd=4"},  // the first alternative goes on counting
      {true, 6, "ee=1 ff=2"},            // every other one starts again at 1
      {true, 8, "ab=1 ac=2"},
      {true, 9, "ab=1 ac=2 ad=3"},  // the first alternative of a nested fork goes on
      {true, 10, "ae=1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "setting " << r.setting << ", node " << r.node);
    TGoKernel k;
    k.BranchNumbers = r.setting;
    Load(k, sgf);
    ShowNode(k, r.node);
    EXPECT_EQ(Numbers(k), r.numbers);
  }
}

// Only the node shown lays its markup; the label text drives the next label.
TEST(Replay, MarkupAndNextLabel) {
  struct Row {
    const char* name;
    const char* root;  // properties of the root of a 5 x 5 record
    const char* marks;
    const char* nextLabel;
  };
  const Row rows[] = {
      {"every kind", "MA[aa]CR[ba]SQ[ca]TR[da]LB[ea:Z]", "aa=MA ba=CR ca=SQ da=TR ea=LB:Z", "["},
      {"two labels", "LB[aa:A][bb:B]", "aa=LB:A bb=LB:B", "C"},
      {"a digit", "LB[aa:3]", "aa=LB:3", "4"},
      {"the last label applied counts", "LB[aa:C][bb:A]", "aa=LB:C bb=LB:A", "B"},
      {"a longer text: its first character counts", "LB[aa:AB]", "aa=LB:AB", "B"},
      {"the third character is not looked at", "LB[aaxQ]", "aa=LB:Q", "R"},
      {"a label without text leaves the next label", "LB[aa:]", "aa=LB:", "A"},
      {"a label of a point alone leaves the next label", "LB[aa]", "aa=LB:", "A"},
      {"a short label after a full one", "LB[aa:A][bb:]", "aa=LB:A bb=LB:", "B"},
      {"marks off the board are ignored", "LB[zz:Q]TR[ff][]", "", "A"},
      {"a later mark of the same point wins", "TR[aa]CR[aa]", "aa=CR", "A"},
      {"marks on stones and on empty points", "AB[aa]TR[aa][bb]", "aa=TR bb=TR", "A"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, std::string("(;SZ[5]") + r.root + ";B[ee])");
    EXPECT_EQ(Marks(k), r.marks);
    EXPECT_EQ(k.NextLabel, r.nextLabel);
  }
}

TEST(Replay, MarkupBelongsToTheShownNodeOnly) {
  TGoKernel k;
  Load(k, "(;SZ[5]AB[aa]AW[ba]LB[cd:A];B[dd]TR[ee];W[ac])");
  EXPECT_EQ(Marks(k), "cd=LB:A");
  EXPECT_EQ(k.NextLabel, "B");
  ASSERT_TRUE(k.GoToNext(1));
  EXPECT_EQ(Marks(k), "ee=TR");
  EXPECT_EQ(k.NextLabel, "A");
  // The label text stays in Labels, but the point shows no label.
  EXPECT_EQ(k.GetLabel(2, 3), "A");
  ASSERT_TRUE(k.GoToNext(1));
  EXPECT_EQ(Marks(k), "");
  EXPECT_EQ(Diagram(k), Squeeze(R"(
      XO...
      .....
      O....
      ...X.
      .....)") + "\n");
  k.LabelStart = "1";
  k.RebuildPosition(k.Current);
  EXPECT_EQ(k.NextLabel, "1");
}

TEST(Replay, RootMarksWithSRM) {
  const char* sgf = "(;SZ[5]SRM[]AB[aa]AW[ba]TR[aa][cc]LB[ba:Q];CR[aa][dd];B[cc];W[ee])";
  TGoKernel k;
  Load(k, sgf);
  EXPECT_EQ(Marks(k), "aa=TR ba=LB:Q cc=TR");
  EXPECT_EQ(k.NextLabel, "R");
  // Next node: its own circle on the stone aa gives way to the root's triangle; the circle on
  // the empty dd stays; the root's triangle on the empty cc is not shown; the root's label on
  // the stone ba keeps the text laid when the root was shown. The next label is not touched.
  ASSERT_TRUE(k.GoToNext(1));
  EXPECT_EQ(Marks(k), "aa=TR ba=LB:Q dd=CR");
  EXPECT_EQ(k.NextLabel, "A");
  // Once a move puts a stone on cc, the root's triangle shows there.
  ASSERT_TRUE(k.GoToNext(1));
  EXPECT_EQ(Marks(k), "aa=TR ba=LB:Q cc=TR");
  // In study mode root marks are not shown.
  k.SetStudy(true);
  EXPECT_EQ(Marks(k), "");
  ASSERT_TRUE(k.PlayMove(P("ee")));
  EXPECT_EQ(Marks(k), "");
  k.SetStudy(false);
  EXPECT_EQ(Marks(k), "aa=TR ba=LB:Q cc=TR");
  EXPECT_TREE_OK(k);
  EXPECT_EQ(Tree(k), "(;SZ[5]SRM[]AB[aa]AW[ba]TR[aa][cc]LB[ba:Q];CR[aa][dd];B[cc];W[ee])");

  // Without SRM the same record shows no root marks after the root.
  TGoKernel plain;
  Load(plain, "(;SZ[5]AB[aa]AW[ba]TR[aa][cc]LB[ba:Q];CR[aa][dd];B[cc])");
  plain.GoToTail();
  EXPECT_EQ(Marks(plain), "");
}

// Replay follows the path to the node only: stones of other alternatives are not placed.
TEST(Replay, OnlyThePathIsReplayed) {
  TGoKernel k;
  Load(k, "(;SZ[5]AB[ee];B[aa](;W[bb];B[cc])(;W[dd](;B[ab])(;B[ac])))");
  ShowNode(k, 6);  // B[ac]
  EXPECT_EQ(Diagram(k), Squeeze(R"(
      X....
      .....
      X....
      ...O.
      ....X)") + "\n");
  EXPECT_EQ(Numbers(k), "aa=1 ac=3 dd=2");
  EXPECT_EQ(k.ToPlay, kWhite);
}

TEST(Replay, RebuildingTwiceGivesTheSamePosition) {
  TGoKernel k;
  Load(k, "(;SZ[5]AB[ee]LB[aa:A];B[aa]MN[5];W[bb]TR[aa]LB[cc:X])");
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    ShowNode(k, n);
    const std::string once = Shown(k);
    k.RebuildPosition(k.Current);
    EXPECT_EQ(Shown(k), once);
  }
}

// Every navigation operation from a set of start nodes: its answer, where it lands, and that
// the position shown is that of the landing node.
TEST(Navigation, Operations) {
  // Nodes in document order: 0 root, 1 aa, 2 bb, 3 cc, 4 dd, 5 ee, 6 ff, 7 ab, 8 ac, 9 ad.
  const char* sgf = "(;SZ[9];B[aa];W[bb](;B[cc];W[dd])(;B[ee];W[ff](;B[ab])(;B[ac]))(;B[ad]))";
  using Op = std::function<bool(TGoKernel&)>;
  const Op head = [](TGoKernel& k) { return k.GoToHead(); };
  const Op prev = [](TGoKernel& k) { return k.GoToPrev(); };
  const Op next = [](TGoKernel& k) { return k.GoToNext(1); };
  const Op tail = [](TGoKernel& k) { return k.GoToTail(); };
  const Op parent = [](TGoKernel& k) { return k.GoToParent(); };
  const Op prevBranch = [](TGoKernel& k) { return k.GoToPrevBranch(); };
  const Op nextBranch = [](TGoKernel& k) { return k.GoToNextBranch(); };
  auto nextBy = [](int count) { return Op([count](TGoKernel& k) { return k.GoToNext(count); }); };
  struct Row {
    const char* name;
    const Op& op;
    int from;
    bool moved;
    int to;
  };
  const Op next0 = nextBy(0), nextMinus = nextBy(-1), next3 = nextBy(3), next100 = nextBy(100);
  const Row rows[] = {
      {"head at the root", head, 0, false, 0},
      {"head", head, 4, true, 0},
      {"prev at the root", prev, 0, false, 0},
      {"prev in a chain", prev, 4, true, 3},
      {"prev from a first alternative", prev, 3, true, 2},
      {"prev from a second alternative steps over both branches", prev, 5, true, 2},
      {"prev from a nested second alternative", prev, 8, true, 6},
      {"next", next, 0, true, 1},
      {"next into the first alternative", next, 2, true, 3},
      {"next from the end of a branch goes on in document order", next, 4, true, 5},
      {"next climbs out of a nested last branch", next, 8, true, 9},
      {"next at the last node", next, 9, false, 9},
      {"next by 0", next0, 0, false, 0},
      {"next by -1", nextMinus, 0, false, 0},
      {"next by 3", next3, 0, true, 3},
      {"next by more than there is stops at the last node", next100, 1, true, 9},
      {"tail follows the main line", tail, 0, true, 4},
      {"tail inside the second alternative", tail, 5, true, 7},
      {"tail at a line end", tail, 4, false, 4},
      {"tail at the last node", tail, 9, false, 9},
      {"parent at the root", parent, 0, false, 0},
      {"parent in the top-level chain", parent, 2, false, 2},
      {"parent from deep in a branch", parent, 4, true, 2},
      {"parent from a nested branch", parent, 8, true, 6},
      {"parent from the first node of a branch", parent, 5, true, 2},
      {"previous branch in the first alternative", prevBranch, 3, false, 3},
      {"previous branch from deep in the second", prevBranch, 6, true, 3},
      {"previous branch from the third", prevBranch, 9, true, 5},
      {"previous branch in a nested fork", prevBranch, 8, true, 7},
      {"previous branch in the top-level chain", prevBranch, 2, false, 2},
      {"next branch from deep in the first", nextBranch, 4, true, 5},
      {"next branch from the second", nextBranch, 6, true, 9},
      {"next branch in the last", nextBranch, 9, false, 9},
      {"next branch in a nested fork", nextBranch, 7, true, 8},
      {"next branch in the last of a nested fork", nextBranch, 8, false, 8},
      {"next branch in the top-level chain", nextBranch, 1, false, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, sgf);
    ShowNode(k, r.from);
    const std::string tree = Tree(k);
    EXPECT_EQ(r.op(k), r.moved);
    EXPECT_EQ(IndexOf(k, k.Current), r.to);
    EXPECT_EQ(Tree(k), tree);  // navigation never changes the tree
    EXPECT_SHOWS_CURRENT(k);
  }
}

TEST(Navigation, TailOverTwoBranches) {
  TGoKernel k;
  Load(k, "(;N[A](;N[B];N[C])(;N[D]))");
  EXPECT_TRUE(k.GoToTail());
  EXPECT_EQ(CurrentProp(k, "N"), "C");
  EXPECT_FALSE(k.GoToTail());
  EXPECT_EQ(CurrentProp(k, "N"), "C");
}

// An operation that cannot move does not rebuild: a turn flip made by the user stays.
TEST(Navigation, NoMoveNoRebuild) {
  TGoKernel k;
  Load(k, "(;SZ[5];B[aa](;W[bb])(;W[cc]))");
  k.SwitchSide(k.ToPlay);
  ASSERT_EQ(k.ToPlay, kWhite);
  EXPECT_FALSE(k.GoToHead());
  EXPECT_FALSE(k.GoToPrev());
  EXPECT_FALSE(k.GoToParent());
  EXPECT_FALSE(k.GoToPrevBranch());
  EXPECT_FALSE(k.GoToNextBranch());
  EXPECT_FALSE(k.GoToNext(0));
  EXPECT_EQ(k.ToPlay, kWhite);
  ASSERT_TRUE(k.GoToTail());
  k.SwitchSide(k.ToPlay);
  const int shownTurn = k.ToPlay;
  EXPECT_FALSE(k.GoToTail());
  EXPECT_FALSE(k.GoToPrevBranch());  // the tail of the main line is in the first alternative
  EXPECT_EQ(k.ToPlay, shownTurn);
}

// In study mode the start is StudyNode, forward follows the study line, and variation jumps
// are refused (they would leave the study line).
TEST(Navigation, InStudyMode) {
  TGoKernel k;
  Load(k, "(;SZ[5];B[aa](;W[bb];B[cc])(;W[dd]))");
  ShowNode(k, 2);  // W[bb], inside the first alternative
  k.SetStudy(true);
  EXPECT_FALSE(k.GoToHead());
  EXPECT_FALSE(k.GoToPrev());
  EXPECT_FALSE(k.GoToNext(1));  // the record's continuation is detached
  ASSERT_TRUE(k.PlayMove(P("ee")));
  ASSERT_TRUE(k.PlayMove(P("ea")));
  TGoNode* last = k.Current;
  for (const auto& jump : {&TGoKernel::GoToParent, &TGoKernel::GoToPrevBranch, &TGoKernel::GoToNextBranch}) {
    EXPECT_FALSE((k.*jump)());
    EXPECT_EQ(k.Current, last);
    EXPECT_TREE_OK(k);
  }
  EXPECT_TRUE(k.GoToPrev());
  EXPECT_TRUE(k.GoToPrev());
  EXPECT_EQ(k.Current, k.StudyNode);
  EXPECT_FALSE(k.GoToPrev());
  EXPECT_TRUE(k.GoToNext(5));
  EXPECT_EQ(k.Current, last);
  EXPECT_TRUE(k.GoToHead());
  EXPECT_EQ(k.Current, k.StudyNode);
  EXPECT_TRUE(k.GoToTail());
  EXPECT_EQ(k.Current, last);
  EXPECT_SHOWS_CURRENT(k);
  EXPECT_TREE_OK(k);
}

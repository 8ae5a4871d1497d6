// The problem operations — playing, passing, following, the computer's reply, the
// start node, correct ends, point marking and the used area of the board.
#include "TestCheck.h"

#include <gtest/gtest.h>


// Refused moves change nothing: tree, Current and position stay.
TEST(PlayMove, Refusals) {
  // The table is checked row by row below, each loading its record, showing node `node` in
  // document order (0 is the root) and trying the point.
  struct Row {
    const char* name;
    const char* sgf;
    int node;
    TGoPos pos;
  };
  // The suicide row where the record itself plays B[aa] shows that a suicide is refused before any
  // child is followed, although the root's only child plays exactly there. MakePos(5, 0) is column
  // 5, one past the last column of a 5 x 5 board.
  const Row rows[] = {
      {"an occupied point", "(;SZ[5]AW[cc];B[aa])", 0, P("cc")},
      {"a point past the board", "(;SZ[5];B[aa])", 0, MakePos(5, 0)},
      {"no point", "(;SZ[5];B[aa])", 0, kNoPos},
      {"a suicide", "(;SZ[5]AW[ba][ab];B[cc])", 0, P("aa")},
      {"a suicide also where the record plays it", "(;SZ[5]AW[ba][ab];B[aa])", 0, P("aa")},
      {"a suicide of a group", "(;SZ[5]AB[ba]AW[ca][bb][ab];B[cc])", 0, P("aa")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    ShowNode(k, r.node);
    // Tree text, shown position and Current are taken before the call, so a refused move that
    // touched any of them shows as a difference afterwards.
    const std::string tree = Tree(k), shown = Shown(k);
    TGoNode* current = k.Current;
    EXPECT_FALSE(k.PlayMove(r.pos));
    EXPECT_EQ(Tree(k), tree);
    EXPECT_EQ(k.Current, current);
    EXPECT_EQ(Shown(k), shown);
  }
}

// Accepted moves: followed when a child plays there (any colour), otherwise added.
TEST(PlayMove, FollowsOrAdds) {
  struct Row {
    const char* name;
    const char* sgf;
    int node;      // start node, document order
    const char* point;
    const char* tree;  // afterwards
    int current;       // Current afterwards, document order
    const char* move;  // Current's move property and value, as "B[aa]"
  };
  // Node indices count in document order: in "a plain continuation becomes the first alternative"
  // the root is 0, B[aa] 1, W[bb] 2 and the new W[cc] 3. The colour comes from the turn, so after
  // B[aa] the new move is W. "into a node without move or setup" writes W[bb] into the C[hi] node
  // and Current stays 2, while a setup node gets a new child 3 instead.
  const Row rows[] = {
      {"follows the only continuation", "(;SZ[5];B[aa];W[bb])", 1, "bb", "(;SZ[5];B[aa];W[bb])", 2, "W[bb]"},
      {"follows a child of the other colour", "(;SZ[5];B[aa];B[bb])", 1, "bb", "(;SZ[5];B[aa];B[bb])", 2, "B[bb]"},
      {"follows the second alternative", "(;SZ[5];B[aa](;W[bb])(;W[cc]))", 1, "cc",
       "(;SZ[5];B[aa](;W[bb])(;W[cc]))", 3, "W[cc]"},
      {"appends at a line end", "(;SZ[5];B[aa])", 1, "bb", "(;SZ[5];B[aa];W[bb])", 2, "W[bb]"},
      {"a plain continuation becomes the first alternative", "(;SZ[5];B[aa];W[bb])", 1, "cc",
       "(;SZ[5];B[aa](;W[bb])(;W[cc]))", 3, "W[cc]"},
      {"a new last alternative, the others keep their order", "(;SZ[5];B[aa](;W[bb])(;W[cc]))", 1, "dd",
       "(;SZ[5];B[aa](;W[bb])(;W[cc])(;W[dd]))", 4, "W[dd]"},
      {"at the root a new node, although the root holds no move", "(;SZ[5])", 0, "aa", "(;SZ[5];B[aa])", 1,
       "B[aa]"},
      {"at the root with a continuation, a new alternative", "(;SZ[5];B[aa])", 0, "bb",
       "(;SZ[5](;B[aa])(;B[bb]))", 2, "B[bb]"},
      {"into a node without move or setup", "(;SZ[5];B[aa];C[hi])", 2, "bb", "(;SZ[5];B[aa];C[hi]W[bb])", 2,
       "W[bb]"},
      {"not into a setup node", "(;SZ[5];B[aa];AW[cc])", 2, "bb", "(;SZ[5];B[aa];AW[cc];W[bb])", 3, "W[bb]"},
      {"the white first move", "(;SZ[5];W[aa])", 0, "bb", "(;SZ[5](;W[aa])(;W[bb]))", 2, "W[bb]"},
      {"a capture is followed by the next move", "(;SZ[5]AW[aa]AB[ba];B[ab])", 0, "ab", "(;SZ[5]AW[aa]AB[ba];B[ab])",
       1, "B[ab]"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    ShowNode(k, r.node);
    // The point is given as text and turned into a position by P, so each row names it as in SGF.
    EXPECT_TRUE(k.PlayMove(P(r.point)));
    EXPECT_TREE_OK(k);
    EXPECT_EQ(Tree(k), r.tree);
    EXPECT_EQ(IndexOf(k, k.Current), r.current);
    // The first B or W property of Current is the move it plays; only its first value is compared,
    // as "W[bb]".
    const TGoProp* move = FindProp(k.Current, {"B", "W"});
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->Name + "[" + move->Values->Text + "]", r.move);
    EXPECT_SHOWS_CURRENT(k);
  }
}

// An answer off the record is a new node even after a node without a move, where PlayMove
// would write it into that node and spoil the start position.
TEST(PlayAnswerMove, NeverWritesIntoTheNodeItFollows) {
  struct Row {
    const char* name;
    const char* sgf;
    int node;
    const char* point;
    const char* tree;
  };
  // The first row shows the difference from PlayMove: the comment node C[start] keeps its two
  // alternatives and gains a third B[cc], instead of taking the move itself. The last row, after a
  // real move, splits W[bb] into alternatives just as PlayMove does.
  const Row rows[] = {
      {"a comment start node gets a new alternative", "(;SZ[5];C[start](;B[aa])(;B[bb]))", 1, "cc",
       "(;SZ[5];C[start](;B[aa])(;B[bb])(;B[cc]))"},
      {"a comment node at a line end gets a continuation", "(;SZ[5];B[aa];C[hi])", 2, "bb",
       "(;SZ[5];B[aa];C[hi];W[bb])"},
      {"the record's move is followed", "(;SZ[5];C[start](;B[aa])(;B[bb]))", 1, "bb",
       "(;SZ[5];C[start](;B[aa])(;B[bb]))"},
      {"after a move as PlayMove does", "(;SZ[5];B[aa];W[bb])", 1, "cc", "(;SZ[5];B[aa](;W[bb])(;W[cc]))"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    ShowNode(k, r.node);
    TGoNode* before = k.Current;
    EXPECT_TRUE(k.PlayAnswerMove(P(r.point)));
    EXPECT_TREE_OK(k);
    EXPECT_EQ(Tree(k), r.tree);
    // In every row Current moves to another node, also in the one where the record's B[bb] is
    // followed rather than added.
    EXPECT_NE(k.Current, before);
    EXPECT_SHOWS_CURRENT(k);
  }
}

TEST(PlayMove, TheAddedStoneIsShownWithItsNumber) {
  TGoKernel k;
  Load(k, "(;SZ[5]AW[aa];B[ba])");
  // The root's child already plays B[ba], so it is followed; only W[bb] and B[ab] are added to the
  // tree, as the expected tree text shows.
  ASSERT_TRUE(k.PlayMove(P("ba")));
  ASSERT_TRUE(k.PlayMove(P("bb")));
  ASSERT_TRUE(k.PlayMove(P("ab")));  // black captures aa
  EXPECT_EQ(Diagram(k), Squeeze(R"(
      .X...
      XO...
      .....
      .....
      .....)") + "\n");
  // The captured white stone at aa leaves both the diagram and the numbers, while bb keeps 2 and
  // ab takes 3.
  EXPECT_EQ(Numbers(k), "ba=1 ab=3 bb=2");
  EXPECT_EQ(k.ToPlay, kWhite);
  EXPECT_EQ(Tree(k), "(;SZ[5]AW[aa];B[ba];W[bb];B[ab])");
}

TEST(PlayPass, FollowsAnEmptyValueOrAdds) {
  struct Row {
    const char* name;
    const char* sgf;
    int node;
    const char* tree;
    int current;
    std::uint8_t toPlay;  // afterwards: the opponent of the pass's own colour
  };
  // W[tt] is a pass on the board of 19 x 19, but PlayPass follows only an empty value, so it adds
  // W[] as a second alternative, node 3. In the last row white is to play, yet the child B[] is
  // followed, and the turn goes to white because the pass's own colour is black.
  const Row rows[] = {
      {"follows a child with an empty W", "(;SZ[19];B[aa](;W[bb])(;W[]))", 1, "(;SZ[19];B[aa](;W[bb])(;W[]))", 3,
       kBlack},
      {"W[tt] is not an empty value", "(;SZ[19];B[aa];W[tt])", 1, "(;SZ[19];B[aa](;W[tt])(;W[]))", 3, kBlack},
      {"adds W[] at a line end", "(;SZ[19];B[aa])", 1, "(;SZ[19];B[aa];W[])", 2, kBlack},
      {"adds B[] after the root", "(;SZ[19])", 0, "(;SZ[19];B[])", 1, kWhite},
      {"follows an empty B for white too", "(;SZ[19];B[aa];B[])", 1, "(;SZ[19];B[aa];B[])", 2, kWhite},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    ShowNode(k, r.node);
    // Followed or added, each pass must count exactly one move.
    const int moveNo = k.MoveNo;
    k.PlayPass();
    EXPECT_TREE_OK(k);
    EXPECT_EQ(Tree(k), r.tree);
    EXPECT_EQ(IndexOf(k, k.Current), r.current);
    EXPECT_EQ(k.MoveNo, moveNo + 1);
    EXPECT_EQ(k.ToPlay, r.toPlay);
    EXPECT_SHOWS_CURRENT(k);
  }
}

TEST(FollowMove, Matching) {
  struct Row {
    const char* name;
    const char* sgf;
    int node;
    TGoPos pos;
    int current;  // -1: no match
  };
  // "a point is compared as whole text": W[bbx] starts with bb but does not match, so the match is
  // node 3. "the first B or W property counts": the child W[cc]B[bb] is judged by W[cc] only, so
  // B[bb] at node 3 matches. A pass, kNoPos, matches W[] and not W[tt].
  const Row rows[] = {
      {"no continuation", "(;SZ[5];B[aa])", 1, P("bb"), -1},
      {"the plain continuation", "(;SZ[5];B[aa];W[bb])", 1, P("bb"), 2},
      {"the plain continuation does not play there", "(;SZ[5];B[aa];W[bb])", 1, P("cc"), -1},
      {"the first matching alternative", "(;SZ[5];B[aa](;W[bb])(;B[cc])(;W[cc]))", 1, P("cc"), 3},
      {"a point is compared as whole text", "(;SZ[5];B[aa](;W[bbx])(;W[bb]))", 1, P("bb"), 3},
      {"the first B or W property counts", "(;SZ[5];B[aa](;W[cc]B[bb])(;B[bb]))", 1, P("bb"), 3},
      {"a child without a move", "(;SZ[5];B[aa](;C[bb])(;AB[bb]))", 1, P("bb"), -1},
      {"a pass matches an empty value only", "(;SZ[19];B[aa](;W[tt])(;W[]))", 1, kNoPos, 3},
      {"a point does not match an empty value", "(;SZ[19];B[aa];W[])", 1, P("bb"), -1},
      {"only children, not deeper nodes", "(;SZ[5];B[aa];W[bb];B[cc])", 1, P("cc"), -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    ShowNode(k, r.node);
    TGoNode* before = k.Current;
    const std::string shown = Shown(k);
    // FollowMove answers whether a child matched; without a match Current and the shown position
    // must stay as they were.
    EXPECT_EQ(k.FollowMove(r.pos), r.current >= 0);
    if (r.current >= 0) {
      EXPECT_EQ(IndexOf(k, k.Current), r.current);
      EXPECT_SHOWS_CURRENT(k);
    } else {
      EXPECT_EQ(k.Current, before);
      EXPECT_EQ(Shown(k), shown);
    }
  }
}

// The Part's example: after each correct end the next opponent answer is shown, until none is left.
TEST(AutoReply, LeadsThroughTheOpponentsAnswers) {
  // Current starts at the root: PlayMove(aa) follows the record's B[aa], the reply is the first
  // answer W[bb], and after the correct end B[cc]KEY[] the next reply is the second answer W[dd].
  // After B[ee] no answer is left, so AutoReply answers false and Current stays on B[ee].
  TGoKernel k;
  Load(k, "(;AB[ac];B[aa](;W[bb];B[cc]KEY[])(;W[dd];B[ee]KEY[]))");
  ASSERT_TRUE(k.PlayMove(P("aa")));
  ASSERT_TRUE(k.AutoReply());
  EXPECT_EQ(CurrentProp(k, "W"), "bb");
  EXPECT_SHOWS_CURRENT(k);
  ASSERT_TRUE(k.PlayMove(P("cc")));
  ASSERT_TRUE(k.AutoReply());
  EXPECT_EQ(CurrentProp(k, "W"), "dd");
  EXPECT_SHOWS_CURRENT(k);
  ASSERT_TRUE(k.PlayMove(P("ee")));
  EXPECT_FALSE(k.AutoReply());
  EXPECT_EQ(CurrentProp(k, "B"), "ee");
  EXPECT_TREE_OK(k);
}

TEST(AutoReply, Cases) {
  struct Row {
    const char* name;
    const char* sgf;
    int node;
    int reply;  // -1: answers false
  };
  // In the climbing rows the nodes are root 0, B[aa] 1, W[bb] 2, B[cc] 3, B[dd] 4, W[ee] 5, B[ff]
  // 6: from either solver alternative, 3 or 4, the reply skips the sibling solver move and lands
  // on the next answer, W[ee]. In "climbing over a last opponent answer" the node after W[dd]'s
  // line is B[ab], a solver's alternative at the top, so there is no reply. For the white solver,
  // from W[cc] at 3 the reply is B[dd] at 4.
  const Row rows[] = {
      {"the opponent's main line answer", "(;AB[ac];B[aa](;W[bb];B[cc])(;W[dd]))", 1, 2},
      {"an end without KEY", "(;AB[ac];B[aa];W[bb])", 2, -1},
      {"the first of several answers", "(;AB[ac];B[aa](;W[bb])(;W[dd]))", 1, 2},
      {"the record's next move is the solver's", "(;AB[ac];B[aa];B[bb])", 1, -1},
      {"a KEY end at the last answer", "(;AB[ac];B[aa](;W[bb];B[cc]KEY[])(;W[dd];B[ee]KEY[]))", 5, -1},
      {"a KEY end in the top-level chain", "(;AB[ac];B[aa];W[bb];B[cc]KEY[])", 3, -1},
      {"climbing over the solver's alternatives",
       "(;AB[ac];B[aa](;W[bb](;B[cc]KEY[])(;B[dd]KEY[]))(;W[ee];B[ff]KEY[]))", 3, 5},
      {"climbing from the solver's second alternative",
       "(;AB[ac];B[aa](;W[bb](;B[cc]KEY[])(;B[dd]KEY[]))(;W[ee];B[ff]KEY[]))", 4, 5},
      {"climbing over a last opponent answer",
       "(;AB[ac](;B[aa](;W[bb];B[cc]KEY[])(;W[dd];B[ee]KEY[]))(;B[ab];W[ad];B[ae]KEY[]))", 5, -1},
      {"a KEY node that goes on is no end", "(;AB[ac];B[aa]KEY[];W[bb])", 1, 2},
      {"a white solver", "(;AB[ac];W[aa](;B[bb];W[cc]KEY[])(;B[dd];W[ee]KEY[]))", 3, 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    ShowNode(k, r.node);
    TGoNode* before = k.Current;
    EXPECT_EQ(k.AutoReply(), r.reply >= 0);
    if (r.reply >= 0) {
      EXPECT_EQ(IndexOf(k, k.Current), r.reply);
      EXPECT_SHOWS_CURRENT(k);
    } else {
      EXPECT_EQ(k.Current, before);
    }
  }
}

TEST(FindStartNode, Cases) {
  struct Row {
    const char* sgf;
    int start;
  };
  // In every row the start is the node just before the first move, or the last node of the chain
  // when no move follows: (;SZ[19];C[a];W[aa];C[b]) starts at C[a], node 1.
  const Row rows[] = {
      {"(;SZ[19]AB[cc];AW[dd];B[aa])", 1},  // setup spread over two nodes
      {"(;SZ[19]AB[cc];B[aa])", 0},
      {"(;SZ[19]AB[cc](;B[aa])(;B[bb]))", 0},
      {"(;SZ[19]AB[cc];AW[dd](;B[aa])(;B[bb]))", 1},
      {"(;SZ[19]AB[cc];AW[dd];C[x])", 2},  // no move at all: the end of the chain
      {"(;SZ[19])", 0},
      {"(;SZ[19];C[a];W[aa];C[b])", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.sgf);
    TGoKernel k;
    Load(k, r.sgf);
    EXPECT_EQ(IndexOf(k, k.FindStartNode()), r.start);
  }
}

TEST(OpenProblem, ShowsTheStartWithSameMovesMerged) {
  struct Row {
    const char* sgf;
    int current;  // node shown afterwards, in document order
    const char* tree;  // the tree after merging
  };
  // In the first row the two lines that both begin B[aa] become one B[aa] forking into W[bb] and
  // W[ab], and the start AW[dd], node 1, is shown. With MTP the root stays shown, node 0, even
  // where the start node lies deeper.
  const Row rows[] = {
      {"(;SZ[19]AB[cc];AW[dd](;B[aa];W[bb])(;B[aa];W[ab]))", 1, "(;SZ[19]AB[cc];AW[dd];B[aa](;W[bb])(;W[ab]))"},
      {"(;SZ[19]MTP[]AB[cc];AW[dd];TR[ee])", 0, "(;SZ[19]MTP[]AB[cc];AW[dd];TR[ee])"},  // point marking stays at the root
      // Merging deeper in the tree once left Current on the merged fork, with the root still shown.
      {"(;SZ[19]MTP[]AB[cc](;B[aa](;W[bb])(;W[bb]))(;B[dd]))", 0, "(;SZ[19]MTP[]AB[cc](;B[aa];W[bb])(;B[dd]))"},
      {"(;SZ[19])", 0, "(;SZ[19])"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.sgf);
    TGoKernel k;
    Load(k, r.sgf);
    TGoNode* start = k.OpenProblem();
    EXPECT_EQ(start, k.FindStartNode());
    EXPECT_EQ(IndexOf(k, k.Current), r.current);
    EXPECT_EQ(TreeToSgf(k.Root), r.tree);
    // A second kernel, never merged, rebuilds the position of the same node, the root when the
    // root is shown and the start node otherwise; every cell of the 19 x 19 array must agree.
    TGoKernel fresh;  // the position is the one of the node shown
    Load(fresh, r.sgf);
    fresh.RebuildPosition(k.Current == k.Root ? fresh.Root : fresh.FindStartNode());
    for (int c = 0; c < 19; ++c)
      for (int row = 0; row < 19; ++row)
        EXPECT_EQ(k.GetCell(c, row), fresh.GetCell(c, row));
  }
}

TEST(CountKeyLeaves, Cases) {
  struct Row {
    const char* name;
    const char* sgf;
    int node;
    int count;
    bool open;
  };
  // "one correct end and one wrong end on the solver's move": B[ee] ends without KEY on the
  // solver's move, so open is set, while a line ending on the opponent's W[dd] is not. In "nested
  // forks" B[cc], B[dd] and B[ff] count 3, and B[gg] without KEY sets open. From B[dd] at node 4
  // only its own line counts, giving 0 with open set.
  const Row rows[] = {
      {"one correct end and one wrong end on the solver's move",
       "(;AB[ac];B[aa](;W[bb];B[cc]KEY[])(;W[dd];B[ee]))", 1, 1, true},
      {"a wrong end on the opponent's move leaves open unset",
       "(;AB[ac];B[aa](;W[bb];B[cc]KEY[])(;W[dd]))", 1, 1, false},
      {"two correct ends", "(;AB[ac];B[aa](;W[bb];B[cc]KEY[])(;W[dd];B[ee]KEY[]))", 1, 2, false},
      {"no correct end", "(;AB[ac];B[aa];W[bb];B[cc])", 1, 0, true},
      {"KEY on a node that goes on does not count", "(;AB[ac];B[aa]KEY[];W[bb])", 1, 0, false},
      {"a node's own chain and branches only, not its sibling branches",
       "(;AB[ac](;B[aa];W[bb];B[cc]KEY[])(;B[dd];W[ee];B[ff]))", 1, 1, false},
      {"from the sibling", "(;AB[ac](;B[aa];W[bb];B[cc]KEY[])(;B[dd];W[ee];B[ff]))", 4, 0, true},
      {"an end without a move", "(;AB[ac];B[aa];C[x])", 1, 0, false},
      {"nested forks", "(;AB[ac];B[aa](;W[bb](;B[cc]KEY[])(;B[dd]KEY[]))(;W[ee](;B[ff]KEY[])(;B[gg])))", 1, 3,
       true},
      {"from the root", "(;AB[ac];B[aa]KEY[])", 0, 1, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    // Starting from the opposite of the expected value shows that the call writes open to false as
    // well as to true, rather than only ever setting it.
    bool open = !r.open;
    EXPECT_EQ(k.CountKeyLeaves(NodeAt(k, r.node), open), r.count);
    EXPECT_EQ(open, r.open);
  }
}

TEST(MarkAnswer, TheTrianglesOfThePart) {
  TGoKernel k;
  // The answer node after the root lists TR[aa][bb]; each point the user marks correctly is
  // written into the root with the same property.
  Load(k, "(;SZ[9]MTP[1]AB[ee];TR[aa][bb])");
  bool already = true;
  EXPECT_FALSE(k.MarkAnswerDone());
  // cc is not in the answer: the call answers false, reports it as not marked before and leaves
  // the tree as it was.
  EXPECT_FALSE(k.MarkAnswerPoint(P("cc"), already));
  EXPECT_FALSE(already);
  EXPECT_EQ(Tree(k), "(;SZ[9]MTP[1]AB[ee];TR[aa][bb])");
  EXPECT_TRUE(k.MarkAnswerPoint(P("aa"), already));
  EXPECT_FALSE(already);
  EXPECT_EQ(Tree(k), "(;SZ[9]MTP[1]AB[ee]TR[aa];TR[aa][bb])");
  EXPECT_EQ(Marks(k), "aa=TR");
  EXPECT_FALSE(k.MarkAnswerDone());
  // Marking aa a second time answers false and reports it as already marked, without adding a
  // second value.
  EXPECT_FALSE(k.MarkAnswerPoint(P("aa"), already));
  EXPECT_TRUE(already);
  EXPECT_TRUE(k.MarkAnswerPoint(P("bb"), already));
  EXPECT_FALSE(already);
  EXPECT_TRUE(k.MarkAnswerDone());
  EXPECT_EQ(Tree(k), "(;SZ[9]MTP[1]AB[ee]TR[aa][bb];TR[aa][bb])");
  EXPECT_EQ(Marks(k), "aa=TR bb=TR");
  EXPECT_TREE_OK(k);
}

TEST(MarkAnswer, LabelsGetTheNextLabel) {
  TGoKernel k;
  // The answer's labels are 1 and 2, but the root gets labels from NextLabel, A then B, in the
  // order the user marks the points.
  Load(k, "(;SZ[9]MTP[];LB[cc:1][dd:2])");
  bool already = false;
  EXPECT_TRUE(k.MarkAnswerPoint(P("dd"), already));
  EXPECT_EQ(Marks(k), "dd=LB:A");
  EXPECT_EQ(k.NextLabel, "B");
  EXPECT_FALSE(k.MarkAnswerPoint(P("dd"), already));
  EXPECT_TRUE(already);
  EXPECT_FALSE(k.MarkAnswerDone());
  EXPECT_TRUE(k.MarkAnswerPoint(P("cc"), already));
  // The root lists dd first because it was marked first; the answer node keeps its own texts.
  EXPECT_EQ(Tree(k), "(;SZ[9]MTP[]LB[dd:A][cc:B];LB[cc:1][dd:2])");
  EXPECT_TRUE(k.MarkAnswerDone());
  EXPECT_TREE_OK(k);
}

TEST(MarkAnswer, UnusableAnswerNodes) {
  struct Row {
    const char* name;
    const char* sgf;
    bool done;
  };
  // None of these records gives a usable answer node, so marking aa is refused and leaves the tree
  // alone, while MarkAnswerDone answers true in each.
  const Row rows[] = {
      {"no node after the root", "(;SZ[9]MTP[])", true},
      {"an empty answer node", "(;SZ[9]MTP[];)", true},
      {"a first property that lists no points", "(;SZ[9]MTP[];C[x]TR[aa])", true},
      {"a move as the first property", "(;SZ[9]MTP[];B[aa])", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    const std::string tree = Tree(k);
    bool already = true;
    EXPECT_FALSE(k.MarkAnswerPoint(P("aa"), already));
    EXPECT_FALSE(already);
    EXPECT_EQ(Tree(k), tree);
    EXPECT_EQ(k.MarkAnswerDone(), r.done);
  }
  // Every allowed first property works, and the answer node is the first node after the root
  // in document order, also inside a branch.
  for (const char* name : {"AB", "AW", "AE", "LB", "MA", "CR", "SQ", "TR"}) {
    SCOPED_TRACE(name);
    TGoKernel k;
    // The first branch holds the property under test and the second only a comment, so the answer
    // node must be found inside the first branch.
    Load(k, std::string("(;SZ[9]MTP[](;") + name + "[aa])(;C[x]))");
    bool already = false;
    EXPECT_TRUE(k.MarkAnswerPoint(P("aa"), already));
    EXPECT_TRUE(k.MarkAnswerDone());
    // The marked point is stored under the same property name as in the answer node.
    EXPECT_TRUE(FindPropValue(k.Root, name, "aa", false));
  }
  // A record without MTP is no point-marking problem: it is always done.
  TGoKernel k;
  // TR[aa][bb] here is ordinary markup; nothing needs marking before MarkAnswerDone answers true.
  Load(k, "(;SZ[9];TR[aa][bb])");
  EXPECT_TRUE(k.MarkAnswerDone());
}

TEST(GetUsedArea, Cases) {
  struct Row {
    const char* name;
    const char* sgf;
    int left, top, right, bottom;
  };
  // The rows pin a margin of 5 for spans 0 and 1, 4 for 3 and 4, 3 for 5 and 6, 2 for 7 and 8, and
  // 1 for 9 and 10. For ia and oa, columns 8 and 14, span 6 gives margin 3, so the left is 5, and
  // since the right column 14 is not below 14 the area runs to the edge, 18. cc and dd give 2 - 5,
  // clamped to 0, and 3 + 5 = 8. On 9 x 9, ee at 4 with margin 5 clamps to 0 and 8.
  const Row rows[] = {
      {"stones at cc and dd: span 1, margin 5", "(;SZ[19]AB[cc];W[dd])", 0, 0, 8, 8},
      {"columns 6 to 16: span 10, margin 1", "(;SZ[19]AB[ga][qa])", 5, 0, 18, 5},
      {"nothing: the whole board", "(;SZ[19]C[x])", 0, 0, 18, 18},
      {"a single point far from the edges", "(;SZ[19]AB[kk])", 5, 5, 15, 15},
      {"span 3, margin 4", "(;SZ[19]AB[ia][la])", 4, 0, 15, 5},
      {"span 4, margin 4", "(;SZ[19]AB[ia][ma])", 4, 0, 16, 5},
      {"span 5, margin 3", "(;SZ[19]AB[ia][na])", 5, 0, 16, 5},
      {"span 6, margin 3; 14 is not below 14", "(;SZ[19]AB[ia][oa])", 5, 0, 18, 5},
      {"span 7, margin 2", "(;SZ[19]AB[fa][ma])", 3, 0, 14, 5},
      {"span 8, margin 2", "(;SZ[19]AB[fa][na])", 3, 0, 15, 5},
      {"span 9, margin 1", "(;SZ[19]AB[fa][oa])", 4, 0, 18, 5},
      {"column 5 is past 4: the margin is taken off", "(;SZ[19]AB[fa])", 0, 0, 10, 5},
      {"every line and every marking property counts",
       "(;SZ[19];B[ee](;W[ff]LB[kk:A])(;B[gg]MA[ae]CR[ea]SQ[bb]TR[jj]))", 0, 0, 11, 11},
      {"setup erasures, other properties and off-board points do not count",
       "(;SZ[19]AB[kk]AE[aa]C[aa]W[tt]LB[zz:A]TR[])", 5, 5, 15, 15},
      {"a 9 x 9 board", "(;SZ[9]AB[ee])", 0, 0, 8, 8},
      {"rows follow the same rule", "(;SZ[19]AB[ak][ao])", 0, 6, 5, 18},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    // Both are outputs; the zeros are overwritten by GetUsedArea and read back as column and row.
    TGoPos topLeft = 0, bottomRight = 0;
    k.GetUsedArea(topLeft, bottomRight);
    EXPECT_EQ(PosCol(topLeft), r.left);
    EXPECT_EQ(PosRow(topLeft), r.top);
    EXPECT_EQ(PosCol(bottomRight), r.right);
    EXPECT_EQ(PosRow(bottomRight), r.bottom);
  }
}

// Study mode — entering and leaving, restarting, edits while studying, and the
// record coming back as it was.
#include "TestCheck.h"

#include <gtest/gtest.h>

#include <functional>

namespace {


// Nodes in document order: 0 root, 1 aa, 2 bb, 3 cc, 4 dd, 5 ef, 6 gg.
constexpr const char* kRecord =
    "(;SZ[9]AB[ee]SRM[]TR[ee];B[aa];W[bb](;B[cc];W[dd]KEY[])(;B[ef];W[gg]))";

}  // namespace

TEST(Study, EnterPlayLeave) {
  TGoKernel k;
  Load(k, kRecord);
  ShowNode(k, 1);
  const std::string tree = Tree(k);
  TGoNode* start = k.Current;
  TGoNode* continuation = start->Next;
  EXPECT_EQ(k.StudyStart(), nullptr);
  k.SetStudy(true);
  EXPECT_TRUE(k.Study);
  EXPECT_EQ(k.StudyStart(), start);
  EXPECT_EQ(k.StudyNode, start);
  EXPECT_EQ(start->Next, nullptr);  // the continuation is detached
  EXPECT_EQ(k.SavedNext, continuation);
  EXPECT_EQ(Tree(k), "(;SZ[9]AB[ee]SRM[]TR[ee];B[aa])");
  EXPECT_TREE_OK(k);
  ASSERT_TRUE(k.PlayMove(P("bb")));  // the record's own next move, played as a new study move
  ASSERT_TRUE(k.PlayMove(P("hh")));
  EXPECT_EQ(Tree(k), "(;SZ[9]AB[ee]SRM[]TR[ee];B[aa];W[bb];B[hh])");
  EXPECT_EQ(Numbers(k), "bb=1 hh=2");  // studied moves count from 1
  EXPECT_TREE_OK(k);
  k.SetStudy(false);
  EXPECT_FALSE(k.Study);
  EXPECT_EQ(k.StudyStart(), nullptr);
  EXPECT_EQ(k.Current, start);
  EXPECT_EQ(start->Next, continuation);
  EXPECT_EQ(Tree(k), tree);
  EXPECT_EQ(Numbers(k), "aa=1");
  EXPECT_TREE_OK(k);
  EXPECT_SHOWS_CURRENT(k);
}

TEST(Study, SwitchingToTheSameStateDoesNothing) {
  TGoKernel k;
  Load(k, kRecord);
  ShowNode(k, 2);
  k.SwitchSide(k.ToPlay);
  const std::uint8_t flipped = k.ToPlay;
  k.SetStudy(false);  // already off: no rebuild either
  EXPECT_EQ(k.ToPlay, flipped);
  k.SetStudy(true);
  TGoNode* start = k.StudyNode;
  ASSERT_TRUE(k.PlayMove(P("hh")));
  k.SetStudy(true);  // already on: the study line and its start stay
  EXPECT_EQ(k.StudyNode, start);
  EXPECT_EQ(CurrentProp(k, "B"), "hh");
  EXPECT_TREE_OK(k);
}

TEST(Study, RestartStudy) {
  TGoKernel k;
  Load(k, kRecord);
  ShowNode(k, 4);
  // Outside study mode nothing happens.
  k.RestartStudy();
  EXPECT_EQ(IndexOf(k, k.Current), 4);
  k.SetStudy(true);
  TGoNode* start = k.Current;
  // Right after entering there is nothing to drop: nothing happens, not even a rebuild.
  k.SwitchSide(k.ToPlay);
  const std::uint8_t flipped = k.ToPlay;
  k.RestartStudy();
  EXPECT_EQ(k.Current, start);
  EXPECT_EQ(k.ToPlay, flipped);
  k.RebuildPosition(k.Current);
  const std::string atStart = Shown(k);
  ASSERT_TRUE(k.PlayMove(P("hh")));
  ASSERT_TRUE(k.PlayMove(P("hi")));
  ASSERT_TRUE(k.GoToPrev());
  k.RestartStudy();
  EXPECT_TRUE(k.Study);
  EXPECT_EQ(k.Current, start);
  EXPECT_EQ(start->Next, nullptr);
  EXPECT_EQ(Shown(k), atStart);
  EXPECT_TREE_OK(k);
  ASSERT_TRUE(k.PlayMove(P("hh")));  // studying goes on from the start
  EXPECT_EQ(Numbers(k), "hh=1");
  k.SetStudy(false);
  EXPECT_EQ(Tree(k), kRecord);
}

// Whatever is done while studying, leaving study mode gives the record back as it was, with
// Current at the node where study began. Each step keeps the tree sound.
TEST(Study, LeavingRestoresTheRecord) {
  using Steps = std::function<void(TGoKernel&)>;
  struct Row {
    const char* name;
    Steps steps;
  };
  const Row rows[] = {
      {"two moves",
       [](TGoKernel& k) {
         EXPECT_TRUE(k.PlayMove(P("ha")));
         EXPECT_TRUE(k.PlayMove(P("hb")));
       }},
      {"a pass and a move",
       [](TGoKernel& k) {
         k.PlayPass();
         EXPECT_TRUE(k.PlayMove(P("hb")));
       }},
      {"setup stones and marks",
       [](TGoKernel& k) {
         EXPECT_TRUE(k.EditStone(P("ha"), kToolBlack));
         EXPECT_TRUE(k.EditStone(P("hb"), kToolWhite));
         EXPECT_TRUE(k.EditStone(P("ee"), kToolErase));
         EXPECT_TRUE(k.EditMark(P("hc"), kMarkLabel));
         EXPECT_TRUE(k.EditMark(P("hd"), kMarkTriangle));
         EXPECT_TRUE(k.EditStone(P("ha"), kToolBlack));  // takes the stone back
       }},
      {"back two moves and play again",
       [](TGoKernel& k) {
         EXPECT_TRUE(k.PlayMove(P("ha")));
         EXPECT_TRUE(k.PlayMove(P("hb")));
         EXPECT_TRUE(k.PlayMove(P("hc")));
         EXPECT_TRUE(k.GoToPrev());
         EXPECT_TRUE(k.GoToPrev());
         EXPECT_TRUE(k.PlayMove(P("hd")));
         EXPECT_EQ(k.Current->Next, nullptr);
         EXPECT_EQ(k.StudyNode->Next->Next, k.Current);  // ha, hd: hb and hc were cut
       }},
      {"a setup edit in the middle of the study line cuts what follows",
       [](TGoKernel& k) {
         EXPECT_TRUE(k.PlayMove(P("ha")));
         EXPECT_TRUE(k.PlayMove(P("hb")));
         EXPECT_TRUE(k.GoToPrev());
         EXPECT_TRUE(k.EditStone(P("hc"), kToolWhite));
         EXPECT_EQ(k.Current->Next, nullptr);
         EXPECT_EQ(GetPropText(k.Current, "AW"), "hc");
       }},
      {"deleting study nodes",
       [](TGoKernel& k) {
         EXPECT_TRUE(k.PlayMove(P("ha")));
         EXPECT_TRUE(k.PlayMove(P("hb")));
         EXPECT_TRUE(k.PlayMove(P("hc")));
         EXPECT_TRUE(k.DeleteNode(k.StudyNode->Next->Next));  // hb: hc follows ha
         EXPECT_EQ(MovePos(k.StudyNode->Next->Next), P("hc"));
         EXPECT_TRUE(k.DeleteNode(k.StudyNode->Next->Next));
         EXPECT_EQ(k.Current, k.StudyNode->Next);
         EXPECT_TRUE(k.DeleteNode(k.Current));
         EXPECT_EQ(k.Current, k.StudyNode);
         EXPECT_SHOWS_CURRENT(k);
       }},
      {"operations refused in study mode",
       [](TGoKernel& k) {
         EXPECT_TRUE(k.PlayMove(P("ha")));
         TGoNode* current = k.Current;
         const std::string tree = Tree(k);
         EXPECT_FALSE(k.DeleteNode(k.StudyNode));
         EXPECT_FALSE(k.DeleteNode(k.Root));
         EXPECT_FALSE(k.RemoveNode(k.StudyNode));
         EXPECT_FALSE(k.DeleteBranch(k.Current));
         EXPECT_FALSE(k.AutoReply());
         EXPECT_FALSE(k.GoToParent());
         EXPECT_FALSE(k.GoToPrevBranch());
         EXPECT_FALSE(k.GoToNextBranch());
         k.MergeBranches();
         EXPECT_EQ(k.Current, current);
         EXPECT_EQ(Tree(k), tree);
       }},
      {"restart and play again",
       [](TGoKernel& k) {
         EXPECT_TRUE(k.PlayMove(P("ha")));
         EXPECT_TRUE(k.PlayMove(P("hb")));
         k.RestartStudy();
         EXPECT_TRUE(k.PlayMove(P("hc")));
       }},
      {"an edit, back to the start, and a move over it",
       [](TGoKernel& k) {
         EXPECT_TRUE(k.EditStone(P("ha"), kToolBlack));
         EXPECT_TRUE(k.GoToHead());
         EXPECT_TRUE(k.PlayMove(P("hb")));
         EXPECT_EQ(GetPropText(k.StudyNode->Next, "AB"), "");
       }},
      {"cutting after the start with Current deep in the line",
       [](TGoKernel& k) {
         EXPECT_TRUE(k.PlayMove(P("ha")));
         EXPECT_TRUE(k.PlayMove(P("hb")));
         EXPECT_TRUE(k.CutAfter(k.StudyNode, true));
         EXPECT_EQ(k.Current, k.StudyNode);
         EXPECT_SHOWS_CURRENT(k);
       }},
      {"a move where the record's continuation plays is a new study move",
       [](TGoKernel& k) {
         TGoNode* saved = k.SavedNext;
         TGoNode* first = IsBranch(saved) ? FirstChildNode(saved) : saved;
         const TGoPos next = MovePos(first);
         if (!k.OnBoard(next))
           return;  // a line end: there is no continuation
         EXPECT_TRUE(k.PlayMove(next));
         EXPECT_EQ(k.Current, k.StudyNode->Next);
         EXPECT_NE(k.Current, first);
       }},
  };
  for (const int start : {0, 1, 2, 3, 4, 6}) {
    for (const Row& r : rows) {
      SCOPED_TRACE(::testing::Message() << "start " << start << ": " << r.name);
      TGoKernel k;
      Load(k, kRecord);
      ShowNode(k, start);
      const std::string tree = Tree(k);
      k.SetStudy(true);
      TGoNode* studyNode = k.Current;
      r.steps(k);
      EXPECT_TRUE(k.Study);
      EXPECT_TREE_OK(k);
      EXPECT_SHOWS_CURRENT(k);
      k.SetStudy(false);
      EXPECT_EQ(Tree(k), tree);
      EXPECT_EQ(k.Current, studyNode);
      EXPECT_TREE_OK(k);
      EXPECT_SHOWS_CURRENT(k);
    }
  }
}

// At the root, every addition goes into a new node after it.
TEST(Study, AtTheRootEverythingGoesIntoNewNodes) {
  TGoKernel k;
  Load(k, "(;SZ[9]AB[ee]LB[aa:A];B[cc])");
  k.SetStudy(true);
  EXPECT_TRUE(k.EditStone(P("dd"), kToolWhite));
  EXPECT_EQ(Tree(k), "(;SZ[9]AB[ee]LB[aa:A];AW[dd])");
  EXPECT_EQ(IndexOf(k, k.Current), 1);
  EXPECT_TRUE(k.GoToHead());
  // A mark made at the start goes into a new node and its label starts again at LabelStart.
  EXPECT_EQ(k.NextLabel, "B");
  EXPECT_TRUE(k.EditMark(P("bb"), kMarkLabel));
  EXPECT_EQ(Tree(k), "(;SZ[9]AB[ee]LB[aa:A];LB[bb:A])");
  EXPECT_EQ(Marks(k), "bb=LB:A");
  EXPECT_TRUE(k.GoToHead());
  EXPECT_TRUE(k.PlayMove(P("dc")));
  EXPECT_EQ(Tree(k), "(;SZ[9]AB[ee]LB[aa:A];B[dc])");
  EXPECT_TREE_OK(k);
  k.SetStudy(false);
  EXPECT_EQ(Tree(k), "(;SZ[9]AB[ee]LB[aa:A];B[cc])");
  EXPECT_EQ(k.Current, k.Root);
  EXPECT_TREE_OK(k);
}

TEST(Study, AMarkAtAStartWithAMoveGoesIntoANewNode) {
  TGoKernel k;
  Load(k, "(;SZ[9];B[cc]LB[aa:A][ab:B];W[dd])");
  ShowNode(k, 1);
  EXPECT_EQ(k.NextLabel, "C");
  k.SetStudy(true);
  EXPECT_TRUE(k.EditMark(P("bb"), kMarkLabel));
  EXPECT_EQ(Tree(k), "(;SZ[9];B[cc]LB[aa:A][ab:B];LB[bb:A])");
  // Further marks go into that node, with the label following on.
  EXPECT_TRUE(k.EditMark(P("bc"), kMarkLabel));
  EXPECT_TRUE(k.EditMark(P("bd"), kMarkCross));
  EXPECT_EQ(Tree(k), "(;SZ[9];B[cc]LB[aa:A][ab:B];LB[bb:A][bc:B]MA[bd])");
  EXPECT_EQ(Marks(k), "bb=LB:A bc=LB:B bd=MA");
  EXPECT_TREE_OK(k);
  k.SetStudy(false);
  EXPECT_EQ(Tree(k), "(;SZ[9];B[cc]LB[aa:A][ab:B];W[dd])");
}

// Changes made to the start node itself stay in the record after study mode ends.
TEST(Study, ChangesToTheStartNodeStay) {
  struct Row {
    const char* name;
    const char* sgf;
    int start;
    std::function<void(TGoKernel&)> steps;
    const char* inStudy;
    const char* after;
  };
  const Row rows[] = {
      {"a move goes into a start without move or setup", "(;SZ[9];B[aa];C[x];W[bb])", 2,
       [](TGoKernel& k) { EXPECT_TRUE(k.PlayMove(P("cc"))); }, "(;SZ[9];B[aa];C[x]W[cc])",
       "(;SZ[9];B[aa];C[x]W[cc];W[bb])"},
      {"setup goes into a start without a move", "(;SZ[9];B[aa];AW[dd];W[bb])", 2,
       [](TGoKernel& k) { EXPECT_TRUE(k.EditStone(P("cc"), kToolBlack)); }, "(;SZ[9];B[aa];AW[dd]AB[cc])",
       "(;SZ[9];B[aa];AW[dd]AB[cc];W[bb])"},
      {"taking the start's own setup back leaves it empty, but in place", "(;SZ[9];B[aa];AB[cc];W[bb])", 2,
       [](TGoKernel& k) {
         EXPECT_TRUE(k.EditStone(P("cc"), kToolBlack));
         EXPECT_EQ(k.Current, k.StudyNode);
         EXPECT_EQ(k.GetCell(2, 2).Colour, kEmpty);  // rebuilt although the node stays
       },
       "(;SZ[9];B[aa];)", "(;SZ[9];B[aa];;W[bb])"},
      {"a mark goes into a start without a move", "(;SZ[9];B[aa];AW[dd];W[bb])", 2,
       [](TGoKernel& k) { EXPECT_TRUE(k.EditMark(P("cc"), kMarkCircle)); }, "(;SZ[9];B[aa];AW[dd]CR[cc])",
       "(;SZ[9];B[aa];AW[dd]CR[cc];W[bb])"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    ShowNode(k, r.start);
    TGoNode* start = k.Current;
    k.SetStudy(true);
    r.steps(k);
    EXPECT_EQ(Tree(k), r.inStudy);
    EXPECT_TREE_OK(k);
    EXPECT_SHOWS_CURRENT(k);
    k.SetStudy(false);
    EXPECT_EQ(Tree(k), r.after);
    EXPECT_EQ(k.Current, start);
    EXPECT_TREE_OK(k);
  }
}

TEST(Study, DeleteNodeTouchesOnlyTheStudyLine) {
  TGoKernel k;
  Load(k, kRecord);
  ShowNode(k, 2);
  k.SetStudy(true);
  TGoNode* saved = k.SavedNext;
  TGoNode* inSaved = FirstChildNode(saved);
  TGoNode* before = NodeAt(k, 1);
  ASSERT_TRUE(k.PlayMove(P("ha")));
  const std::string tree = Tree(k);
  for (TGoNode* n : {k.Root, before, k.StudyNode, inSaved}) {
    EXPECT_FALSE(k.DeleteNode(n));
    EXPECT_EQ(Tree(k), tree);
    EXPECT_TREE_OK(k);
  }
  k.SetStudy(false);
  EXPECT_EQ(Tree(k), kRecord);
}

TEST(Study, AutoReplyDoesNotAnswer) {
  TGoKernel k;
  Load(k, "(;AB[ac];B[aa](;W[bb];B[cc]KEY[])(;W[dd];B[ee]KEY[]))");
  ASSERT_TRUE(k.PlayMove(P("aa")));
  k.SetStudy(true);
  ASSERT_TRUE(k.PlayMove(P("bb")));
  ASSERT_TRUE(k.PlayMove(P("cc")));
  AddProp(k.Current, "KEY", "");
  EXPECT_FALSE(k.AutoReply());
  EXPECT_TRUE(k.GoToPrev());
  EXPECT_FALSE(k.AutoReply());
  EXPECT_TREE_OK(k);
}

// A new record or a load ends study mode; the study line goes with the old record.
TEST(Study, LoadingAndNewRecordsEndStudy) {
  for (int how = 0; how < 3; ++how) {
    SCOPED_TRACE(how);
    TGoKernel k;
    Load(k, kRecord);
    ShowNode(k, 3);
    k.SetStudy(true);
    ASSERT_TRUE(k.PlayMove(P("ha")));
    ASSERT_TRUE(k.EditStone(P("hb"), kToolBlack));
    if (how == 0) {
      Load(k, "(;SZ[9];B[aa])");
      EXPECT_EQ(Tree(k), "(;SZ[9];B[aa])");
    } else if (how == 1) {
      k.NewRecord(kBlack);
      EXPECT_EQ(Tree(k), "(;SZ[9])");
    } else {
      Load(k, "not a record");
      EXPECT_EQ(Tree(k), "(;SZ[9])");
    }
    EXPECT_FALSE(k.Study);
    EXPECT_EQ(k.StudyStart(), nullptr);
    EXPECT_EQ(k.Current, k.Root);
    EXPECT_TREE_OK(k);
  }
  // The kernel may also be destroyed while studying.
  TGoKernel k;
  Load(k, kRecord);
  ShowNode(k, 3);
  k.SetStudy(true);
  ASSERT_TRUE(k.PlayMove(P("ha")));
}

// Cutting above the start of study (no operation of the program does it) still leaves a
// sound tree.
TEST(Study, CuttingAboveTheStartLeavesASoundTree) {
  TGoKernel k;
  Load(k, kRecord);
  ShowNode(k, 3);
  k.SetStudy(true);
  ASSERT_TRUE(k.PlayMove(P("ha")));
  EXPECT_TRUE(k.CutAfter(k.Root, true));
  EXPECT_EQ(Tree(k), "(;SZ[9]AB[ee]SRM[]TR[ee])");
  EXPECT_EQ(k.Current, k.Root);
  EXPECT_TREE_OK(k);
  k.SetStudy(false);
  EXPECT_TREE_OK(k);
}

// Merging in study mode could delete the branch that holds the study line: nothing merges.
TEST(Study, MergeBranchesDoesNothing) {
  const char* sgf = "(;SZ[9](;B[aa];W[bb])(;B[aa];W[cc])(;B[aa];W[dd]))";
  for (const int start : {0, 1, 2, 5, 6}) {
    SCOPED_TRACE(start);
    TGoKernel k;
    Load(k, sgf);
    ShowNode(k, start);
    k.SetStudy(true);
    ASSERT_TRUE(k.PlayMove(P("ee")));
    const std::string tree = Tree(k);
    TGoNode* current = k.Current;
    k.MergeBranches();
    EXPECT_EQ(Tree(k), tree);
    EXPECT_EQ(k.Current, current);
    EXPECT_TREE_OK(k);
    k.SetStudy(false);
    EXPECT_EQ(Tree(k), sgf);
    // Outside study mode the same record merges.
    k.MergeBranches();
    EXPECT_EQ(Tree(k), "(;SZ[9];B[aa](;W[bb])(;W[cc])(;W[dd]))");
    EXPECT_TREE_OK(k);
  }
}

// A new variation would leave the plain study line: study mode makes none.
TEST(Study, NewBranchDoesNothing) {
  TGoKernel k;
  Load(k, "(;SZ[9];B[aa])");
  k.GoToTail();
  k.SetStudy(true);
  ASSERT_TRUE(k.PlayMove(P("bb")));
  const std::string tree = Tree(k);
  TGoNode* current = k.Current;
  k.NewBranch();
  EXPECT_EQ(Tree(k), tree);
  EXPECT_EQ(k.Current, current);
  EXPECT_TREE_OK(k);
}

// Tree editing — AddNode, NewBranch, CutAfter, RemoveNode, DeleteBranch, DeleteNode,
// MergeBranches, EditStone, EditMark.
#include "TestCheck.h"

#include <gtest/gtest.h>


// Each row loads a record, shows node `current`, and asks AddNode for an element at node `node`.
// It then compares the whole tree as text and the document index of the element returned. Indices
// count nodes only, never branch elements. For example, in "(;SZ[9];B[aa](;W[bb])(;W[cc]))" the
// root is 0, B[aa] is 1, W[bb] is 2 and W[cc] is 3.
TEST(AddNode, Cases) {
  struct Row {
    const char* name;
    const char* sgf;
    // This matters for an empty node right after the root. With Current at 2 a move fills the
    // empty node, but with Current at the root (0) a new node is appended after it instead.
    int current;  // Current while adding (it decides "at the root")
    int node;
    std::uint8_t kind;
    // An empty prop asks for a setup element. Rows show that such a request reuses a node without
    // a move, or the root outside study mode (result 0). After a move it inserts an empty node
    // instead.
    const char* prop;  // "" for none
    const char* value;
    const char* tree;
    // The answer's index after the edit. For "a move after a plain continuation" it is 3: the old
    // W[bb] becomes branch 1 at index 2 and the new W[cc] follows at 3.
    int result;  // document order of the answer afterwards
  };
  const Row rows[] = {
      {"a move after a plain continuation: the continuation becomes branch 1", "(;SZ[9];B[aa];W[bb])", 1, 1, kNode,
       "W", "cc", "(;SZ[9];B[aa](;W[bb])(;W[cc]))", 3},
      {"a second different move: branch 3", "(;SZ[9];B[aa](;W[bb])(;W[cc]))", 1, 1, kNode, "W", "dd",
       "(;SZ[9];B[aa](;W[bb])(;W[cc])(;W[dd]))", 4},
      {"a longer continuation goes into branch 1 whole", "(;SZ[9];B[aa];W[bb];B[cc])", 1, 1, kNode, "W", "dd",
       "(;SZ[9];B[aa](;W[bb];B[cc])(;W[dd]))", 4},
      {"a move at a line end is appended", "(;SZ[9];B[aa])", 1, 1, kNode, "W", "bb", "(;SZ[9];B[aa];W[bb])", 2},
      {"a pass", "(;SZ[9];B[aa])", 1, 1, kNode, "W", "", "(;SZ[9];B[aa];W[])", 2},
      {"a move on the root makes a new node although the root has no move", "(;SZ[9])", 0, 0, kNode, "B", "aa",
       "(;SZ[9];B[aa])", 1},
      {"a move into an empty node", "(;SZ[9];B[aa];)", 2, 2, kNode, "W", "bb", "(;SZ[9];B[aa];W[bb])", 2},
      {"a move into a node with a comment only, continuation or not", "(;SZ[9];B[aa];C[x];B[cc])", 2, 2, kNode, "W",
       "bb", "(;SZ[9];B[aa];C[x]W[bb];B[cc])", 2},
      {"not into a setup node", "(;SZ[9];AB[cc])", 1, 1, kNode, "B", "aa", "(;SZ[9];AB[cc];B[aa])", 2},
      {"not into an erasing node", "(;SZ[9];AE[cc])", 1, 1, kNode, "B", "aa", "(;SZ[9];AE[cc];B[aa])", 2},
      {"not into an empty node while Current is the root", "(;SZ[9];)", 0, 1, kNode, "B", "aa", "(;SZ[9];;B[aa])", 2},
      {"setup after a move: a node inserted before the continuation", "(;SZ[9];B[aa];W[bb])", 1, 1, kNode, "", "",
       "(;SZ[9];B[aa];;W[bb])", 2},
      {"setup after a move: a node inserted before the branches", "(;SZ[9];B[aa](;W[bb])(;W[cc]))", 1, 1, kNode, "",
       "", "(;SZ[9];B[aa];(;W[bb])(;W[cc]))", 2},
      {"setup into a node without a move", "(;SZ[9];B[aa];AB[cc];W[bb])", 2, 2, kNode, "", "",
       "(;SZ[9];B[aa];AB[cc];W[bb])", 2},
      {"setup into the root outside study mode", "(;SZ[9];B[aa])", 0, 0, kNode, "", "", "(;SZ[9];B[aa])", 0},
      {"a branch at a line end", "(;SZ[9];B[aa])", 1, 1, kBranch, "", "", "(;SZ[9];B[aa](;))", 2},
      {"a branch after a plain continuation", "(;SZ[9];B[aa];W[bb])", 1, 1, kBranch, "", "",
       "(;SZ[9];B[aa](;W[bb])(;))", 3},
      {"a branch after branches", "(;SZ[9];B[aa](;W[bb])(;W[cc]))", 1, 1, kBranch, "", "",
       "(;SZ[9];B[aa](;W[bb])(;W[cc])(;))", 4},
      {"a branch inside a branch", "(;SZ[9];B[aa](;W[bb])(;W[cc]))", 3, 3, kBranch, "", "",
       "(;SZ[9];B[aa](;W[bb])(;W[cc](;)))", 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    // Sets Current to the node with this index and shows its position, so the edit starts from the
    // same state a user would see.
    ShowNode(k, r.current);
    TGoNode* current = k.Current;
    TGoNode* result = k.AddNode(NodeAt(k, r.node), r.kind, r.prop, r.value);
    EXPECT_EQ(k.Current, current);  // AddNode leaves Current (and the position) alone
    EXPECT_EQ(Tree(k), r.tree);
    // When AddNode reuses a node rather than creating one, IndexOf gives that node's own index, as
    // in the rows whose result equals `node`.
    EXPECT_EQ(IndexOf(k, result), r.result);
    // Checks the links of the edited tree as a whole, in addition to its text.
    EXPECT_TREE_OK(k);
  }
}

// NeedsNewNode says whether an edit of the kind `prop` at `node` must create a node. Per the rows:
// a move needs one after a move, a setup node or an erasing node. A node holding only marks or a
// comment takes the move itself. At the root, setup outside study mode goes into the root itself.
TEST(NeedsNewNode, Cases) {
  struct Row {
    const char* name;
    const char* sgf;
    int current;
    int node;
    // "" stands for setup or marks; a property name stands for a move of that colour.
    const char* prop;
    bool needed;
  };
  const Row rows[] = {
      {"setup at the root outside study", "(;SZ[9];B[aa])", 0, 0, "", false},
      {"a move at the root", "(;SZ[9];B[aa])", 0, 0, "B", true},
      {"setup at a move", "(;SZ[9];B[aa])", 1, 1, "", true},
      {"setup at a setup node", "(;SZ[9];AB[aa])", 1, 1, "", false},
      {"a move at a setup node", "(;SZ[9];AB[aa])", 1, 1, "W", true},
      {"a move at an erasing node", "(;SZ[9];AE[aa])", 1, 1, "W", true},
      {"a move at a white setup node", "(;SZ[9];AW[aa])", 1, 1, "W", true},
      {"a move at a move", "(;SZ[9];W[aa])", 1, 1, "B", true},
      {"a move at a marked node", "(;SZ[9];TR[aa]C[x])", 1, 1, "B", false},
      {"a move at an empty node", "(;SZ[9];)", 1, 1, "B", false},
      {"setup at an empty node", "(;SZ[9];)", 1, 1, "", false},
      {"a move at an empty node while at the root", "(;SZ[9];)", 0, 1, "B", true},
      {"setup at an empty node while at the root", "(;SZ[9];)", 0, 1, "", true},
      {"setup at a marked node while at the root", "(;SZ[9];C[x])", 0, 1, "", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    // Current matters to the answer. The same empty node 1 needs no new node for a move while it
    // is shown, but needs one while the root is shown.
    ShowNode(k, r.current);
    EXPECT_EQ(k.NeedsNewNode(NodeAt(k, r.node), r.prop), r.needed);
  }
  // In study mode at the root, setup and marks need a new node too.
  TGoKernel k;
  Load(k, "(;SZ[9];B[aa])");
  k.SetStudy(true);
  // The same call outside study mode answers false (first row). In study mode setup at the root
  // needs a new node instead.
  EXPECT_TRUE(k.NeedsNewNode(k.Root, ""));
}

// NewBranch adds an empty branch after Current and moves Current onto its node. From the root in
// "(;SZ[9];B[aa])", B[aa] is wrapped into branch 1 and the new empty node gets index 2.
TEST(NewBranch, Cases) {
  struct Row {
    const char* sgf;
    int current;
    const char* tree;
    int after;
  };
  const Row rows[] = {
      {"(;SZ[9];B[aa];W[bb])", 1, "(;SZ[9];B[aa](;W[bb])(;))", 3},
      {"(;SZ[9];B[aa])", 1, "(;SZ[9];B[aa](;))", 2},
      {"(;SZ[9];B[aa](;W[bb])(;W[cc]))", 1, "(;SZ[9];B[aa](;W[bb])(;W[cc])(;))", 4},
      {"(;SZ[9];B[aa])", 0, "(;SZ[9](;B[aa])(;))", 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.sgf);
    TGoKernel k;
    Load(k, r.sgf);
    ShowNode(k, r.current);
    // The empty node must show the same position as the node before it, so the text of the board
    // is captured before the call.
    const std::string shown = Shown(k);
    k.NewBranch();
    EXPECT_EQ(Tree(k), r.tree);
    EXPECT_EQ(IndexOf(k, k.Current), r.after);
    EXPECT_EQ(Shown(k), shown);  // the empty node shows the position of the node before it
    EXPECT_TREE_OK(k);
    EXPECT_SHOWS_CURRENT(k);
  }
}

// CutAfter frees everything after `node`, including its branches, and returns false when nothing
// follows. If Current lay in the freed part it moves to the cut node. Otherwise it stays where it
// was.
TEST(CutAfter, Cases) {
  struct Row {
    const char* name;
    const char* sgf;
    int current;
    int node;
    bool cut;
    const char* tree;
    int after;
  };
  // Indices in this record: root 0, B[aa] 1, W[bb] 2, B[cc] 3, W[dd] 4, B[ee] 5. So cutting at 3
  // drops only W[dd], and 4 ends its line.
  const char* fork = "(;SZ[9];B[aa];W[bb](;B[cc];W[dd])(;B[ee]))";
  const Row rows[] = {
      {"the rest of a chain and its branches", fork, 0, 1, true, "(;SZ[9];B[aa])", 0},
      {"only the branches", fork, 1, 2, true, "(;SZ[9];B[aa];W[bb])", 1},
      {"inside a branch", fork, 0, 3, true, "(;SZ[9];B[aa];W[bb](;B[cc])(;B[ee]))", 0},
      {"nothing after a line end", fork, 0, 4, false, fork, 0},
      {"Current inside what is freed moves to the cut node", fork, 4, 1, true, "(;SZ[9];B[aa])", 1},
      {"Current deep in a later branch", fork, 5, 2, true, "(;SZ[9];B[aa];W[bb])", 2},
      {"Current before the cut stays", fork, 1, 3, true, "(;SZ[9];B[aa];W[bb](;B[cc])(;B[ee]))", 1},
      {"Current in a sibling branch stays", fork, 5, 3, true, "(;SZ[9];B[aa];W[bb](;B[cc])(;B[ee]))", 4},
  };
  for (const Row& r : rows) {
    // Each row runs with and without rebuilding the position. The shown position is checked only
    // when it was rebuilt.
    for (const bool rebuild : {false, true}) {
      SCOPED_TRACE(::testing::Message() << r.name << (rebuild ? ", with rebuild" : ""));
      TGoKernel k;
      Load(k, r.sgf);
      ShowNode(k, r.current);
      EXPECT_EQ(k.CutAfter(NodeAt(k, r.node), rebuild), r.cut);
      EXPECT_EQ(Tree(k), r.tree);
      EXPECT_EQ(IndexOf(k, k.Current), r.after);
      EXPECT_TREE_OK(k);
      if (rebuild) {
        EXPECT_SHOWS_CURRENT(k);
      }
    }
  }
  // A branch is not a node: nothing is cut.
  TGoKernel k;
  Load(k, fork);
  // Root, B[aa], W[bb], then the first branch element: a branch is refused and the tree stays as
  // it was.
  EXPECT_FALSE(k.CutAfter(k.Root->Next->Next->Next, true));
  EXPECT_EQ(Tree(k), fork);
}

// RemoveNode takes a node out and links what followed it in its place. Per the rows, it returns
// true only when the node itself was unlinked. For a node alone in its branch, the rows expect
// false while the branch is still deleted, and the last sibling joins the line. The root, and a
// lone node followed by branches, are left untouched.
TEST(RemoveNode, Cases) {
  struct Row {
    const char* name;
    const char* sgf;
    int current;
    int node;
    bool removed;
    const char* tree;
    int after;
  };
  const Row rows[] = {
      {"in the middle of a chain", "(;SZ[9];B[aa];;W[bb])", 0, 2, true, "(;SZ[9];B[aa];W[bb])", 1},
      {"at the end of a chain", "(;SZ[9];B[aa];)", 2, 2, true, "(;SZ[9];B[aa])", 1},
      {"between a node and branches", "(;SZ[9];B[aa];(;W[bb])(;W[cc]))", 2, 2, true,
       "(;SZ[9];B[aa](;W[bb])(;W[cc]))", 1},
      {"first of a branch with more nodes", "(;SZ[9];B[aa](;;W[bb])(;W[cc]))", 2, 2, true,
       "(;SZ[9];B[aa](;W[bb])(;W[cc]))", 1},
      {"alone in its branch: the branch is deleted", "(;SZ[9];B[aa](;)(;W[cc]))", 2, 2, false,
       "(;SZ[9];B[aa];W[cc])", 1},
      {"alone in one of three branches", "(;SZ[9];B[aa](;W[bb])(;)(;W[cc]))", 3, 3, false,
       "(;SZ[9];B[aa](;W[bb])(;W[cc]))", 1},
      {"alone, and the other branch starts empty", "(;SZ[9];B[aa](;)(;))", 2, 2, false, "(;SZ[9];B[aa](;))", 1},
      {"alone in its branch and followed by branches: nothing", "(;SZ[9];B[aa](;(;W[bb])(;W[cc]))(;W[dd]))", 3, 2,
       false, "(;SZ[9];B[aa](;(;W[bb])(;W[cc]))(;W[dd]))", 3},
      {"never the root", "(;SZ[9];B[aa])", 1, 0, false, "(;SZ[9];B[aa])", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    ShowNode(k, r.current);
    // The result alone does not show whether the tree changed, so the text is compared in every
    // row.
    EXPECT_EQ(k.RemoveNode(NodeAt(k, r.node)), r.removed);
    EXPECT_EQ(Tree(k), r.tree);
    EXPECT_EQ(IndexOf(k, k.Current), r.after);
    EXPECT_TREE_OK(k);
  }
}

// DeleteBranch deletes the branch holding `element`. When a single sibling remains, it joins the
// parent chain and an empty fork node before it goes too. Current always ends on the fork node,
// wherever it was. An element of the top-level chain, or the root, is refused.
TEST(DeleteBranch, Cases) {
  struct Row {
    const char* name;
    const char* sgf;
    int current;
    int node;          // the element is this node...
    bool branchItself;  // ...or the branch that holds it
    bool deleted;
    const char* tree;
    int after;
  };
  // Indices in two: root 0, B[aa] 1, W[bb] 2, B[cc] 3, W[dd] 4. Row "from deep in the branch"
  // passes 3 and still deletes the whole branch from W[bb].
  const char* two = "(;SZ[9];B[aa](;W[bb];B[cc])(;W[dd]))";
  // Indices in nested: root 0, B[aa] 1, W[bb] 2, B[cc] 3, B[dd] 4, W[ee] 5. Deleting 5 joins W[bb]
  // with its own forks still intact.
  const char* nested = "(;SZ[9];B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))";
  const Row rows[] = {
      {"the second of two: the first joins the parent chain", two, 0, 4, false, true, "(;SZ[9];B[aa];W[bb];B[cc])",
       1},
      {"the first of two: the second joins the parent chain", two, 0, 2, false, true, "(;SZ[9];B[aa];W[dd])", 1},
      {"from deep in the branch", two, 0, 3, false, true, "(;SZ[9];B[aa];W[dd])", 1},
      {"the branch itself", two, 0, 3, true, true, "(;SZ[9];B[aa];W[dd])", 1},
      {"Current inside the deleted branch goes to the fork", two, 3, 2, false, true, "(;SZ[9];B[aa];W[dd])", 1},
      {"Current elsewhere goes to the fork too", "(;SZ[9];B[aa];W[bb](;B[cc])(;B[dd]))", 0, 4, false, true,
       "(;SZ[9];B[aa];W[bb];B[cc])", 2},
      {"one of three: only that one goes", "(;SZ[9];B[aa](;W[bb])(;W[cc])(;W[dd]))", 0, 3, false, true,
       "(;SZ[9];B[aa](;W[bb])(;W[dd]))", 1},
      {"the last of three", "(;SZ[9];B[aa](;W[bb])(;W[cc])(;W[dd]))", 0, 4, true, true,
       "(;SZ[9];B[aa](;W[bb])(;W[cc]))", 1},
      {"the other one starts with an empty node: it stays a branch", "(;SZ[9];B[aa](;;W[bb])(;W[cc]))", 0, 4, false,
       true, "(;SZ[9];B[aa](;;W[bb]))", 1},
      {"an empty fork node goes when the line joins", "(;SZ[9];B[aa];(;W[bb])(;W[cc]))", 0, 4, false, true,
       "(;SZ[9];B[aa];W[bb])", 1},
      {"the root as the fork", "(;SZ[9](;B[aa])(;B[bb]))", 2, 2, false, true, "(;SZ[9];B[aa])", 0},
      {"an empty fork node first in a branch", "(;SZ[9](;C[x])(;(;B[aa])(;B[bb])))", 0, 4, false, true,
       "(;SZ[9](;C[x])(;B[aa]))", 0},
      {"a nested fork", nested, 0, 4, false, true, "(;SZ[9];B[aa](;W[bb];B[cc])(;W[ee]))", 2},
      {"the joining line keeps its forks", nested, 0, 5, false, true, "(;SZ[9];B[aa];W[bb](;B[cc])(;B[dd]))", 1},
      {"the only branch", "(;SZ[9];B[aa](;W[bb];B[cc]))", 0, 2, false, true, "(;SZ[9];B[aa])", 1},
      {"an element of the top-level chain", two, 0, 1, false, false, two, 0},
      {"the root", two, 1, 0, false, false, two, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    ShowNode(k, r.current);
    TGoNode* element = NodeAt(k, r.node);
    // OwnerBranch gives the branch element that holds the node, so the call receives a branch
    // rather than a node.
    if (r.branchItself)
      element = OwnerBranch(element);
    EXPECT_EQ(k.DeleteBranch(element), r.deleted);
    EXPECT_EQ(Tree(k), r.tree);
    EXPECT_EQ(IndexOf(k, k.Current), r.after);
    EXPECT_TREE_OK(k);
    EXPECT_SHOWS_CURRENT(k);
  }
  TGoKernel k;
  // An empty kernel with a null element answers false rather than touching the tree.
  EXPECT_FALSE(k.DeleteBranch(nullptr));
}

// DeleteNode removes one node and its successors follow its predecessor. If the node was alone in
// its branch, the branch goes and a single remaining sibling joins the line. Current ends on the
// node before the deleted one. An empty node that is followed by branches stays.
TEST(DeleteNode, Cases) {
  struct Row {
    const char* name;
    const char* sgf;
    int current;
    int node;
    bool branchItself;
    bool deleted;
    const char* tree;
    int after;
  };
  // Indices: root 0, B[aa] 1, W[bb] 2, B[cc] 3. Deleting 2 with Current at 3 leaves
  // "(;SZ[9];B[aa];B[cc])" with Current at 1.
  const char* chain = "(;SZ[9];B[aa];W[bb];B[cc])";
  const char* two = "(;SZ[9];B[aa](;W[bb];B[cc])(;W[dd]))";
  const Row rows[] = {
      {"the root", chain, 1, 0, false, false, chain, 1},
      {"in the middle of a chain: its successors follow its predecessor", chain, 3, 2, false, true,
       "(;SZ[9];B[aa];B[cc])", 1},
      {"at the end of a chain", chain, 0, 3, false, true, "(;SZ[9];B[aa];W[bb])", 2},
      {"right after the root", "(;SZ[9];B[aa])", 1, 1, false, true, "(;SZ[9])", 0},
      {"first of a branch with more nodes: the second becomes the first", two, 3, 2, false, true,
       "(;SZ[9];B[aa](;B[cc])(;W[dd]))", 1},
      {"the only node of one of two branches: the other joins", two, 4, 4, false, true,
       "(;SZ[9];B[aa];W[bb];B[cc])", 1},
      {"the only node of one of three branches", "(;SZ[9];B[aa](;W[bb])(;W[cc])(;W[dd]))", 3, 3, false, true,
       "(;SZ[9];B[aa](;W[bb])(;W[dd]))", 1},
      {"the only node of a branch whose sibling starts empty", "(;SZ[9];B[aa](;W[bb])(;;W[cc]))", 2, 2, false, true,
       "(;SZ[9];B[aa](;;W[cc]))", 1},
      {"before branches in a chain", "(;SZ[9];B[aa];W[bb](;B[cc])(;B[dd]))", 2, 2, false, true,
       "(;SZ[9];B[aa](;B[cc])(;B[dd]))", 1},
      {"first of a branch that forks again: emptied, it stays", "(;SZ[9];B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))", 3,
       2, false, true, "(;SZ[9];B[aa](;(;B[cc])(;B[dd]))(;W[ee]))", 2},
      {"a branch", two, 0, 4, true, true, "(;SZ[9];B[aa];W[bb];B[cc])", 1},
      {"an empty node in a chain", "(;SZ[9];B[aa];;W[bb])", 3, 2, false, true, "(;SZ[9];B[aa];W[bb])", 1},
      {"an empty node alone in its branch", "(;SZ[9];B[aa](;)(;W[bb]))", 2, 2, false, true,
       "(;SZ[9];B[aa];W[bb])", 1},
      {"an empty node followed by branches: nothing", "(;SZ[9];B[aa](;(;W[bb])(;W[cc]))(;W[dd]))", 3, 2, false,
       false, "(;SZ[9];B[aa](;(;W[bb])(;W[cc]))(;W[dd]))", 3},
      {"Current elsewhere goes before the deleted node", "(;SZ[9];B[aa](;W[bb];B[cc])(;W[dd]))", 4, 3, false, true,
       "(;SZ[9];B[aa](;W[bb])(;W[dd]))", 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    ShowNode(k, r.current);
    TGoNode* element = NodeAt(k, r.node);
    if (r.branchItself)
      element = OwnerBranch(element);
    EXPECT_EQ(k.DeleteNode(element), r.deleted);
    EXPECT_EQ(Tree(k), r.tree);
    EXPECT_EQ(IndexOf(k, k.Current), r.after);
    EXPECT_TREE_OK(k);
    EXPECT_SHOWS_CURRENT(k);
  }
  TGoKernel k;
  // A null element answers false.
  EXPECT_FALSE(k.DeleteNode(nullptr));
}

// The "back" command deletes the last node again and again down to the root.
TEST(DeleteNode, BackToTheRoot) {
  TGoKernel k;
  Load(k, "(;SZ[9];B[aa](;W[bb];B[cc])(;W[dd];B[ee]))");
  // GoToTail follows the first line, so deletions start at B[cc].
  k.GoToTail();
  while (k.Current != k.Root) {
    // Each step must succeed and leave a sound tree showing the new Current, down to the root.
    ASSERT_TRUE(k.DeleteNode(k.Current));
    ASSERT_TREE_OK(k);
    EXPECT_SHOWS_CURRENT(k);
  }
  // cc, then bb (its branch goes and the other line joins), then aa.
  EXPECT_EQ(Tree(k), "(;SZ[9];W[dd];B[ee])");
  // Deleting the root is refused, which ends any repeated deletion there.
  EXPECT_FALSE(k.DeleteNode(k.Current));
}

// MergeBranches joins sibling branches whose first nodes play the same move and colour. The first
// such branch is kept, and the duplicate's own properties are dropped. Continuations become
// branches under the kept node and are merged in turn. When one branch remains, it joins the line
// and an empty fork node before it goes. First nodes without a move are never compared.
TEST(MergeBranches, Cases) {
  struct Row {
    const char* name;
    const char* sgf;
    const char* tree;
  };
  const Row rows[] = {
      {"the Part's example", "(;SZ[19](;B[aa];W[bb])(;B[aa];W[cc]))", "(;SZ[19];B[aa](;W[bb])(;W[cc]))"},
      {"colours differ", "(;SZ[19](;B[aa])(;W[aa]))", "(;SZ[19](;B[aa])(;W[aa]))"},
      {"points differ", "(;SZ[19](;B[aa];W[bb])(;B[ab];W[bb]))", "(;SZ[19](;B[aa];W[bb])(;B[ab];W[bb]))"},
      {"nothing to merge in a plain line", "(;SZ[19];B[aa];W[bb])", "(;SZ[19];B[aa];W[bb])"},
      {"three times the same move", "(;SZ[19](;B[aa];W[bb])(;B[aa];W[cc])(;B[aa];W[dd]))",
       "(;SZ[19];B[aa](;W[bb])(;W[cc])(;W[dd]))"},
      {"the first and the third of three", "(;SZ[19](;B[aa];W[bb])(;B[cc])(;B[aa];W[dd]))",
       "(;SZ[19](;B[aa](;W[bb])(;W[dd]))(;B[cc]))"},
      {"the second and the third of three", "(;SZ[19](;B[cc])(;B[aa];W[bb])(;B[aa];W[dd]))",
       "(;SZ[19](;B[cc])(;B[aa](;W[bb])(;W[dd])))"},
      {"two pairs", "(;SZ[19](;B[aa];W[bb])(;B[cc];W[dd])(;B[aa];W[ee])(;B[cc];W[ff]))",
       "(;SZ[19](;B[aa](;W[bb])(;W[ee]))(;B[cc](;W[dd])(;W[ff])))"},
      {"the kept one has no continuation", "(;SZ[19](;B[aa])(;B[aa];W[bb]))", "(;SZ[19];B[aa](;W[bb]))"},
      {"the duplicate has no continuation", "(;SZ[19](;B[aa];W[bb])(;B[aa]))", "(;SZ[19];B[aa];W[bb])"},
      {"neither has a continuation", "(;SZ[19](;B[aa])(;B[aa]))", "(;SZ[19];B[aa])"},
      {"the duplicate's own properties are dropped", "(;SZ[19](;B[aa]C[first])(;B[aa]KEY[]C[dup]))",
       "(;SZ[19];B[aa]C[first])"},
      {"a duplicate that forks at once: its branches join the kept node's",
       "(;SZ[19](;B[aa](;W[bb])(;W[cc]))(;B[aa](;W[dd])(;W[ee])))", "(;SZ[19];B[aa](;W[bb])(;W[cc])(;W[dd])(;W[ee]))"},
      {"joined branches are merged in turn", "(;SZ[19](;B[aa](;W[bb])(;W[cc]))(;B[aa](;W[dd])(;W[bb];B[ee])))",
       "(;SZ[19];B[aa](;W[bb](;B[ee]))(;W[cc])(;W[dd]))"},
      {"a plain continuation kept, a forking duplicate", "(;SZ[19](;B[aa];W[bb])(;B[aa](;W[cc])(;W[dd])))",
       "(;SZ[19];B[aa](;W[bb])(;W[cc])(;W[dd]))"},
      {"a forking one kept, a plain duplicate", "(;SZ[19](;B[aa](;W[bb])(;W[cc]))(;B[aa];W[dd]))",
       "(;SZ[19];B[aa](;W[bb])(;W[cc])(;W[dd]))"},
      {"merges deeper in the tree", "(;SZ[19];B[aa](;W[bb](;B[cc];W[dd])(;B[cc];W[ee]))(;W[ff]))",
       "(;SZ[19];B[aa](;W[bb];B[cc](;W[dd])(;W[ee]))(;W[ff]))"},
      {"a merge repeats down the joined line", "(;SZ[19](;B[aa];W[bb];B[cc])(;B[aa];W[bb];B[dd]))",
       "(;SZ[19];B[aa];W[bb](;B[cc])(;B[dd]))"},
      {"first nodes without a move are not compared", "(;SZ[19](;C[x];B[aa])(;C[x];B[bb]))",
       "(;SZ[19](;C[x];B[aa])(;C[x];B[bb]))"},
      {"a first branch without a move", "(;SZ[19](;C[x])(;B[aa];W[bb])(;B[aa];W[cc]))",
       "(;SZ[19](;C[x])(;B[aa](;W[bb])(;W[cc])))"},
      {"passes are the same move", "(;SZ[19](;B[];W[aa])(;B[];W[bb]))", "(;SZ[19];B[](;W[aa])(;W[bb]))"},
      {"an empty fork node goes when the branches collapse", "(;SZ[19];(;B[aa];W[bb])(;B[aa];W[cc]))",
       "(;SZ[19];B[aa](;W[bb])(;W[cc]))"},
      {"a collapse inside a branch", "(;SZ[19](;C[x])(;(;B[aa])(;B[aa])))", "(;SZ[19](;C[x])(;B[aa]))"},
      {"a problem record", "(;SZ[19]AB[cc](;B[aa];W[ab];B[ba]KEY[])(;B[aa];W[ba];B[ab]KEY[])(;B[bb];W[aa]))",
       "(;SZ[19]AB[cc](;B[aa](;W[ab];B[ba]KEY[])(;W[ba];B[ab]KEY[]))(;B[bb];W[aa]))"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel probe;
    Load(probe, r.sgf);
    // Counts the nodes by asking NodeAt for each index until it returns null.
    int nodes = 0;
    while (NodeAt(probe, nodes) != nullptr)
      ++nodes;
    // From every node as Current: the same result, a sound tree and the position of Current.
    for (int current = 0; current < nodes; ++current) {
      SCOPED_TRACE(::testing::Message() << "Current " << current);
      TGoKernel k;
      Load(k, r.sgf);
      ShowNode(k, current);
      k.MergeBranches();
      EXPECT_EQ(Tree(k), r.tree);
      EXPECT_TREE_OK(k);
      EXPECT_SHOWS_CURRENT(k);
    }
  }
}

// EditStone applies a tool at a point. Setup goes into the root or a setup node and otherwise into
// a new node after Current. A tool on the node's own setup stone takes it out. Erasing adds AE,
// and erasing an erased point takes the AE back. A node emptied this way is removed and Current
// moves back, unless branches follow it.
TEST(EditStone, Cases) {
  struct Row {
    const char* name;
    const char* sgf;
    int current;
    const char* point;
    int tool;
    bool ok;
    const char* tree;
    int after;
    // The colour of the point in the position shown after the edit.
    std::uint8_t colour;  // shown at the point afterwards
  };
  const Row rows[] = {
      {"black at a move: a new node after it", "(;SZ[5];B[aa];W[bb])", 1, "cc", kToolBlack, true,
       "(;SZ[5];B[aa];AB[cc];W[bb])", 2, kBlack},
      {"black at a move before branches", "(;SZ[5];B[aa](;W[bb])(;W[cc]))", 1, "dd", kToolBlack, true,
       "(;SZ[5];B[aa];AB[dd](;W[bb])(;W[cc]))", 2, kBlack},
      {"black at the root: into the root", "(;SZ[5];B[aa])", 0, "cc", kToolBlack, true, "(;SZ[5]AB[cc];B[aa])", 0,
       kBlack},
      {"white at a setup node: into it", "(;SZ[5];AB[aa])", 1, "cc", kToolWhite, true, "(;SZ[5];AB[aa]AW[cc])", 1,
       kWhite},
      {"black on the node's own black stone takes it out", "(;SZ[5];AB[aa][cc])", 1, "cc", kToolBlack, true,
       "(;SZ[5];AB[aa])", 1, kEmpty},
      {"white on the node's own black stone takes it out too", "(;SZ[5];AB[aa][cc])", 1, "cc", kToolWhite, true,
       "(;SZ[5];AB[aa])", 1, kEmpty},
      {"black on the node's own white stone takes it out", "(;SZ[5];AW[cc]AB[aa])", 1, "cc", kToolBlack, true,
       "(;SZ[5];AB[aa])", 1, kEmpty},
      {"a stone of a move cannot be taken out", "(;SZ[5];B[cc])", 1, "cc", kToolBlack, false, "(;SZ[5];B[cc])", 1,
       kBlack},
      {"a stone of an earlier node cannot be taken out", "(;SZ[5];AB[cc];C[x])", 2, "cc", kToolWhite, false,
       "(;SZ[5];AB[cc];C[x])", 2, kBlack},
      {"erasing a stone adds AE", "(;SZ[5];B[cc];C[x])", 2, "cc", kToolErase, true, "(;SZ[5];B[cc];C[x]AE[cc])", 2,
       kEmpty},
      {"erasing the node's own setup stone adds AE as well", "(;SZ[5];AB[cc])", 1, "cc", kToolErase, true,
       "(;SZ[5];AB[cc]AE[cc])", 1, kEmpty},
      {"erasing an erased point takes the erase back", "(;SZ[5];B[cc];AE[cc]AB[aa])", 2, "cc", kToolErase, true,
       "(;SZ[5];B[cc];AB[aa])", 2, kBlack},
      {"taking back the only erase removes the emptied node", "(;SZ[5];B[cc];AE[cc])", 2, "cc", kToolErase, true,
       "(;SZ[5];B[cc])", 1, kBlack},
      {"erasing an empty point without AE at a move", "(;SZ[5];B[aa])", 1, "cc", kToolErase, false, "(;SZ[5];B[aa])",
       1, kEmpty},
      {"erasing an empty point without AE at a setup node", "(;SZ[5];AB[aa])", 1, "cc", kToolErase, false,
       "(;SZ[5];AB[aa])", 1, kEmpty},
      {"the emptied node goes, Current goes back", "(;SZ[5];B[aa];AB[cc])", 2, "cc", kToolBlack, true,
       "(;SZ[5];B[aa])", 1, kEmpty},
      {"the emptied node followed by branches stays, and the position is rebuilt",
       "(;SZ[5](;AB[cc](;B[aa])(;B[bb]))(;C[x]))", 1, "cc", kToolBlack, true, "(;SZ[5](;(;B[aa])(;B[bb]))(;C[x]))",
       1, kEmpty},
      {"the emptied node alone in its branch: the branch goes", "(;SZ[5];B[aa](;AB[cc])(;W[bb]))", 2, "cc",
       kToolBlack, true, "(;SZ[5];B[aa];W[bb])", 1, kEmpty},
      {"off the board", "(;SZ[5];B[aa])", 1, "ff", kToolBlack, false, "(;SZ[5];B[aa])", 1, kEmpty},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    ShowNode(k, r.current);
    // P turns letters such as "cc" into a point. On SZ[5] the letters run only from "a" to "e", so
    // "ff" is off the board and the edit is refused.
    EXPECT_EQ(k.EditStone(P(r.point), r.tool), r.ok);
    EXPECT_EQ(Tree(k), r.tree);
    EXPECT_EQ(IndexOf(k, k.Current), r.after);
    const TGoPos p = P(r.point);
    // GetCell takes column and row, which PosCol and PosRow extract from the point.
    EXPECT_EQ(k.GetCell(PosCol(p), PosRow(p)).Colour, r.colour);
    EXPECT_TREE_OK(k);
    EXPECT_SHOWS_CURRENT(k);
  }
}

// The Part's study-mode example: a setup stone at a move node, and taken back again.
TEST(EditStone, InStudyModeAtAMove) {
  // The first edit puts AB[cc] in a new node after B[aa], with W[bb] not shown in the tree while
  // study mode is on. The second takes the stone out, removes the emptied node and moves Current
  // back to the move. Leaving study mode shows W[bb] again.
  TGoKernel k;
  Load(k, "(;SZ[5];B[aa];W[bb])");
  ShowNode(k, 1);
  TGoNode* move = k.Current;
  k.SetStudy(true);
  EXPECT_TRUE(k.EditStone(P("cc"), kToolBlack));
  EXPECT_EQ(Tree(k), "(;SZ[5];B[aa];AB[cc])");
  EXPECT_EQ(k.Current, move->Next);
  EXPECT_EQ(k.GetCell(2, 2).Colour, kBlack);
  EXPECT_TREE_OK(k);
  EXPECT_TRUE(k.EditStone(P("cc"), kToolBlack));
  EXPECT_EQ(Tree(k), "(;SZ[5];B[aa])");
  EXPECT_EQ(k.Current, move);
  EXPECT_EQ(k.GetCell(2, 2).Colour, kEmpty);
  EXPECT_TREE_OK(k);
  EXPECT_SHOWS_CURRENT(k);
  k.SetStudy(false);
  EXPECT_EQ(Tree(k), "(;SZ[5];B[aa];W[bb])");
}

// EditMark puts a mark of `kind` at a point in Current, or in the root outside study mode. The
// same kind again takes it off, and another kind replaces it. A label gets the next label in
// sequence. Current never changes.
TEST(EditMark, Cases) {
  struct Row {
    const char* name;
    const char* sgf;
    int current;
    const char* point;
    int kind;
    bool ok;
    const char* tree;
    // Marks as text: point=KIND, with ":label" for labels, separated by spaces. Empty when none
    // remain.
    const char* marks;
    // The label a further label would get. It starts again at "A" after a row that leaves no label
    // in Current, and does not continue a label of another node.
    const char* nextLabel;
  };
  const Row rows[] = {
      {"a label gets the next label", "(;SZ[5];B[aa])", 1, "cc", kMarkLabel, true, "(;SZ[5];B[aa]LB[cc:A])",
       "cc=LB:A", "B"},
      {"a second label", "(;SZ[5];B[aa]LB[cc:A])", 1, "dd", kMarkLabel, true, "(;SZ[5];B[aa]LB[cc:A][dd:B])",
       "cc=LB:A dd=LB:B", "C"},
      {"a label on a label takes it off", "(;SZ[5];B[aa]LB[cc:A])", 1, "cc", kMarkLabel, true, "(;SZ[5];B[aa])", "",
       "A"},
      {"a cross on a label replaces it", "(;SZ[5];B[aa]LB[cc:A])", 1, "cc", kMarkCross, true, "(;SZ[5];B[aa]MA[cc])",
       "cc=MA", "A"},
      {"a label on a cross replaces it", "(;SZ[5];B[aa]MA[cc])", 1, "cc", kMarkLabel, true,
       "(;SZ[5];B[aa]LB[cc:A])", "cc=LB:A", "B"},
      {"the same kind again toggles off", "(;SZ[5];B[aa]TR[cc][dd])", 1, "cc", kMarkTriangle, true,
       "(;SZ[5];B[aa]TR[dd])", "dd=TR", "A"},
      {"a circle on a triangle", "(;SZ[5];B[aa]TR[cc])", 1, "cc", kMarkCircle, true, "(;SZ[5];B[aa]CR[cc])", "cc=CR",
       "A"},
      {"a cross", "(;SZ[5];B[aa])", 1, "cc", kMarkCross, true, "(;SZ[5];B[aa]MA[cc])", "cc=MA", "A"},
      {"a circle", "(;SZ[5];B[aa])", 1, "cc", kMarkCircle, true, "(;SZ[5];B[aa]CR[cc])", "cc=CR", "A"},
      {"a square on a stone", "(;SZ[5];B[aa])", 1, "aa", kMarkSquare, true, "(;SZ[5];B[aa]SQ[aa])", "aa=SQ", "A"},
      {"a triangle", "(;SZ[5];B[aa])", 1, "cc", kMarkTriangle, true, "(;SZ[5];B[aa]TR[cc])", "cc=TR", "A"},
      {"outside study marks go into the root", "(;SZ[5];B[aa])", 0, "cc", kMarkSquare, true, "(;SZ[5]SQ[cc];B[aa])",
       "cc=SQ", "A"},
      {"a label after a label of another node does not continue it", "(;SZ[5]LB[bb:A];B[aa])", 1, "cc", kMarkLabel,
       true, "(;SZ[5]LB[bb:A];B[aa]LB[cc:A])", "cc=LB:A", "B"},
      {"the shown kind of a root mark (SRM) is only taken off, which finds nothing",
       "(;SZ[5]SRM[]AB[cc]TR[cc];B[aa])", 1, "cc", kMarkTriangle, true, "(;SZ[5]SRM[]AB[cc]TR[cc];B[aa])", "cc=TR",
       "A"},
      {"off the board", "(;SZ[5];B[aa])", 1, "ff", kMarkCross, false, "(;SZ[5];B[aa])", "", "A"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k;
    Load(k, r.sgf);
    ShowNode(k, r.current);
    TGoNode* current = k.Current;
    EXPECT_EQ(k.EditMark(P(r.point), r.kind), r.ok);
    EXPECT_EQ(Tree(k), r.tree);
    EXPECT_EQ(k.Current, current);
    EXPECT_EQ(Marks(k), r.marks);
    EXPECT_EQ(k.NextLabel, r.nextLabel);
    EXPECT_TREE_OK(k);
    EXPECT_SHOWS_CURRENT(k);
  }
}

TEST(EditMark, LabelsFollowLabelStart) {
  TGoKernel k;
  // Set before loading, so the first label of the shown node starts from "1" rather than "A".
  k.LabelStart = "1";
  Load(k, "(;SZ[5];B[aa])");
  k.GoToTail();
  EXPECT_EQ(k.NextLabel, "1");
  for (const char* p : {"ba", "ca", "da"})
    EXPECT_TRUE(k.EditMark(P(p), kMarkLabel));
  EXPECT_EQ(Tree(k), "(;SZ[5];B[aa]LB[ba:1][ca:2][da:3])");
  EXPECT_EQ(k.NextLabel, "4");
  // Taking the middle label off leaves the next label after the last one laid.
  EXPECT_TRUE(k.EditMark(P("ca"), kMarkLabel));
  EXPECT_EQ(Tree(k), "(;SZ[5];B[aa]LB[ba:1][da:3])");
  EXPECT_EQ(k.NextLabel, "4");
  EXPECT_TREE_OK(k);
}

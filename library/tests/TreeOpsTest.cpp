// The library's tree operations: adding, deleting, results and handing a record to the kernel.
#include "GoKernel.h"
#include "GoTreeText.h"
#include "LibraryTestUtil.h"
#include "TOQCheck.h"

#include <gtest/gtest.h>

// Entries of any kind get the same defaults, folders and kind 2 included: type kGosProblem, no
// result, reserved 0, an empty voice name and an empty text. Top-level entries chain in call order
// with no parent.
TEST(AddItem, AppendsTopLevelEntriesInOrderWithDefaults) {
  TTOQFile library;
  TGosItem* f = library.AddItem(nullptr, kGosFolder, "F");
  TGosItem* r = library.AddItem(nullptr, kGosRecord, "R");
  TGosItem* x = library.AddItem(nullptr, 2, "X");
  ASSERT_NE(f, nullptr);
  ASSERT_NE(r, nullptr);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(library.First, f);
  EXPECT_EQ(f->Next, r);
  EXPECT_EQ(r->Prev, f);
  EXPECT_EQ(r->Next, x);
  EXPECT_EQ(x->Prev, r);
  EXPECT_EQ(x->Next, nullptr);
  for (const TGosItem* e : {f, r, x}) {
    EXPECT_EQ(e->Parent, nullptr);
    EXPECT_EQ(e->VoiceName, "");
    EXPECT_EQ(e->Result, kResultNone);
    EXPECT_EQ(e->GosType, kGosProblem);
    EXPECT_EQ(e->Reserved, 0);
    EXPECT_EQ(e->FirstChild, nullptr);
  }
  EXPECT_EQ(f->SgfText.Size(), 0u);
  EXPECT_EQ(r->SgfText.Size(), 0u);
  EXPECT_EQ(x->SgfText.Size(), 0u);
  EXPECT_EQ(CheckLibraryTree(library), "");
}

TEST(AddItem, AppendsChildrenAsLastChild) {
  TTOQFile library;
  TGosItem* a = library.AddItem(nullptr, kGosFolder, "A");
  TGosItem* b = library.AddItem(nullptr, kGosFolder, "B");
  // Alternating parents: each new entry still goes to the end of its own list.
  library.AddItem(a, kGosRecord, "a1");
  library.AddItem(b, kGosRecord, "b1");
  library.AddItem(a, kGosRecord, "a2");
  library.AddItem(b, kGosFolder, "b2");
  library.AddItem(a, kGosFolder, "a3");
  library.AddItem(nullptr, kGosRecord, "C");
  // Besides its place in the list, a child also gets its parent link, checked below through Find.
  EXPECT_EQ(Outline(library), "A{a1=1/0: a2=1/0: a3{}} B{b1=1/0: b2{}} C=1/0:");
  EXPECT_EQ(Find(library, "A/a2")->Parent, a);
  EXPECT_EQ(CheckLibraryTree(library), "");
}

TEST(AddItem, RefusesParentsThatAreNoFolder) {
  TTOQFile library;
  TGosItem* r = library.AddItem(nullptr, kGosRecord, "R");
  TGosItem* x = library.AddItem(nullptr, 2, "X");
  // Only a folder may take children. A record or an entry of kind 2 as parent gives nil and leaves
  // the tree as it was, as the outline shows.
  EXPECT_EQ(library.AddItem(r, kGosRecord, "child"), nullptr);
  EXPECT_EQ(library.AddItem(x, kGosFolder, "child"), nullptr);
  EXPECT_EQ(Outline(library), "R=1/0: X<2>");
}

TEST(AddItem, CutsTheNameTo255Bytes) {
  TTOQFile library;
  TGosItem* e = library.AddItem(nullptr, kGosRecord, std::string(300, 'n'));
  // A 300-byte name is cut to its first 255 bytes, the most the container's name-length byte can
  // hold.
  EXPECT_EQ(e->Name, std::string(255, 'n'));
}

// Guards against appending after an entry that was deleted meanwhile.
TEST(AddItem, AfterDeletingTheLastEntry) {
  TTOQFile library;
  TGosItem* a = library.AddItem(nullptr, kGosFolder, "A");
  library.AddItem(a, kGosRecord, "1");
  TGosItem* two = library.AddItem(a, kGosRecord, "2");
  library.DeleteItem(two);
  // The entry "3" must follow "1" even though "2", the last child, was deleted in between.
  // Likewise C must follow A after DeleteChain took away B, the last top-level entry.
  library.AddItem(a, kGosRecord, "3");
  TGosItem* b = library.AddItem(nullptr, kGosFolder, "B");
  library.DeleteChain(b);
  library.AddItem(nullptr, kGosRecord, "C");
  EXPECT_EQ(Outline(library), "A{1=1/0: 3=1/0:} C=1/0:");
  EXPECT_EQ(CheckLibraryTree(library), "");
}

class DeleteTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The fixture tree is A{a1, a2{deep}, a3}, B, C{}. A's count of 3 covers a1, a2 and a3, and
    // a2's count of 1 takes only deep.
    LoadBytes(library, TOQBytes()
                           .Magic()
                           .Count(3)
                           .Folder("A", 3)
                           .Record("a1", "1")
                           .Folder("a2", 1)
                           .Record("deep", "d")
                           .Record("a3", "3")
                           .Record("B", "b")
                           .Folder("C", 0)
                           .Bytes);
  }
  TTOQFile library;
};

TEST_F(DeleteTest, FirstChildMakesTheSecondFirst) {
  TGosItem* a = Find(library, "A");
  TGosItem* a2 = Find(library, "A/a2");
  library.DeleteItem(a->FirstChild);
  EXPECT_EQ(a->FirstChild, a2);
  EXPECT_EQ(a2->Prev, nullptr);
  EXPECT_EQ(Outline(library), "A{a2{deep=1/0:d} a3=1/0:3} B=1/0:b C{}");
  EXPECT_EQ(CheckLibraryTree(library), "");
}

TEST_F(DeleteTest, MiddleAndLastEntries) {
  library.DeleteItem(Find(library, "A/a2"));  // a folder with its subtree
  EXPECT_EQ(Outline(library), "A{a1=1/0:1 a3=1/0:3} B=1/0:b C{}");
  library.DeleteItem(Find(library, "C"));
  EXPECT_EQ(Outline(library), "A{a1=1/0:1 a3=1/0:3} B=1/0:b");
  library.DeleteItem(library.First);
  EXPECT_EQ(Outline(library), "B=1/0:b");
  EXPECT_EQ(library.First->Prev, nullptr);
  EXPECT_EQ(CheckLibraryTree(library), "");
}

TEST_F(DeleteTest, OnlyTopLevelEntryLeavesTheLibraryEmpty) {
  library.DeleteItem(Find(library, "A"));
  library.DeleteItem(Find(library, "B"));
  library.DeleteItem(Find(library, "C"));
  EXPECT_EQ(library.First, nullptr);
  library.DeleteItem(nullptr);  // no effect
  EXPECT_EQ(library.First, nullptr);
}

TEST_F(DeleteTest, ChainFreesTheEntryAndTheSiblingsAfterIt) {
  // DeleteChain removes a2 with its subtree and a3 after it, but a1 before it stays. Started from
  // a1 it then empties A, while A itself remains as an empty folder.
  library.DeleteChain(Find(library, "A/a2"));
  EXPECT_EQ(Outline(library), "A{a1=1/0:1} B=1/0:b C{}");
  library.DeleteChain(Find(library, "A/a1"));
  EXPECT_EQ(Outline(library), "A{} B=1/0:b C{}");
  // A nil chain has no effect. A chain started from the first top-level entry empties the library.
  library.DeleteChain(nullptr);
  library.DeleteChain(library.First);
  EXPECT_EQ(library.First, nullptr);
}

TEST(Results, SetResultStoresOnlyForAnEntry) {
  TTOQFile library;
  TGosItem* r = library.AddItem(nullptr, kGosRecord, "R");
  library.SetResult(r, kResultRight);
  EXPECT_EQ(r->Result, kResultRight);
  library.SetResult(r, kResultRight);  // the same value: nothing changes
  EXPECT_EQ(r->Result, kResultRight);
  library.SetResult(r, kResultWrong);
  EXPECT_EQ(r->Result, kResultWrong);
  library.SetResult(nullptr, kResultRight);  // no entry: no effect, no fault
}

TEST(Results, ClearResultsCountsWhatItChanged) {
  TTOQFile library;
  // The tree is A{p1, inner{p2}, g}, B{p3} and odd, an entry of kind 2. Record g gets kGosGame as
  // its type byte.
  LoadBytes(library, TOQBytes()
                         .Magic()
                         .Count(3)
                         .Folder("A", 3)
                         .Record("p1", "")
                         .Folder("inner", 1)
                         .Record("p2", "")
                         .Record("g", "", kGosGame)
                         .Folder("B", 1)
                         .Record("p3", "")
                         .Head(2, "odd")
                         .Bytes);
  EXPECT_EQ(library.ClearResults(nullptr), 0);

  library.SetResult(Find(library, "A/p1"), kResultRight);
  library.SetResult(Find(library, "A/inner/p2"), kResultWrong);
  EXPECT_EQ(library.ClearResults(nullptr), 2);
  EXPECT_EQ(Find(library, "A/p1")->Result, kResultNone);
  EXPECT_EQ(Find(library, "A/inner/p2")->Result, kResultNone);
  EXPECT_EQ(library.ClearResults(nullptr), 0);

  // A folder's subtree only; game records count too; an entry that is no record does not.
  library.SetResult(Find(library, "A/inner/p2"), kResultWrong);
  library.SetResult(Find(library, "A/g"), kResultRight);
  library.SetResult(Find(library, "B/p3"), kResultWrong);
  library.SetResult(Find(library, "odd"), kResultWrong);
  // Traced: A/inner clears only p2 (1). A then clears only g, since p2 is already none (1). B/p3
  // is a record, so it clears nothing (0). The whole library then clears p3 (1), while odd keeps
  // its result because it is no record.
  EXPECT_EQ(library.ClearResults(Find(library, "A/inner")), 1);
  EXPECT_EQ(library.ClearResults(Find(library, "A")), 1);
  EXPECT_EQ(Find(library, "B/p3")->Result, kResultWrong);
  EXPECT_EQ(library.ClearResults(Find(library, "B/p3")), 0);  // a record has no subtree
  EXPECT_EQ(library.ClearResults(nullptr), 1);
  EXPECT_EQ(Find(library, "odd")->Result, kResultWrong);
}

TEST(LoadRecord, HandsTheTextToTheKernel) {
  TTOQFile library;
  LoadBytes(library, TOQBytes().Magic().Count(2).Folder("F", 0).Record("r", "(;SZ[9];B[cc];W[gg])").Bytes);
  TGoKernel kernel;
  TGosItem* r = Find(library, "r");
  // LoadRecord hands r's text to the kernel, which takes the board size and the move tree from it.
  library.LoadRecord(r, kernel);
  EXPECT_EQ(kernel.Size, 9);
  EXPECT_EQ(TreeToSgf(kernel.Root), "(;SZ[9];B[cc];W[gg])");
  // The stream is rewound by the kernel, so loading again gives the same record.
  kernel.NewRecord(kBlack);
  // NewRecord has replaced the kernel's record first, so this load must rebuild the tree from the
  // stored text, and that text itself stays unchanged.
  library.LoadRecord(r, kernel);
  EXPECT_EQ(TreeToSgf(kernel.Root), "(;SZ[9];B[cc];W[gg])");
  EXPECT_EQ(r->SgfText.Bytes(), "(;SZ[9];B[cc];W[gg])");

  // A folder or nothing leaves the kernel's record alone.
  library.LoadRecord(Find(library, "F"), kernel);
  library.LoadRecord(nullptr, kernel);
  EXPECT_EQ(TreeToSgf(kernel.Root), "(;SZ[9];B[cc];W[gg])");
}

// A folder's count of sub-folders follows every way entries come and go (CheckLibraryTree
// recounts them), so a browser that trusts it never misses a folder.
TEST(SubFolders, CountFollowsAddingAndDeleting) {
  TTOQFile library;
  // F holds a, r, b{c} and d, so it has three sub-folders and b has one. The record r does not
  // count.
  LoadBytes(library, TOQBytes().Magic().Count(1).Folder("F", 4).Folder("a", 0).Record("r", "").Folder("b", 1)
                         .Folder("c", 0).Folder("d", 0).Bytes);
  TGosItem* f = Find(library, "F");
  EXPECT_EQ(f->SubFolders, 3u);
  EXPECT_EQ(Find(library, "F/b")->SubFolders, 1u);
  library.AddItem(f, kGosFolder, "e");
  library.AddItem(f, kGosRecord, "s");
  // Adding folder e raises the count to 4, while record s leaves it alone. Deleting a then lowers
  // it to 3.
  EXPECT_EQ(f->SubFolders, 4u);
  library.DeleteItem(Find(library, "F/a"));
  EXPECT_EQ(f->SubFolders, 3u);
  EXPECT_EQ(CheckLibraryTree(library), "");
  library.DeleteChain(Find(library, "F/b"));  // b, d, e and s
  EXPECT_EQ(f->SubFolders, 0u);
  EXPECT_EQ(CheckLibraryTree(library), "");
}

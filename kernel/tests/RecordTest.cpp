// The record lifecycle — creation, new records, loading, size and first colour.
#include "TestCheck.h"

#include <gtest/gtest.h>

TEST(Record, Create) {
  struct Row {
    int size;
    int expected;
  };
  // Sizes from 2 to 19 are kept. 1, 0, negative values, 20 and 100 all fall back to 19.
  const Row rows[] = {{19, 19}, {9, 9}, {13, 13}, {2, 2}, {1, 19}, {0, 19}, {-5, 19}, {20, 19}, {100, 19}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.size);
    TGoKernel k(r.size);
    EXPECT_EQ(k.Size, r.expected);
    EXPECT_EQ(Tree(k), "(;SZ[" + std::to_string(r.expected) + "])");
    EXPECT_EQ(k.Current, k.Root);
    // A new kernel starts labels at "A", and NextLabel begins at LabelStart.
    EXPECT_EQ(k.LabelStart, "A");
    EXPECT_EQ(k.NextLabel, "A");
    EXPECT_FALSE(k.BranchNumbers);
    EXPECT_FALSE(k.Study);
    EXPECT_EQ(k.StudyStart(), nullptr);
    EXPECT_EQ(k.FirstColour, kBlack);
    EXPECT_EQ(k.ToPlay, kBlack);
    EXPECT_EQ(k.MoveNo, 1);
    // find_first_not_of(".\n") returning npos means the diagram holds nothing but empty points and
    // line ends.
    EXPECT_EQ(Diagram(k).find_first_not_of(".\n"), std::string::npos);
    EXPECT_TREE_OK(k);
  }
  TGoKernel byDefault;
  EXPECT_EQ(byDefault.Size, 19);
}

TEST(Record, NewRecord) {
  TGoKernel k(9);
  Load(k, "(;SZ[13]AB[aa];W[bb];B[cc])");
  k.GoToTail();
  k.BranchNumbers = true;
  k.LabelStart = "1";
  // NewRecord keeps the loaded size of 13 rather than the constructor's 9. It keeps BranchNumbers
  // and LabelStart too, and resets NextLabel to LabelStart.
  k.NewRecord(kWhite);
  EXPECT_EQ(Tree(k), "(;SZ[13])");  // the size stays that of the record before
  EXPECT_EQ(k.Size, 13);
  EXPECT_EQ(k.Current, k.Root);
  EXPECT_EQ(k.FirstColour, kWhite);
  EXPECT_EQ(k.ToPlay, kWhite);
  EXPECT_EQ(k.MoveNo, 1);
  EXPECT_EQ(k.NextLabel, "1");
  EXPECT_TRUE(k.BranchNumbers);
  EXPECT_EQ(Diagram(k).find_first_not_of(".\n"), std::string::npos);
  EXPECT_TREE_OK(k);
  // A second NewRecord changes only the colour to move.
  k.NewRecord(kBlack);
  EXPECT_EQ(k.ToPlay, kBlack);
  EXPECT_EQ(Tree(k), "(;SZ[13])");
}

TEST(Record, LoadFromStream) {
  struct Row {
    const char* name;
    int sizeBefore;
    const char* sgf;
    const char* tree;
    int size;
    std::uint8_t firstColour;
    std::uint8_t toPlay;
    const char* board;  // the position at the root; "" empty, "*" not compared
  };
  // A loaded record with no move after the root has FirstColour kEmpty while ToPlay is still
  // kBlack. When the kernel falls back to an empty record, for unloadable or missing text,
  // FirstColour is kBlack. Out-of-range sizes are kept in the tree while Size stays as before.
  const Row rows[] = {
      {"a 9 x 9 record", 19, "(;SZ[9];B[cc];W[gg])", "(;SZ[9];B[cc];W[gg])", 9, kBlack, kBlack, ""},
      {"setup at the root, white first", 19, "(;SZ[5]AB[aa][bb] AW [cc];W[dd])", "(;SZ[5]AB[aa][bb]AW[cc];W[dd])", 5,
       kWhite, kWhite, R"(
         X....
         .X...
         ..O..
         .....
         .....)"},
      {"the Part's white-first record gets SZ[19]", 9, "(;AB[aa][bb] AW [cc];W[dd])",
       "(;AB[aa][bb]AW[cc]SZ[19];W[dd])", 19, kWhite, kWhite, "*"},
      {"no '(' at all: an empty record of the current size", 9, "SZ[5];B[aa]", "(;SZ[9])", 9, kBlack, kBlack, ""},
      {"an empty text", 13, "", "(;SZ[13])", 13, kBlack, kBlack, ""},
      {"a size above 19 keeps the size before", 9, "(;SZ[25];B[aa])", "(;SZ[25];B[aa])", 9, kBlack, kBlack, ""},
      {"a size below 2 keeps the size before", 9, "(;SZ[1])", "(;SZ[1])", 9, kEmpty, kBlack, ""},
      {"a negative size keeps the size before", 9, "(;SZ[-5])", "(;SZ[-5])", 9, kEmpty, kBlack, ""},
      {"an empty root gets SZ[19]", 9, "(;)", "(;SZ[19])", 19, kEmpty, kBlack, ""},
      {"a size with blanks and a sign", 19, "(;SZ[ +13 ])", "(;SZ[+13 ])", 13, kEmpty, kBlack, ""},
      {"the smallest board", 19, "(;SZ[2]AB[bb])", "(;SZ[2]AB[bb])", 2, kEmpty, kBlack, R"(
         ..
         .X)"},
      {"only the first value of SZ counts", 19, "(;SZ[7][9])", "(;SZ[7][9])", 7, kEmpty, kBlack, ""},
      {"a size that is not a number: unloadable, an empty record", 9, "(;SZ[x];B[aa])", "(;SZ[9])", 9, kBlack,
       kBlack, ""},
      {"an empty size: unloadable", 9, "(;SZ[];W[aa])", "(;SZ[9])", 9, kBlack, kBlack, ""},
      {"a size with a fraction: unloadable", 9, "(;SZ[13.0];W[aa])", "(;SZ[9])", 9, kBlack, kBlack, ""},
      {"a rectangular size: unloadable", 9, "(;SZ[13:13];W[aa])", "(;SZ[9])", 9, kBlack, kBlack, ""},
      {"a size past 32 bits: unloadable", 9, "(;SZ[99999999999];W[aa])", "(;SZ[9])", 9, kBlack, kBlack, ""},
      {"a text cut off inside a value", 19, "(;C[abc", "(;SZ[19])", 19, kEmpty, kBlack, ""},
      {"moves off a small board are passes", 19, "(;SZ[5];B[kk];W[aa])", "(;SZ[5];B[kk];W[aa])", 5, kBlack, kBlack,
       ""},
      {"the root's own move is not the first colour", 19, "(;SZ[5]W[cc];B[aa])", "(;SZ[5]W[cc];B[aa])", 5, kBlack,
       kBlack, R"(
         .....
         .....
         ..O..
         .....
         .....)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TGoKernel k(r.sizeBefore);
    Load(k, r.sgf);
    EXPECT_EQ(Tree(k), r.tree);
    EXPECT_EQ(k.Size, r.size);
    EXPECT_EQ(k.FirstColour, r.firstColour);
    EXPECT_EQ(k.ToPlay, r.toPlay);
    EXPECT_EQ(k.Current, k.Root);
    // MoveNo is checked only when the root has no B or W move of its own.
    if (FindProp(k.Root, {"B", "W"}) == nullptr) {
      EXPECT_EQ(k.MoveNo, 1);
    }
    // "*" checks that Numbers is empty instead of comparing the diagram.
    if (std::string_view(r.board) == "*") {
      EXPECT_EQ(Numbers(k), "");
    } else if (*r.board != '\0') {
      EXPECT_EQ(Diagram(k), Squeeze(r.board) + "\n");
    } else {
      EXPECT_EQ(Diagram(k).find_first_not_of(".\n"), std::string::npos) << Diagram(k);
    }
    EXPECT_TREE_OK(k);
    EXPECT_SHOWS_CURRENT(k);
  }
}

// A record replaces the one before completely: tree, size, first colour, Current, position.
TEST(Record, ReloadingReplacesEverything) {
  TGoKernel k;
  Load(k, "(;SZ[9]AW[ee]LB[aa:A];W[cc](;B[dd])(;B[gg]))");
  k.GoToTail();
  k.LabelStart = "a";
  k.BranchNumbers = true;
  Load(k, "(;SZ[13]TR[bb];B[aa])");
  EXPECT_EQ(Tree(k), "(;SZ[13]TR[bb];B[aa])");
  EXPECT_EQ(k.Size, 13);
  EXPECT_EQ(k.FirstColour, kBlack);
  EXPECT_EQ(k.ToPlay, kBlack);
  EXPECT_EQ(k.Current, k.Root);
  EXPECT_EQ(Marks(k), "bb=TR");
  // NextLabel restarts at LabelStart, which this test changed to "a".
  EXPECT_EQ(k.NextLabel, "a");   // LabelStart survives loads
  EXPECT_TRUE(k.BranchNumbers);  // and so does the numbering setting
  EXPECT_EQ(Diagram(k).find_first_not_of(".\n"), std::string::npos);
  EXPECT_TREE_OK(k);
}

// Loading the same text twice gives the same tree and position, also for a cut-off text.
TEST(Record, LoadingTwiceGivesTheSame) {
  // Cut-off, unloadable and tree-less texts are included, so each fallback path must also give the
  // same result twice.
  for (const char* sgf : {"(;C[abc", "(;SZ[9]AB[cc]LB[dd:Q];W[ee]", "(;SZ[x])", "no tree", "(;SZ[5](;B[aa])(;B[bb]"}) {
    SCOPED_TRACE(sgf);
    TGoKernel k;
    Load(k, sgf);
    // The tree, the view and the size after the first load are the reference for the second.
    const std::string tree = Tree(k), shown = Shown(k);
    const int size = k.Size;
    Load(k, sgf);
    EXPECT_EQ(Tree(k), tree);
    EXPECT_EQ(Shown(k), shown);
    EXPECT_EQ(k.Size, size);
    EXPECT_TREE_OK(k);
  }
}

// An unloadable record leaves nothing of the record before: the empty record shows, black first.
TEST(Record, AnUnloadableRecordAfterAWhiteFirstOne) {
  TGoKernel k;
  Load(k, "(;SZ[9]AB[aa];W[bb];B[cc])");
  k.GoToTail();
  ASSERT_EQ(k.FirstColour, kWhite);
  // A size that is not a number makes the whole record unloadable, whatever the previous
  // FirstColour was.
  Load(k, "(;SZ[nine];B[aa])");
  EXPECT_EQ(Tree(k), "(;SZ[9])");
  EXPECT_EQ(k.Size, 9);
  EXPECT_EQ(k.FirstColour, kBlack);
  EXPECT_EQ(k.ToPlay, kBlack);
  EXPECT_EQ(k.Current, k.Root);
  EXPECT_EQ(Diagram(k).find_first_not_of(".\n"), std::string::npos);
  EXPECT_TREE_OK(k);
}

// The stream is read from its start whatever its position, and can be loaded again.
TEST(Record, StreamPosition) {
  TMemoryStream stream{std::string("(;SZ[9];B[cc])")};
  TGoKernel k;
  // LoadFromStream takes the stream itself, so the same object can be loaded twice.
  k.LoadFromStream(stream);
  EXPECT_EQ(Tree(k), "(;SZ[9];B[cc])");
  k.LoadFromStream(stream);  // the first load left the position at the end
  EXPECT_EQ(Tree(k), "(;SZ[9];B[cc])");
  EXPECT_TREE_OK(k);
}

// The board size of a loaded record bounds its points everywhere.
TEST(Record, SizeBoundsThePoints) {
  TGoKernel k;
  // On 9 x 9 "ii" is the bottom-right point and "jj" lies outside, so it is dropped both from the
  // stones and from the marks.
  Load(k, "(;SZ[9]AB[ii][jj]TR[ii][jj])");
  EXPECT_EQ(Diagram(k), Squeeze(R"(
      .........
      .........
      .........
      .........
      .........
      .........
      .........
      .........
      ........X)") + "\n");
  EXPECT_EQ(Marks(k), "ii=TR");
  EXPECT_FALSE(k.OnBoard(P("jj")));
  // A point off the board is refused as a move.
  EXPECT_FALSE(k.PlayMove(P("jj")));
  // "ia" is column 8, row 0, the top-right corner, which is on the board and empty.
  EXPECT_TRUE(k.PlayMove(P("ia")));
  EXPECT_TREE_OK(k);
}

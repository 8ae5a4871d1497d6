// The board's symmetries and the colour swap: points of every point-valued property, colours
// of moves and setup, the colour words of comments, and the way back by the inverse.
#include "GoTransform.h"
#include "TestCheck.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>

namespace {

// Rows of the symmetry table name the picture each value must give, so that the bits are
// checked against geometry rather than against the code's own formula.
constexpr int kRotateRight = kTranspose | kFlipColumns;  // a quarter turn clockwise
constexpr int kRotateLeft = kTranspose | kFlipRows;

//The text in GB18030, as records without CA[UTF-8] hold it.
std::string Gb(const std::string& utf8) {
  iconv_t cd = iconv_open("GB18030", "UTF-8");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string in = utf8, out(utf8.size() * 2 + 4, '\0');
  char* src = in.data();
  char* dst = out.data();
  std::size_t srcLeft = in.size(), dstLeft = out.size();
  EXPECT_NE(iconv(cd, &src, &srcLeft, &dst, &dstLeft), static_cast<std::size_t>(-1)) << utf8;
  iconv_close(cd);
  out.resize(out.size() - dstLeft);
  return out;
}

std::string SwapXO(std::string diagram) {
  for (char& c : diagram)
    c = c == 'X' ? 'O' : c == 'O' ? 'X' : c;
  return diagram;
}

const char* const kEveryProperty =
    "(;SZ[5]CA[UTF-8]AB[aa][ba:ca]AW[ab]AE[ee]PL[B]C[黑先活]TR[ad]SQ[bd]CR[cd]MA[dd]SL[ed]LB[ac:A]"
    "AR[aa:cc]LN[ba:bc]TB[ae:be]TW[ec]DD[de]VW[aa:ec]"
    "(;B[bb]C[Black lives, white dies];W[cb];B[dc]KEY[])(;B[cc];W[]))";

}  // namespace

TEST(Transform, EachSymmetryGivesItsPicture) {
  struct Row {
    int symmetry;
    const char* name;
    const char* board;
  };
  const Row rows[] = {
      {0, "unchanged", "XX...\nO....\n.....\n.....\n....."},
      {kFlipColumns, "mirrored left to right", "...XX\n....O\n.....\n.....\n....."},
      {kFlipRows, "mirrored top to bottom", ".....\n.....\n.....\nO....\nXX..."},
      {kFlipColumns | kFlipRows, "half a turn", ".....\n.....\n.....\n....O\n...XX"},
      {kTranspose, "mirrored on the main diagonal", "XO...\nX....\n.....\n.....\n....."},
      {kRotateRight, "a quarter turn clockwise", "...OX\n....X\n.....\n.....\n....."},
      {kRotateLeft, "a quarter turn anticlockwise", ".....\n.....\n.....\nX....\nXO..."},
      {kTranspose | kFlipColumns | kFlipRows, "mirrored on the other diagonal", ".....\n.....\n.....\n....X\n...OX"},
  };
  for (const Row& r : rows) {
    for (const bool swap : {false, true}) {
      SCOPED_TRACE(std::string(r.name) + (swap ? ", colours swapped" : ""));
      TGoKernel k;
      Load(k, "(;SZ[5]AB[aa][ba]AW[ab];B[cc])");
      ASSERT_TRUE(TransformRecord(k, {r.symmetry, swap}));
      const std::string board = std::string(r.board) + "\n";
      EXPECT_EQ(Diagram(k), swap ? SwapXO(board) : board);
      EXPECT_EQ(k.FirstColour, swap ? kWhite : kBlack);
    }
  }
}

// Every point-valued property moves, rectangles are named top-left first again, arrows and
// lines keep their direction, labels their text; colours of moves, setup, PL and the words
// of comments change with the swap.
TEST(Transform, EveryPointValuedPropertyFollows) {
  TGoKernel k;
  Load(k, kEveryProperty);
  ASSERT_TRUE(TransformRecord(k, {kRotateRight, true}));
  EXPECT_EQ(Tree(k),
            "(;SZ[5]CA[UTF-8]AW[ea][eb:ec]AB[da]AE[ae]PL[W]C[白先活]TR[ba]SQ[bb]CR[bc]MA[bd]SL[be]LB[ca:A]"
            "AR[ea:cc]LN[eb:cb]TW[aa:ab]TB[ce]DD[ad]VW[ca:ee]"
            "(;W[db]C[White lives, black dies];B[dc];W[cd]KEY[])(;W[cc];B[]))");
  EXPECT_EQ(CheckKernelTree(k), "");
}

TEST(Transform, InverseGivesBackTheSameTree) {
  const char* const records[] = {
      kEveryProperty,
      "(;SZ[19]AB[pd][qc:rd]AW[oc]C[\xBA\xDA\xCF\xC8 Black]LB[pc:1];B[tt];W[];B[qb]C[\xB3\xD4\xB0\xD7])",
      "(;SZ[9]AB[aa:ii]AE[ee];W[ia](;B[ai])(;B[ii]))",
      "(;AB[ab];B[sa])",  // no SZ: the board of 19
  };
  for (const char* sgf : records) {
    for (int symmetry = 0; symmetry < kSymmetries; ++symmetry) {
      for (const bool swap : {false, true}) {
        SCOPED_TRACE(std::string(sgf) + " symmetry " + std::to_string(symmetry) + (swap ? " swapped" : ""));
        TGoKernel k;
        Load(k, sgf);
        const std::string before = Tree(k), shown = Diagram(k);
        const TGoTransform t{symmetry, swap};
        ASSERT_TRUE(TransformRecord(k, t));
        ASSERT_TRUE(TransformRecord(k, InverseTransform(t)));
        EXPECT_EQ(Tree(k), before);
        EXPECT_EQ(Diagram(k), shown);
      }
    }
  }
}

TEST(Transform, BoardsAndValuesAtTheEdges) {
  struct Row {
    const char* name;
    const char* sgf;
    TGoTransform t;
    const char* tree;  // afterwards; nullptr when the transform is refused and nothing changes
  };
  const Row rows[] = {
      {"passes stay passes on 19 × 19", "(;SZ[19];B[tt];W[])", {kRotateRight, true}, "(;SZ[19];W[tt];B[])"},
      {"a small board turns within its own size", "(;SZ[9];B[aa];W[ib])", {kRotateRight, false},
       "(;SZ[9];B[ia];W[hi])"},
      {"no SZ is the board of 19", "(;B[aa])", {kFlipColumns, false}, "(;B[sa])"},
      {"a point past the board stays", "(;SZ[5]AB[zz][aa])", {kFlipColumns, false}, "(;SZ[5]AB[zz][ea])"},
      {"a rectangle mirrored names its top-left corner first", "(;SZ[5]AB[aa:bc])", {kFlipColumns | kFlipRows, false},
       "(;SZ[5]AB[dc:ee])"},
      {"a label keeps its text and an arrow its direction", "(;SZ[5]LB[ab:B]AR[aa:bb])", {kFlipColumns, true},
       "(;SZ[5]LB[eb:B]AR[ea:db])"},
      {"the colour of the player, result and names", "(;SZ[5]PL[B]RE[W+R]PB[Lee]WR[9d]BL[30]OW[2])", {0, true},
       "(;SZ[5]PL[W]RE[B+R]PW[Lee]BR[9d]WL[30]OB[2])"},
      {"a board that is not square mirrors within its shape", "(;SZ[5:3]AB[aa][dc])", {kFlipColumns | kFlipRows, false},
       "(;SZ[5:3]AB[ec][ba])"},
      {"a board that is not square refuses to turn", "(;SZ[5:3]AB[aa])", {kRotateRight, false}, nullptr},
      {"a size that is no number refuses", "(;SZ[x]AB[aa])", {kFlipColumns, false}, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Straight from the reader: the kernel refuses boards that are not square.
    TMemoryStream stream{std::string(r.sgf)};
    TSGFFile file(stream);
    file.Parse();
    TGoNode* root = file.TakeRoot();
    ASSERT_NE(root, nullptr);
    const std::string before = TreeToSgf(root);
    EXPECT_EQ(TransformTree(root, r.t), r.tree != nullptr);
    EXPECT_EQ(TreeToSgf(root), r.tree != nullptr ? std::string(r.tree) : before);
    FreeNodes(root);
  }
}

// A corner problem turned to another corner is drawn in that corner's part of the board.
TEST(Transform, UsedAreaFollowsTheProblemToEachCorner) {
  struct Row {
    int symmetry;
    const char* corner;
    const char* topLeft;
    const char* bottomRight;
  };
  // Stones in columns a..f and rows a..c: the part shown reaches the edges the stones touch
  // and keeps a margin toward the middle, three points across the wider span, five across the
  // narrower one, whichever way the problem lies.
  const Row rows[] = {
      {0, "top left", "aa", "ih"},
      {kFlipColumns, "top right", "ka", "sh"},
      {kFlipRows, "bottom left", "al", "is"},
      {kFlipColumns | kFlipRows, "bottom right", "kl", "ss"},
      {kTranspose, "top left, on its side", "aa", "hi"},
      {kRotateRight, "top right, on its side", "la", "si"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.corner);
    TGoKernel k;
    Load(k, "(;SZ[19]AB[ba][bb][cc][dc][fb]AW[ab][ac];B[aa]KEY[])");
    ASSERT_TRUE(TransformRecord(k, {r.symmetry, false}));
    k.OpenProblem();
    TGoPos topLeft = kNoPos, bottomRight = kNoPos;
    k.GetUsedArea(topLeft, bottomRight);
    EXPECT_EQ(PosToStr(topLeft), r.topLeft);
    EXPECT_EQ(PosToStr(bottomRight), r.bottomRight);
  }
}

TEST(ColourWords, SwappedOnlyWhereTheyNameAColour) {
  struct Row {
    const char* text;
    const char* swapped;  // nullptr: the text must stay as it is
  };
  const Row rows[] = {
      {"黑先活", "白先活"},
      {"白先，黑死", "黑先，白死"},
      {"黑棋被吃。白棋净活", "白棋被吃。黑棋净活"},
      {"吃黑三子，提白", "吃白三子，提黑"},
      {"黑1扳，白２挡，黑3断", "白1扳，黑２挡，白3断"},
      {"黑先白后，黑劫", "白先黑后，白劫"},
      {"Black to play. White lives, black dies; WHITE wins.", "White to play. Black lives, white dies; BLACK wins."},
      {"Black's move", "White's move"},
      // Texts where the characters are not a colour of the problem.
      {"黑白之道", nullptr},
      {"黑白棋", nullptr},
      {"明白了吗？白白送死", nullptr},
      {"空白处", nullptr},
      {"李白先生", nullptr},
      {"黑色与白色", nullptr},
      {"Blackwell, whiteboard, Blacks", nullptr},
      {"no colour here", nullptr},
      {"", nullptr},
  };
  for (const Row& r : rows) {
    const std::string expected = r.swapped != nullptr ? r.swapped : r.text;
    {
      SCOPED_TRACE(std::string("UTF-8: ") + r.text);
      EXPECT_EQ(SwapColourWords(r.text, true), expected);
    }
    {
      SCOPED_TRACE(std::string("GB18030: ") + r.text);
      EXPECT_EQ(SwapColourWords(Gb(r.text), false), Gb(expected));
    }
  }
}

// Guards against matching bytes across character boundaries: 负谙去 holds the bytes of 黑先
// in GB18030, starting in the middle of 负.
TEST(ColourWords, GbBytesAcrossCharactersAreNoColour) {
  const std::string text = Gb("负谙去");
  ASSERT_NE(text.find(Gb("黑先")), std::string::npos);
  EXPECT_EQ(SwapColourWords(text, false), text);
  // Broken sequences pass through byte for byte.
  const std::string broken = "\xBA\xDA\xCF\xC8\xBA";
  EXPECT_EQ(SwapColourWords(broken, false), "\xB0\xD7\xCF\xC8\xBA");
  EXPECT_EQ(SwapColourWords("\xE9\xBB Black", true), "\xE9\xBB White");
}

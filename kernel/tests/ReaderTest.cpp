// The SGF reader — grammar, escapes, white space, malformed text.
#include "TestCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The tree the reader builds from text, as compact SGF; "nil" when it builds none.
std::string ParseWith(TGoStream& stream) {
  TSGFFile file(stream);
  file.Parse();
  return file.Root != nullptr ? TreeToSgf(file.Root) : "nil";
}

std::string Parse(std::string_view text) {
  TMemoryStream stream{std::string(text)};
  return ParseWith(stream);
}

// A stream that hands out at most three bytes per read: the reader may not assume that a read
// fills its buffer.
class TrickleStream final : public TGoStream {
public:
  explicit TrickleStream(std::string bytes) : FData(std::move(bytes)) {}
  bool ReadByte(std::uint8_t& b) override {
    if (FPos >= FData.size())
      return false;
    b = static_cast<std::uint8_t>(FData[FPos++]);
    return true;
  }
  std::size_t Read(std::uint8_t* buffer, std::size_t count) override {
    std::size_t n = 0;
    while (n < std::min<std::size_t>(count, 3) && ReadByte(buffer[n]))
      ++n;
    return n;
  }
  void Rewind() override { FPos = 0; }

private:
  std::string FData;
  std::size_t FPos = 0;
};

struct Case {
  std::string_view text;
  std::string_view tree;  // TreeToSgf of the result, or "nil"
};

// Byte strings with embedded control bytes and bytes above 127.
using namespace std::string_view_literals;

const Case kCases[] = {
    // The Part's own edge cases.
    {"(;SZ[9];B[cc];W[gg])", "(;SZ[9];B[cc];W[gg])"},
    {"(;AB[aa][bb] AW [cc];W[dd])", "(;AB[aa][bb]AW[cc];W[dd])"},
    {"(;C[ a\\]b\\\\c ])", "(;C[a\\]b\\\\c ])"},
    {"(;B[aa](;W[bb])(;W[cc];B[dd]))", "(;B[aa](;W[bb])(;W[cc];B[dd]))"},
    {"((;B[aa]))", "(;(;B[aa]))"},
    {"no game tree here", "nil"},
    {"(;GN[x]", "(;GN[x])"},
    {"(;C[abc", "(;)"},
    {"(;B[aa])(;W[bb])", "(;B[aa])"},
    {"(;B[aa](;W[bb]);B[cc])", "(;B[aa](;W[bb]))"},

    // No game tree at all.
    {"", "nil"},
    {"   \r\n", "nil"},
    {";B[aa]", "nil"},
    {"(", "nil"},  // the top level ends before any node: nothing is created

    // Empty trees and nodes.
    {"()", "(;)"},
    {"(;)", "(;)"},
    {"(;;;)", "(;;;)"},
    {"(;B[aa]()(;W[bb]))", "(;B[aa](;)(;W[bb]))"},
    {"(;B[aa]((;W[bb])))", "(;B[aa](;(;W[bb])))"},  // "((" : an empty node, then the branch

    // Text cut off inside a variation: the branch gets one empty node, never none.
    {"(;B[aa](", "(;B[aa](;))"},
    {"(;B[aa](;W[bb])(", "(;B[aa](;W[bb])(;))"},
    {"(;B[aa]((", "(;B[aa](;(;)))"},
    {"(;B[aa](;W[bb]", "(;B[aa](;W[bb]))"},
    {"(;B[aa](;W[bb])", "(;B[aa](;W[bb]))"},
    {"(;B[aa];W[bb", "(;B[aa];)"},
    {"(;B[aa]C", "(;B[aa])"},
    {"(;C[ab\\", "(;)"},    // cut off right after a backslash
    {"(;C[ab\\]", "(;)"},   // the escaped bracket does not close the value
    {"(;C[a]B[", "(;C[a])"},

    // White space: exactly 9, 10, 13 and 32, between all tokens and inside identifiers.
    {"(\n;\tB\r\n[aa] ; W [bb]\n)", "(;B[aa];W[bb])"},
    {"(;A B[aa])", "(;AB[aa])"},
    {"(;GN B[aa])", "(;GNB[aa])"},
    {"(;AB[aa]\r\n\t [bb])", "(;AB[aa][bb])"},
    {"(;B\v[aa])", "(;)"},  // 11 is no white space: the identifier is not followed by '['
    {"(;B\f[aa])", "(;)"},  // nor is 12
    {"(;A\vB[aa])", "(;B[aa])"},
    {"(;C[\v x])", "(;C[\v x])"},
    {"(;C[ \t\r\n x \n])", "(;C[x \n])"},  // only the white space after '[' is dropped
    {"(;C[a\r\nb])", "(;C[a\r\nb])"},
    {"(;B[ ])", "(;B[])"},

    // Escapes: the backslash goes, the next byte is taken literally.
    {"(;C[\\a\\b])", "(;C[ab])"},
    {"(;C[a\\\nb])", "(;C[a\nb])"},
    {"(;C[\\\\])", "(;C[\\\\])"},
    {"(;C[\\]])", "(;C[\\]])"},
    {"(;C[\\ x])", "(;C[\\ x])"},  // an escaped blank right after '[' stays (and is written escaped)

    // Properties: several values, repeated identifiers, dropped identifiers, empty values.
    {"(;AB[aa]AW[bb]AB[cc])", "(;AB[aa][cc]AW[bb])"},
    {"(;B[aa]C[x]C[y])", "(;B[aa]C[x][y])"},
    // A node with many properties finds them by name through an index.
    {"(;A[a]B[b]C[c]D[d]E[e]F[f]G[g]H[h]I[i]J[j]A[k]J[l]E[m]AB[n])",
     "(;A[a][k]B[b]C[c]D[d]E[e][m]F[f]G[g]H[h]I[i]J[j][l]AB[n])"},
    {"(;KEY[];B[aa])", "(;KEY[];B[aa])"},
    {"(;KEY;B[aa])", "(;;B[aa])"},
    {"(;C[])", "(;C[])"},
    {"(;FF[4]CA[gb2312]AP[x])", "(;FF[4]CA[gb2312]AP[x])"},

    // Bytes that are not upper-case letters are skipped inside a node, and so is a '[' that
    // does not follow an identifier; its contents are then read as node text.
    {"(;b[aa])", "(;)"},
    {"(;Black[aa])", "(;)"},
    {"(;xB[aa]1W[bb])", "(;B[aa]W[bb])"},
    {"(;[B[aa]])", "(;B[aa])"},
    {"(;[x;y])", "(;;)"},
    {"(;C[a]](;B[aa]))", "(;C[a](;B[aa]))"},
    {"(;C[a;b(c)d])", "(;C[a;b(c)d])"},  // structure bytes inside a value are text

    // Bytes between structure: skipped before the first node of a level...
    {"xx(;B[aa])yy", "(;B[aa])"},
    {"(GN[x];B[aa])", "(;B[aa])"},
    {"(;B[aa](junk;W[bb]))", "(;B[aa](;W[bb]))"},
    {"(GN[a(b)];B[aa])", "(;(;))"},  // ...byte by byte, so a '(' in there opens a level
    // ...and they end the reading when they stand between variations.
    {"(;B[aa](;W[bb])x(;W[cc]))", "(;B[aa](;W[bb]))"},
    {"(;B[aa] (;W[bb]) \n (;W[cc]) )", "(;B[aa](;W[bb])(;W[cc]))"},

    // Nesting, and a node after the variations of a nested sequence.
    {"(;B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))", "(;B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))"},
    {"(;B[aa](;W[bb](;B[cc]);W[dd])(;W[ee]))", "(;B[aa](;W[bb](;B[cc])))"},
    {"(;B[aa](;W[bb](;B[cc])x)(;W[dd]))", "(;B[aa](;W[bb](;B[cc])))"},

    // Bytes above 127, 0xFF included, are ordinary bytes: end of data is not a byte value.
    {"(;C[\xC6\xE5\xC5\xCC])", "(;C[\xC6\xE5\xC5\xCC])"},
    {"(;C[\xFF])", "(;C[\xFF])"},
    {"(;C[a\xFF" "b\xFF])", "(;C[a\xFF" "b\xFF])"},
    {"(;C[x]\xFF;B[aa])", "(;C[x];B[aa])"},
    {"\xFF(;B[aa])", "(;B[aa])"},
    {"(\xFF;B[aa])", "(;B[aa])"},
    {"(;B[aa](;W[bb])\xFF(;W[cc]))", "(;B[aa](;W[bb]))"},
    {"(;C[\\\xFF])", "(;C[\xFF])"},
    // Zero bytes too.
    {"(;C[a\0b])"sv, "(;C[a\0b])"sv},
    {"(;\0B[aa])"sv, "(;B[aa])"},
};

}  // namespace

TEST(Reader, CasesGiveTheExpectedTree) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "text: " << ::testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(Parse(c.text), c.tree);
  }
}

TEST(Reader, ShortReadsGiveTheSameTree) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "text: " << ::testing::PrintToString(std::string(c.text)));
    TrickleStream stream{std::string(c.text)};
    EXPECT_EQ(ParseWith(stream), c.tree);
  }
}

// The compact text of a tree reads back as the same tree, and every tree keeps the shape rules.
TEST(Reader, ResultsReadBackAndKeepTheShapeRules) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "text: " << ::testing::PrintToString(std::string(c.text)));
    if (c.tree == "nil")
      continue;
    EXPECT_EQ(Parse(c.tree), c.tree);
    TGoKernel k;
    Load(k, c.text);
    EXPECT_TREE_OK(k);
  }
}

TEST(Reader, CommentBytesAreExact) {
  TMemoryStream stream{std::string("(;C[ a\\]b\\\\c ])")};
  TSGFFile file(stream);
  file.Parse();
  ASSERT_NE(file.Root, nullptr);
  const std::string c = GetPropText(file.Root, "C");
  EXPECT_EQ(c, std::string("a]b\\c "));
  EXPECT_EQ(c.size(), 6u);
}

TEST(Reader, RootAndLinksOfAParsedTree) {
  TMemoryStream stream{std::string("(;B[aa];W[bb](;B[cc])(;B[dd]))")};
  TSGFFile file(stream);
  file.Parse();
  TGoNode* root = file.Root;
  ASSERT_TRUE(IsNode(root));
  EXPECT_EQ(root->Prev, nullptr);
  TGoNode* bb = root->Next;
  ASSERT_TRUE(IsNode(bb));
  TGoNode* b1 = bb->Next;
  ASSERT_TRUE(IsBranch(b1));
  TGoNode* b2 = b1->Next;
  ASSERT_TRUE(IsBranch(b2));
  EXPECT_EQ(b2->Next, nullptr);
  EXPECT_EQ(b1->Prev, bb);
  EXPECT_EQ(b2->Prev, b1);
  EXPECT_EQ(b1->Payload.Child->Prev, b1);
  EXPECT_EQ(b2->Payload.Child->Prev, b2);
  EXPECT_EQ(GetPropText(b2->Payload.Child, "B"), "dd");
  // Handing the tree over leaves the reader without it.
  TGoNode* taken = file.TakeRoot();
  EXPECT_EQ(taken, root);
  EXPECT_EQ(file.Root, nullptr);
  FreeNodes(taken);
}

TEST(Reader, ReadsFromTheStartWhateverThePosition) {
  TMemoryStream stream{std::string("(;B[aa];W[bb])")};
  std::uint8_t b = 0;
  for (int i = 0; i < 5; ++i)
    ASSERT_TRUE(stream.ReadByte(b));
  EXPECT_EQ(ParseWith(stream), "(;B[aa];W[bb])");
}

// The reader takes bytes in blocks; values, escapes and 0xFF bytes that straddle the end of a
// block must read exactly as anywhere else.
TEST(Reader, ValuesAcrossReadBlocks) {
  constexpr std::size_t kBlock = 65536;
  const std::string head = "(;C[";
  for (int shift = -4; shift <= 4; ++shift) {
    SCOPED_TRACE(shift);
    // An escaped ']' whose backslash lies at kBlock + shift.
    const std::size_t fill = kBlock + shift - head.size();
    std::string text = head + std::string(fill, 'x') + "\\]\xFFy]B[aa];W[bb])";
    TMemoryStream stream{text};
    TSGFFile file(stream);
    file.Parse();
    ASSERT_NE(file.Root, nullptr);
    EXPECT_EQ(GetPropText(file.Root, "C"), std::string(fill, 'x') + "]\xFFy");
    EXPECT_EQ(GetPropText(file.Root, "B"), "aa");
    ASSERT_TRUE(IsNode(file.Root->Next));
    EXPECT_EQ(GetPropText(file.Root->Next, "W"), "bb");

    // The same with the closing bracket, and with white space after '[', at the block end.
    std::string text2 = head + std::string(fill, 'y') + "]  \t\n;B[ \n\tcc])";
    TMemoryStream stream2{text2};
    TSGFFile file2(stream2);
    file2.Parse();
    ASSERT_NE(file2.Root, nullptr);
    EXPECT_EQ(GetPropText(file2.Root, "C"), std::string(fill, 'y'));
    ASSERT_TRUE(IsNode(file2.Root->Next));
    EXPECT_EQ(GetPropText(file2.Root->Next, "B"), "cc");
  }
}

// A text whose last byte is 0xFF at the very end of a block: end of data comes after it.
TEST(Reader, ByteFFAtTheEndOfTheData) {
  EXPECT_EQ(Parse("(;C[ab]\xFF"), "(;C[ab])");
  EXPECT_EQ(Parse("(;C[ab\xFF"), "(;)");  // still cut off inside the value
  std::string text = "(;C[" + std::string(65536 - 5, 'z') + "\xFF]";
  EXPECT_EQ(Parse(text), "(;C[" + std::string(65536 - 5, 'z') + "\xFF])");
}

// The reader through the kernel: the white-first record of the Part gives white the turn.
TEST(Reader, SetupRecordThroughTheKernel) {
  TGoKernel k;
  Load(k, "(;AB[aa][bb] AW [cc];W[dd])");
  EXPECT_TREE_OK(k);
  EXPECT_EQ(Tree(k), "(;AB[aa][bb]AW[cc]SZ[19];W[dd])");
  EXPECT_EQ(k.FirstColour, kWhite);
  EXPECT_EQ(k.ToPlay, kWhite);
}

// Damaged text must not make the reader hold memory out of all proportion to it: every '(' of a
// run costs a level, a branch and an empty node. Such text is refused, and says why.
TEST(Reader, RefusesTextWhoseTreeOutgrowsIt) {
  std::string emptyVariations = "(;";
  for (int i = 0; i < 2000000; ++i)
    emptyVariations += "()";
  const std::string rows[] = {std::string(1000000, '('), emptyVariations + ")"};
  for (const std::string& text : rows) {
    SCOPED_TRACE(text.substr(0, 8));
    TMemoryStream stream{text};
    TSGFFile file(stream);
    file.Parse();
    EXPECT_EQ(file.Root, nullptr);
    EXPECT_NE(file.Refusal.find("damaged"), std::string::npos) << file.Refusal;
    EXPECT_LE(file.TreeBytes(), TSGFFile::kTreeAllowance + TSGFFile::kTreeBytesPerByte * text.size());

    // The kernel shows an empty record, and keeps the reason for the window to show.
    TGoKernel k;
    Load(k, text);
    EXPECT_EQ(Tree(k), "(;SZ[19])");
    EXPECT_EQ(k.LoadRefusal, file.Refusal);
    Load(k, "(;B[aa])");
    EXPECT_EQ(k.LoadRefusal, "");
  }
}

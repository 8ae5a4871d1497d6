// The SGF writer: whatever tree it writes, the reader reads back the identical tree, for the
// built-in library, for generated records holding every kind of property and awkward texts, and
// for variations nested a million levels deep.
#include "SGFWriter.h"
#include "TestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

// Reads text as the program does; the caller owns the tree (nil when the text holds none).
TGoNode* Read(const std::string& text) {
  TMemoryStream stream(text);
  TSGFFile file(stream);
  file.Parse();
  return file.TakeRoot();
}

struct TTree {
  explicit TTree(TGoNode* root) : Root(root) {}
  ~TTree() { FreeNodes(Root); }
  TTree(const TTree&) = delete;
  TTree& operator=(const TTree&) = delete;
  TGoNode* Root;
};

std::string Escaped(const std::string& text) {
  std::ostringstream out;
  for (unsigned char c : text)
    if (c >= 32 && c < 127)
      out << c;
    else
      out << "\\x" << std::hex << static_cast<int>(c);
  return out.str();
}

// The first difference between two trees, walked side by side without recursion; empty when
// they are identical in shape, kinds, property names and order, and value bytes.
std::string Difference(const TGoNode* a, const TGoNode* b) {
  std::vector<std::pair<const TGoNode*, const TGoNode*>> chains{{a, b}};
  long element = 0;
  while (!chains.empty()) {
    auto [x, y] = chains.back();
    chains.pop_back();
    for (; x != nullptr && y != nullptr; x = x->Next, y = y->Next, ++element) {
      const std::string at = "element " + std::to_string(element) + ": ";
      if (x->Kind != y->Kind)
        return at + "kinds differ";
      if (x->Kind == kBranch) {
        chains.push_back({x->Payload.Child, y->Payload.Child});
        continue;
      }
      const TGoProp* p = x->Payload.Props;
      const TGoProp* q = y->Payload.Props;
      for (; p != nullptr && q != nullptr; p = p->Next, q = q->Next) {
        if (p->Name != q->Name)
          return at + "property " + p->Name + " became " + q->Name;
        const TGoValue* v = p->Values;
        const TGoValue* w = q->Values;
        for (; v != nullptr && w != nullptr; v = v->Next, w = w->Next)
          if (v->Text != w->Text)
            return at + p->Name + "[" + Escaped(v->Text) + "] became [" + Escaped(w->Text) + "]";
        if (v != nullptr || w != nullptr)
          return at + p->Name + " has another number of values";
      }
      if (p != nullptr || q != nullptr)
        return at + "another number of properties";
    }
    if (x != nullptr || y != nullptr)
      return "element " + std::to_string(element) + ": a chain has another length";
  }
  return {};
}

// Writes the tree in both layouts, reads each back and compares; also the second writing must
// give the same text as the first.
void ExpectRoundTrip(const TGoNode* root) {
  for (TSgfLayout layout : {TSgfLayout::Compact, TSgfLayout::Lines}) {
    const std::string text = SgfText(root, layout);
    TTree back(Read(text));
    ASSERT_NE(back.Root, nullptr) << text.substr(0, 200);
    EXPECT_EQ(Difference(root, back.Root), "") << text.substr(0, 400);
    EXPECT_EQ(SgfText(back.Root, layout), text);
  }
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(SgfWriter, TextsWithBracketsBackslashesAndWhiteSpaceComeBackByteForByte) {
  const struct {
    const char* Text;
    const char* Written;  // between the brackets
  } cases[] = {
      {"", ""},
      {"]", "\\]"},
      {"\\", "\\\\"},
      {"a\\]b", "a\\\\\\]b"},
      {"[x]", "[x\\]"},
      {" lead", "\\ lead"},  // the reader drops white space after '['
      {"\tx", "\\\tx"},
      {"\r\nline", "\\\r\nline"},
      {"trail \n", "trail \n"},
      {"two\nlines\\\nand a break after a backslash", "two\nlines\\\\\nand a break after a backslash"},
      {"(;B[aa])", "(;B[aa\\])"},
      {"\xC6\xE5 \xB9\xD6\xFF", "\xC6\xE5 \xB9\xD6\xFF"},  // GB bytes and a byte 255 stay as they are
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Escaped(c.Text));
    TTree tree(NewNode(nullptr, nullptr, kNode, false));
    AddProp(tree.Root, "C", c.Text);
    AddProp(tree.Root, "XX", c.Text);  // a property the program does not know
    const std::string value = std::string("[") + c.Written + "]";
    EXPECT_EQ(SgfText(tree.Root, TSgfLayout::Compact), "(;C" + value + "XX" + value + ")");
    ExpectRoundTrip(tree.Root);
  }
}

TEST(SgfWriter, LayoutsPutVariationsOnLinesOfTheirOwn) {
  TTree tree(Read("(;SZ[9]AB[aa][bb];B[cc](;W[dd];B[ee])(;W[ff]))"));
  EXPECT_EQ(SgfText(tree.Root, TSgfLayout::Compact), "(;SZ[9]AB[aa][bb];B[cc](;W[dd];B[ee])(;W[ff]))");
  EXPECT_EQ(SgfText(tree.Root, TSgfLayout::Lines), "(;SZ[9]AB[aa][bb];B[cc]\n(;W[dd];B[ee])\n(;W[ff]))\n");
  EXPECT_EQ(SgfText(nullptr, TSgfLayout::Lines), "");
}

TEST(SgfWriter, EveryRecordOfTheBuiltInLibraryReadsBackIdentical) {
  int records = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TOVIK_LIBRARY_SOURCES)) {
    if (entry.path().extension() != ".sgf")
      continue;
    SCOPED_TRACE(entry.path().string());
    TTree tree(Read(ReadFile(entry.path())));
    ASSERT_NE(tree.Root, nullptr);
    ExpectRoundTrip(tree.Root);
    ++records;
  }
  EXPECT_EQ(records, 300);
}

// Random records: every property the program gives a meaning, unknown ones, empty values,
// several values, texts with every awkward byte, empty nodes, and variations at any depth.
TEST(SgfWriter, GeneratedRecordsOfEveryPropertyKindReadBackIdentical) {
  std::mt19937 random(20240611);
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto point = [&pick] {
    return std::string{static_cast<char>('a' + pick(19)), static_cast<char>('a' + pick(19))};
  };
  const std::string awkward = "]\\[ \t\r\n;()\xFF\x80\xA1\xB0:";
  auto text = [&] {
    std::string t;
    for (int i = pick(12); i > 0; --i)
      t += pick(3) == 0 ? awkward[static_cast<std::size_t>(pick(static_cast<int>(awkward.size())))]
                        : static_cast<char>('a' + pick(26));
    return t;
  };
  const char* const points[] = {"AB", "AW", "AE", "MA", "CR", "SQ", "TR"};
  const char* const texts[] = {"C", "N", "GN", "PB", "PW", "RE", "DT", "EV", "KM", "AP", "XYZ", "CA", "FF"};
  auto addProps = [&](TGoNode* node, bool root) {
    if (root) {
      AddProp(node, "SZ", std::to_string(2 + pick(18)));
      if (pick(4) == 0)
        AddProp(node, "MTP", "");
      if (pick(4) == 0)
        AddProp(node, "SRM", "");
    }
    if (pick(3) > 0)
      AddProp(node, pick(2) == 0 ? "B" : "W", pick(8) == 0 ? "" : point());
    for (int i = pick(4); i > 0; --i) {
      const char* name = points[pick(7)];
      for (int v = 1 + pick(3); v > 0; --v)
        AddProp(node, name, point());
    }
    if (pick(4) == 0)
      AddProp(node, "LB", point() + ":" + text());
    if (pick(5) == 0)
      AddProp(node, "MN", std::to_string(pick(300) - 50));
    if (pick(6) == 0)
      AddProp(node, "KEY", pick(2) == 0 ? "" : text());
    for (int i = pick(3); i > 0; --i)
      AddProp(node, texts[pick(13)], text());
  };
  for (int record = 0; record < 300; ++record) {
    SCOPED_TRACE(record);
    TTree tree(NewNode(nullptr, nullptr, kNode, false));
    addProps(tree.Root, true);
    // Grow the tree: each step extends a chain's node part or ends a chain with variations.
    std::vector<TGoNode*> open{tree.Root};  // last nodes of chains that may still grow
    for (int step = pick(60); step > 0 && !open.empty(); --step) {
      const std::size_t i = static_cast<std::size_t>(pick(static_cast<int>(open.size())));
      TGoNode* last = open[i];
      if (pick(3) > 0) {
        TGoNode* n = NewNode(last, nullptr, kNode, false);
        if (pick(10) > 0)  // now and then an empty node
          addProps(n, false);
        open[i] = n;
      } else {
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        TGoNode* prev = last;
        for (int b = 1 + pick(3); b > 0; --b) {
          prev = NewNode(prev, nullptr, kBranch, false);
          TGoNode* first = NewNode(prev, nullptr, kNode, true);
          addProps(first, false);
          open.push_back(first);
        }
      }
    }
    ExpectRoundTrip(tree.Root);
  }
}

TEST(SgfWriter, AMillionLevelsOfVariationsAndAMillionMoveLineNeedNoStack) {
  // Each level: a node with a move, then one variation holding the next level.
  const int depth = 1000000;
  TTree nested(NewNode(nullptr, nullptr, kNode, false));
  AddProp(nested.Root, "SZ", "19");
  TGoNode* node = nested.Root;
  for (int i = 0; i < depth; ++i) {
    TGoNode* branch = NewNode(node, nullptr, kBranch, false);
    node = NewNode(branch, nullptr, kNode, true);
    AddProp(node, i % 2 == 0 ? "B" : "W", PosToStr(MakePos(i % 19, (i / 19) % 19)));
  }
  AddProp(node, "C", "]\\");
  const std::string text = SgfText(nested.Root, TSgfLayout::Lines);
  EXPECT_EQ(std::count(text.begin(), text.end(), '('), depth + 1);
  TTree back(Read(text));
  EXPECT_EQ(Difference(nested.Root, back.Root), "");

  TTree line(NewNode(nullptr, nullptr, kNode, false));
  node = line.Root;
  for (int i = 0; i < depth; ++i) {
    node = NewNode(node, nullptr, kNode, false);
    AddProp(node, i % 2 == 0 ? "B" : "W", PosToStr(MakePos(i % 19, (i / 19) % 19)));
  }
  TTree lineBack(Read(SgfText(line.Root, TSgfLayout::Compact)));
  EXPECT_EQ(Difference(line.Root, lineBack.Root), "");
}

TEST(SgfWriter, PiecesAreBoundedAndJoinToTheWholeText) {
  TTree tree(NewNode(nullptr, nullptr, kNode, false));
  TGoNode* node = tree.Root;
  for (int i = 0; i < 50000; ++i) {
    node = NewNode(node, nullptr, kNode, false);
    AddProp(node, "B", "aa");
  }
  std::string joined;
  std::size_t pieces = 0;
  std::size_t largest = 0;
  WriteSgf(tree.Root, [&](std::string_view piece) {
    joined.append(piece);
    largest = std::max(largest, piece.size());
    ++pieces;
  }, TSgfLayout::Compact);
  EXPECT_GT(pieces, 1u);
  EXPECT_LT(largest, 128u * 1024u);
  EXPECT_EQ(joined, SgfText(tree.Root, TSgfLayout::Compact));
}

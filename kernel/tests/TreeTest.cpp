// The record tree, its point codec and its walks.
#include "TestUtil.h"

#include <gtest/gtest.h>

TEST(PointCodec, StrToPosAndBack) {
  struct Row {
    std::string_view text;
    TGoPos pos;
  };
  // Two lower-case letters give column then row counted from 0 ('a' is 0, 's' is 18), up to 'z'.
  // Text after the first two letters, such as a label, is ignored, and shorter or upper-case texts
  // give kNoPos.
  const Row rows[] = {
      {"", kNoPos}, {"a", kNoPos}, {"A1", kNoPos}, {"aB", kNoPos},
      {"ab", MakePos(0, 1)}, {"ss", MakePos(18, 18)}, {"tt", MakePos(19, 19)},
      {"zz", MakePos(25, 25)}, {"cd:A", MakePos(2, 3)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.text));
    EXPECT_EQ(StrToPos(r.text), r.pos);
  }
  EXPECT_EQ(PosToStr(kNoPos), "");
  EXPECT_EQ(PosToStr(MakePos(2, 3)), "cd");
  // SamePoint compares only the point part, so the label does not count, while a one-letter text
  // is no point and differs from cd.
  EXPECT_TRUE(SamePoint("cd:A", "cd"));
  EXPECT_TRUE(SamePoint("", std::string_view("\0\0", 2)));
  EXPECT_FALSE(SamePoint("c", "cd"));
}

TEST(PointCodec, ParseDecimal) {
  struct Row {
    std::string_view text;
    bool ok;
    int value;
  };
  // Blanks around the number and one sign are accepted. Inner blanks, trailing letters, hex, two
  // signs and values past int all fail, and on failure the output must still read 0.
  const Row rows[] = {
      {"19", true, 19}, {" 9 ", true, 9}, {"-3", true, -3}, {"+7", true, 7}, {"", false, 0},
      {"x", false, 0}, {"19x", false, 0}, {"1 9", false, 0}, {"99999999999", false, 0}, {"+-1", false, 0},
      {"0x10", false, 0}, {"++1", false, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.text));
    int v = 0;
    EXPECT_EQ(ParseDecimal(r.text, v), r.ok);
    EXPECT_EQ(v, r.value);
  }
}

// Each test gets a fresh empty node, which is freed with its properties when the test ends.
class PropsTest : public ::testing::Test {
protected:
  ~PropsTest() override { FreeNodes(node); }
  TGoNode* node = NewNode(nullptr, nullptr, kNode, false);
};

// A repeated name adds a value to its existing property, which keeps its first place; an empty
// text is still stored as a value.
TEST_F(PropsTest, AddPropKeepsOrderOfNamesAndValues) {
  AddProp(node, "AB", "aa");
  AddProp(node, "AW", "bb");
  AddProp(node, "AB", "cc");
  AddProp(node, "C", "");
  ASSERT_NE(node->Payload.Props, nullptr);
  const TGoProp* ab = node->Payload.Props;
  EXPECT_EQ(ab->Name, "AB");
  EXPECT_EQ(ab->Values->Text, "aa");
  EXPECT_EQ(ab->Values->Next->Text, "cc");
  EXPECT_EQ(ab->Next->Name, "AW");
  EXPECT_EQ(ab->Next->Next->Name, "C");
  EXPECT_EQ(ab->Next->Next->Values->Text, "");
}

TEST_F(PropsTest, FindPropValueMatchesLabelsByPointOnly) {
  AddProp(node, "LB", "cd:A");
  AddProp(node, "TR", "cd:A");
  AddProp(node, "TR", "cd");
  // LB holds cd:A yet matches cd, since values are matched by point with the label ignored.
  EXPECT_TRUE(FindPropValue(node, "LB", "cd", false));
  EXPECT_TRUE(FindPropValue(node, "TR", "cd", false));
  EXPECT_FALSE(FindPropValue(node, "TR", "ce", false));
  // Removing the first TR value leaves the second as the new first.
  EXPECT_TRUE(FindPropValue(node, "TR", "cd:A", true));
  EXPECT_EQ(GetPropText(node, "TR"), "cd");
  // Removing the only value removes the property, also when it is the first property.
  EXPECT_TRUE(FindPropValue(node, "LB", "cd", true));
  EXPECT_EQ(FindProp(node, {"LB"}), nullptr);
  EXPECT_EQ(node->Payload.Props->Name, "TR");
  EXPECT_EQ(node->Payload.Props->Prev, nullptr);
  EXPECT_FALSE(FindPropValue(nullptr, "TR", "cd", false));
}

// An empty text removes the property unless the last argument is true, which keeps it with an
// empty value; a new text replaces the old one.
TEST_F(PropsTest, SetPropText) {
  SetPropText(node, "SZ", "19", false);
  EXPECT_EQ(GetPropText(node, "SZ"), "19");
  SetPropText(node, "GN", "", false);
  EXPECT_EQ(FindProp(node, {"GN"}), nullptr);
  SetPropText(node, "GN", "", true);
  ASSERT_NE(FindProp(node, {"GN"}), nullptr);
  EXPECT_EQ(GetPropText(node, "GN"), "");
  SetPropText(node, "SZ", "9", false);
  EXPECT_EQ(GetPropText(node, "SZ"), "9");
  SetPropText(node, "SZ", "", false);
  EXPECT_EQ(FindProp(node, {"SZ"}), nullptr);
}

// Branches are siblings linked by Next, each holding its first node in Payload.Child. So NextNode
// goes from bb into the first branch and from dd on to ee, while PrevNode(ee) goes back to bb, the
// node before the fork.
TEST(Walks, DocumentOrderPlayOrderAndOwners) {
  TGoKernel k;
  Load(k, "(;B[aa];W[bb](;B[cc];W[dd])(;B[ee]))");
  TGoNode* aa = k.Root;
  TGoNode* bb = aa->Next;
  TGoNode* branch1 = bb->Next;
  TGoNode* branch2 = branch1->Next;
  TGoNode* cc = branch1->Payload.Child;
  TGoNode* dd = cc->Next;
  TGoNode* ee = branch2->Payload.Child;
  EXPECT_EQ(NextNode(aa), bb);
  EXPECT_EQ(NextNode(bb), cc);
  EXPECT_EQ(NextNode(cc), dd);
  EXPECT_EQ(NextNode(dd), ee);
  EXPECT_EQ(NextNode(ee), nullptr);
  EXPECT_EQ(PrevNode(ee), bb);
  EXPECT_EQ(OwnerBranch(cc), branch1);
  EXPECT_EQ(OwnerBranch(dd), branch1);
  EXPECT_EQ(OwnerBranch(bb), nullptr);
  EXPECT_EQ(OwnerBranch(branch2), nullptr);
  // Counted from the second branch, the answer still covers both siblings.
  EXPECT_EQ(CountBranches(branch2), 2);
  EXPECT_EQ(CountBranches(nullptr), 0);
  EXPECT_EQ(MovePos(dd), P("dd"));
  EXPECT_EQ(MoveColour(dd), kWhite);
  EXPECT_EQ(NextColour(bb), kBlack);
  EXPECT_EQ(NextColour(ee), kEmpty);
}

TEST(Walks, FirstPlayer) {
  struct Row {
    const char* sgf;
    std::uint8_t first;
  };
  // In the last row the first branch has no move, so the answer comes from the B move in the
  // second branch.
  const Row rows[] = {
      {"(;AB[aa];W[bb];W[cc])", kWhite},
      {"(;AB[aa];AW[bb])", kEmpty},
      {"(;B[aa];W[bb])", kWhite},  // the root's own move is not looked at
      {"(;AB[aa](;C[x])(;B[cc]))", kBlack},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.sgf);
    TGoKernel k;
    Load(k, r.sgf);
    EXPECT_EQ(k.FirstPlayer(), r.first);
  }
}

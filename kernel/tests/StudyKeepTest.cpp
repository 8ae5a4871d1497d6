// Keeping what study mode added: the study line joins the record beside what was there, steps
// already in the record are shared rather than repeated, and the record copied for saving holds
// every kept line.
#include "GoTreeCopy.h"
#include "TestCheck.h"
#include "TestUtil.h"

#include <gtest/gtest.h>

namespace {

std::string Saved(TGoKernel& k) {
  TGoNode* copy = k.CopyRecord();
  std::string text = TreeToSgf(copy);
  FreeNodes(copy);
  return text;
}

}  // namespace

TEST(StudyKeep, AnAnswerAndAWrongTryShareTheTeachersSetup) {
  TGoKernel k;
  Load(k, "(;SZ[19])");
  k.SetStudy(true);
  ASSERT_TRUE(k.EditStone(P("aa"), kToolBlack));
  ASSERT_TRUE(k.EditStone(P("ba"), kToolWhite));
  ASSERT_TRUE(k.PlayMove(P("ca")));
  AddProp(k.Current, "KEY", "");
  k.KeepStudyLine();
  EXPECT_EQ(Saved(k), "(;SZ[19];AB[aa]AW[ba];B[ca]KEY[])");
  // Back at the setup, a wrong try replaces the answer in the study line, not in the record.
  ASSERT_TRUE(k.GoToPrev());
  ASSERT_TRUE(k.PlayMove(P("cb")));
  k.KeepStudyLine();
  EXPECT_EQ(Saved(k), "(;SZ[19];AB[aa]AW[ba](;B[ca]KEY[])(;B[cb]))");
  // Keeping the same line again adds nothing; a mark added later joins the node kept before.
  k.KeepStudyLine();
  AddProp(k.Current, "C", "wrong");
  k.KeepStudyLine();
  EXPECT_EQ(Saved(k), "(;SZ[19];AB[aa]AW[ba](;B[ca]KEY[])(;B[cb]C[wrong]))");
  EXPECT_TREE_OK(k);
  k.SetStudy(false);
  EXPECT_EQ(Tree(k), "(;SZ[19];AB[aa]AW[ba](;B[ca]KEY[])(;B[cb]C[wrong]))");
  EXPECT_TREE_OK(k);
}

TEST(StudyKeep, TheLineJoinsTheRecordsOwnContinuation) {
  const struct {
    const char* Record;
    int StudyAt;           // node where study begins, in document order
    const char* Moves;     // played in study, two letters each
    const char* Saved;
  } cases[] = {
      // Outside the record's lines: a new last alternative.
      {"(;SZ[9];B[aa];W[bb])", 1, "cc", "(;SZ[9];B[aa](;W[bb])(;W[cc]))"},
      {"(;SZ[9];B[aa](;W[bb])(;W[cc]))", 1, "dd", "(;SZ[9];B[aa](;W[bb])(;W[cc])(;W[dd]))"},
      // Along the record's own moves, then off them.
      {"(;SZ[9];B[aa](;W[bb];B[ee])(;W[cc]))", 1, "ccdd", "(;SZ[9];B[aa](;W[bb];B[ee])(;W[cc];B[dd]))"},
      {"(;SZ[9];B[aa];W[bb];B[ee])", 1, "bbff", "(;SZ[9];B[aa];W[bb](;B[ee])(;B[ff]))"},
      // Nothing played: nothing kept.
      {"(;SZ[9];B[aa])", 0, "", "(;SZ[9];B[aa])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Record + std::string(" + ") + c.Moves);
    TGoKernel k;
    Load(k, c.Record);
    ShowNode(k, c.StudyAt);
    k.SetStudy(true);
    for (const char* m = c.Moves; *m != 0; m += 2)
      ASSERT_TRUE(k.PlayMove(P(std::string_view(m, 2))));
    EXPECT_EQ(Saved(k), c.Record) << "nothing is saved before it is kept";
    k.KeepStudyLine();
    EXPECT_EQ(Saved(k), c.Saved);
    EXPECT_TREE_OK(k);
    k.SetStudy(false);
    EXPECT_EQ(Tree(k), c.Saved);
    EXPECT_TREE_OK(k);
  }
}

TEST(StudyKeep, CopiesAreDeepAndIndependent) {
  TGoKernel k;
  Load(k, "(;SZ[9]C[x];B[aa](;W[bb]LB[cc:A][dd:B];B[ee])(;W[ff]))");
  TGoNode* copy = CopyNodes(k.Root, nullptr, false);
  k.SetStudy(false);
  EXPECT_TRUE(k.DeleteBranch(FirstChildNode(NextNode(k.Root)->Next)));
  EXPECT_EQ(TreeToSgf(copy), "(;SZ[9]C[x];B[aa](;W[bb]LB[cc:A][dd:B];B[ee])(;W[ff]))");
  FreeNodes(copy);
}

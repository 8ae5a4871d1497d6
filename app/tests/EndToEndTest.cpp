// Every problem of a library solved by pressing the board: at each turn the press plays the
// record's correct move for whichever defence the computer has chosen, and the computer
// answers, until the problem reports its success.
#include "WindowPracticeFixture.h"

#include "GoTransform.h"

#include <QTreeWidgetItemIterator>

namespace {

void FillEndToEndLibrary() {
  FillPracticeLibrary();
  TGosItem* real = SysLibrary.AddItem(SysLibrary.First, kGosFolder, Gbk(QStringLiteral("实战")));
  AddRecord(real, QStringLiteral("提子"), kGosProblem,
            "(;SZ[19]AB[cc][dd][ec]AW[dc][db](;B[da]KEY[])(;B[cb];W[da]))");
  // Three defences, the middle one with a fork of its own.
  AddRecord(real, QStringLiteral("三种应法"), kGosProblem,
            "(;SZ[19]AB[pd][qd][rd]AW[pc][qc][rc];B[sc](;W[sb];B[sd]KEY[])"
            "(;W[sd];B[sb](;W[ra];B[qb]KEY[])(;W[qb];B[ra]KEY[]))(;W[qb];B[sb]KEY[]))");
  AddRecord(real, QStringLiteral("点三角"), kGosProblem, "(;SZ[19]MTP[]AB[pd]AW[qd];TR[pc][qc][rd])");
}

void NoLibrary() {
  SysLibrary.DeleteChain(SysLibrary.First);
}

class EndToEndTest : public PracticeTest {
protected:
  EndToEndTest() : PracticeTest(FillEndToEndLibrary) {}
  explicit EndToEndTest(bool builtIn) : PracticeTest(NoLibrary, builtIn) {}

  //Open and solve every problem of every folder; answers how many were solved.
  int SolveAll();
  void SolveOpenProblem(const QString& name);
  //Whether the open problem shows the library's record turned by its transform: the stones,
  //the turn and the first correct point.
  void ExpectShownTransformed();
  //The point the user presses next, or kNoPos when the record offers none.
  TGoPos NextAnswerPoint() const;
};

// The child move of node that has a correct end below it.
TGoNode* CorrectChild(const TGoKernel& kernel, TGoNode* node) {
  std::vector<TGoNode*> children;
  if (IsNode(node->Next))
    children.push_back(node->Next);
  else
    for (TGoNode* b = node->Next; b != nullptr; b = b->Next)
      children.push_back(FirstChildNode(b));
  for (TGoNode* child : children) {
    bool open = false;
    if (kernel.CountKeyLeaves(child, open) > 0)
      return child;
  }
  return nullptr;
}

TGoPos EndToEndTest::NextAnswerPoint() const {
  TGoKernel& k = Kernel();
  if (FindProp(k.Root, {"MTP"}) == nullptr) {
    const TGoNode* child = CorrectChild(k, k.Current);
    return child != nullptr ? MovePos(child) : kNoPos;
  }
  // A point-marking problem: the first answer point not found yet.
  const TGoNode* answer = NextNode(k.Root);
  const TGoProp* p = IsNode(answer) ? answer->Payload.Props : nullptr;
  for (const TGoValue* v = p != nullptr ? p->Values : nullptr; v != nullptr; v = v->Next)
    if (!FindPropValue(k.Root, p->Name, v->Text, false))
      return StrToPos(v->Text);
  return kNoPos;
}

void EndToEndTest::SolveOpenProblem(const QString& name) {
  SCOPED_TRACE(name.toStdString());
  for (int presses = 0; presses < 100 && !Practice().AnswerDone; ++presses) {
    const TGoPos pos = NextAnswerPoint();
    ASSERT_NE(pos, kNoPos) << "no correct move at " << PosToStr(MovePos(Kernel().Current));
    Click(PosToStr(pos));
  }
  const TGoNode* end = Kernel().Current;
  EXPECT_EQ(RowResult(), QStringLiteral("答对"));
  if (FindProp(end, {"C"}) == nullptr) {  // a comment of the record's own stays instead
    EXPECT_EQ(Memo(), QStringLiteral("正解"));
  }
  EXPECT_EQ(Pictures, std::vector<QString>{QStringLiteral("success")});
}

void EndToEndTest::ExpectShownTransformed() {
  // The record as the library holds it, opened in a kernel of its own.
  TGoKernel original;
  Form->Browser->LibraryOf(Practice().CurrentGos)->LoadRecord(Practice().CurrentGos, original);
  original.OpenProblem();
  const TGoKernel& shown = Kernel();
  const TGoTransform t = Practice().Transform;
  const auto colour = [&](std::uint8_t c) { return t.SwapColours && c != kEmpty ? static_cast<std::uint8_t>(3 - c) : c; };
  ASSERT_EQ(shown.Size, original.Size);
  int wrong = 0;
  for (int col = 0; col < original.Size; ++col)
    for (int row = 0; row < original.Size; ++row) {
      const TGoPos to = TransformPos(MakePos(col, row), t.Symmetry, original.Size, original.Size);
      wrong += shown.GetCell(PosCol(to), PosRow(to)).Colour != colour(original.GetCell(col, row).Colour);
    }
  EXPECT_EQ(wrong, 0) << "points whose stone is not the record's, turned";
  if (original.FirstPlayer() != kEmpty) {  // without a move the turn is no colour of the record
    EXPECT_EQ(shown.ToPlay, colour(original.ToPlay));
  }
  const TGoNode* child = FindProp(original.Root, {"MTP"}) == nullptr ? CorrectChild(original, original.Current) : nullptr;
  if (child != nullptr) {
    EXPECT_EQ(NextAnswerPoint(), TransformPos(MovePos(child), t.Symmetry, original.Size, original.Size));
  }
}

int EndToEndTest::SolveAll() {
  int solved = 0;
  std::vector<QTreeWidgetItem*> folders;
  for (QTreeWidgetItemIterator it(Form->Browser->UserRoot()); *it != nullptr; ++it)
    if (*it != Form->Browser->UserRoot() && (*it)->parent() != nullptr)
      folders.push_back(*it);
  for (QTreeWidgetItem* folder : folders) {
    Form->TreeView->setCurrentItem(folder);
    for (int row = 0; row < Form->Browser->RowCount(); ++row) {
      if (Form->Browser->RowItem(row)->GosType != kGosProblem)
        continue;
      Open(QString(), row);
      if (Practice().Transform != TGoTransform{})
        ExpectShownTransformed();
      SolveOpenProblem(folder->text(0) + QStringLiteral(" / ") + Form->ListView->topLevelItem(row)->text(0));
      ++solved;
    }
  }
  return solved;
}

class BuiltInEndToEndTest : public EndToEndTest {
protected:
  BuiltInEndToEndTest() : EndToEndTest(true) {}
};

// One case per transform (the eight symmetries, with and without the colour swap; the identity
// is the test above), so that the passes over the built-in library run as tests of their own,
// side by side.
class BuiltInTransformedEndToEndTest : public BuiltInEndToEndTest, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_F(EndToEndTest, EveryProblemIsSolvedByPressingTheBoard) {
  EXPECT_EQ(SolveAll(), 16);
}

TEST_F(EndToEndTest, EveryProblemIsSolvedInEveryTransform) {
  for (int i = 0; i < 2 * kSymmetries; ++i) {
    SCOPED_TRACE(i);
    Practice().FixedTransform = TGoTransform{i % kSymmetries, i >= kSymmetries};
    EXPECT_EQ(SolveAll(), 16);
  }
}

TEST_F(BuiltInEndToEndTest, EveryBuiltInProblemIsSolvedByPressingTheBoard) {
  if (SysLibrary.First == nullptr)
    GTEST_SKIP() << "this build embeds no built-in library";
  EXPECT_EQ(SolveAll(), 300);  // three folders of 100
}

TEST_P(BuiltInTransformedEndToEndTest, EveryBuiltInProblemIsSolvedInEveryTransform) {
  if (SysLibrary.First == nullptr)
    GTEST_SKIP() << "this build embeds no built-in library";
  Practice().FixedTransform = TGoTransform{GetParam() % kSymmetries, GetParam() >= kSymmetries};
  EXPECT_EQ(SolveAll(), 300);
}

INSTANTIATE_TEST_SUITE_P(Transforms, BuiltInTransformedEndToEndTest, ::testing::Range(1, 2 * kSymmetries),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Symmetry" + std::to_string(info.param % kSymmetries) +
                                  (info.param >= kSymmetries ? "Swapped" : "");
                         });

// Every problem of a library solved by pressing the board: at each turn the press plays the
// record's correct move for whichever defence the computer has chosen, and the computer
// answers, until the problem reports its success.
#include "WindowPracticeFixture.h"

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

}  // namespace

TEST_F(EndToEndTest, EveryProblemIsSolvedByPressingTheBoard) {
  EXPECT_EQ(SolveAll(), 16);
}

TEST_F(BuiltInEndToEndTest, EveryBuiltInProblemIsSolvedByPressingTheBoard) {
  if (SysLibrary.First == nullptr)
    GTEST_SKIP() << "this build embeds no built-in library";
  EXPECT_EQ(SolveAll(), 300);  // three folders of 100
}

// A problem whose first move starts below a node holding only a comment: a move off the record
// there is a wrong answer like any other, and the start position stays as the record has it.
#include "PracticeFixture.h"

#include <QPushButton>

namespace {

const QString kFolder = QStringLiteral("评语开头");

void FillCommentStart() {
  SysLibrary.DeleteChain(SysLibrary.First);
  TGosItem* folder = SysLibrary.AddItem(nullptr, kGosFolder, Gbk(kFolder));
  AddRecord(folder, QStringLiteral("黑先"), kGosProblem,
            "(;SZ[9]AB[ee]AW[ff];C[Black to play](;B[cc];W[dc];B[cd]KEY[])(;B[dd];W[dc]))");
}

class CommentStartTest : public PracticeTest {
protected:
  CommentStartTest() : PracticeTest(FillCommentStart) {}
};

}  // namespace

// Guards against the move being written into the start node, with no result and a spoiled start.
TEST_F(CommentStartTest, MoveOffTheRecordIsAWrongAlternative) {
  for (const bool autoAnswer : {true, false}) {
    SCOPED_TRACE(autoAnswer);
    Form->Setup_AutoAnswer->setChecked(autoAnswer);
    Open(kFolder, 0);
    TGoNode* start = Practice().StartNode;
    ASSERT_EQ(Kernel().Current, start);
    Click("gg");
    EXPECT_EQ(CurrentMove(), "gg");
    EXPECT_NE(Kernel().Current, start);
    EXPECT_EQ(FindProp(start, {"B", "W"}), nullptr);
    if (autoAnswer) {
      EXPECT_EQ(RowResult(), QStringLiteral("答错"));
      EXPECT_EQ(Pictures, std::vector<QString>{QStringLiteral("failure")});
      EXPECT_TRUE(std::any_of(Sounds.begin(), Sounds.end(), [](const QString& s) { return s.startsWith(u"failure_0"); }));
    }
    // Going back shows the start again, and so does starting over.
    QTest::mouseClick(Form->SB_Back, Qt::LeftButton);
    EXPECT_EQ(Kernel().Current, start);
    EXPECT_EQ(ColourAt("gg"), kEmpty);
    Click("hh");
    QTest::mouseClick(Form->SB_Renew, Qt::LeftButton);
    EXPECT_EQ(ColourAt("hh"), kEmpty);
    EXPECT_EQ(CurrentMove(), "");
    // The record's own first move is still followed from the start.
    Click("cc");
    EXPECT_EQ(CurrentMove(), autoAnswer ? "dc" : "cc");
  }
}

// The status line below the board: the task, the side to move and the move, the place in the
// folder, a test round's progress, the clock, and the word when the computer changes its defence.
// And a comment too long to lay out at once.
#include "PracticeFixture.h"
#include "ShownComment.h"
#include "StatusLine.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>
#include <vector>

namespace {

const QString kLife = QStringLiteral("死活");

// A folder of problems whose instructions are comments, one of them huge.
void FillTaskLibrary() {
  SysLibrary.DeleteChain(SysLibrary.First);
  TGosItem* folder = SysLibrary.AddItem(nullptr, kGosFolder, Gbk(QStringLiteral("任务")));
  // Record texts are GBK, as the library stores them.
  static const std::string kill = Gbk(QStringLiteral("(;SZ[9]C[黑先杀\n提示：先点眼]AB[ee]AW[ff];B[cc];W[dc];B[cd]KEY[])"));
  AddRecord(folder, QStringLiteral("杀"), kGosProblem, kill.c_str());
  static const std::string huge = "(;SZ[9]C[" + std::string(1 << 20, 'x') + "]AB[ee]AW[ff];B[cc];W[dc];B[cd]KEY[])";
  AddRecord(folder, QStringLiteral("长评语"), kGosProblem, huge.c_str());
}

class TaskTest : public PracticeTest {
protected:
  TaskTest() : PracticeTest(FillTaskLibrary) {}
};

}  // namespace

TEST(StatusText, PartsInOrder) {
  struct Row {
    const char* Name;
    TStatusFacts Facts;
    QString Text;
  };
  TStatusFacts problem;
  problem.Task = QStringLiteral("黑先杀");
  problem.ToPlay = 1;
  problem.MoveNumber = 1;
  problem.Index = 11;
  problem.Count = 100;
  problem.Seconds = 42;
  TStatusFacts testing = problem;
  testing.Testing = true;
  testing.TestAt = 5;
  testing.TestTotal = 20;
  testing.Right = 4;
  testing.Wrong = 0;
  testing.Note = QStringLiteral("再试另一种应法");
  TStatusFacts game;
  game.ToPlay = 2;
  game.MoveNumber = 8;
  game.Problem = false;
  game.Index = 0;
  game.Count = 2;
  game.Seconds = 3725;
  const Row rows[] = {
      {"problem", problem, QStringLiteral("黑先杀　　黑走 · 第 1 手　　第 12 / 100 题　　用时 0:42")},
      {"test round", testing,
       QStringLiteral("黑先杀　　黑走 · 第 1 手　　第 12 / 100 题　　测试 5/20 · 对 4 错 0　　用时 0:42　　再试另一种应法")},
      {"game record over an hour", game, QStringLiteral("白走 · 第 8 手　　第 1 / 2 谱　　用时 1:02:05")},
      {"nothing known", TStatusFacts{}, QString()},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(StatusText(r.Facts), r.Text);
  }
  EXPECT_EQ(TaskOf(QStringLiteral("  白先活 \r\n第二行")), QStringLiteral("白先活"));
  EXPECT_EQ(TaskOf(QString(50, u'杀')), QString(40, u'杀') + QStringLiteral("…"));
}

// Guards against the task leaving the learner's sight: the comment box shows the current node's
// comment, empty after a move, so the status line keeps the task for the whole problem.
TEST_F(TaskTest, TheTaskStaysInTheStatusLineAfterAMove) {
  Open(QStringLiteral("任务"), 0);
  const QString opening = Form->StatusLine->text();
  EXPECT_TRUE(opening.startsWith(QStringLiteral("黑先杀　　黑走 · 第 1 手　　第 1 / 2 题　　用时 0:0"))) << opening.toStdString();
  EXPECT_TRUE(Practice().Timer_Status.isActive());
  EXPECT_EQ(Practice().Timer_Status.interval(), 1000);
  Click("cc");  // the computer answers at once
  EXPECT_EQ(Memo(), QString());
  EXPECT_TRUE(Form->StatusLine->text().startsWith(QStringLiteral("黑先杀　　黑走 · 第 3 手")))
      << Form->StatusLine->text().toStdString();
  Form->TB_BackList->trigger();
  EXPECT_FALSE(Practice().Timer_Status.isActive());
  EXPECT_EQ(Form->StatusLine->text(), QString());
}

// Guards against a comment of one long unbroken line freezing the window while the comment box
// lays it out (a megabyte never came back); the box shows its beginning and says it is cut, and
// the record keeps it whole.
TEST_F(TaskTest, AHugeCommentIsShownCutAndKeptWhole) {
  Open(QStringLiteral("任务"), 1);
  const QString shown = Memo();
  EXPECT_LT(shown.size(), kCommentShown + 100);
  EXPECT_TRUE(shown.startsWith(QString(kLineShown, u'x') + QStringLiteral("……")));
  EXPECT_TRUE(shown.endsWith(QStringLiteral("（注释过长，只显示了一部分）")));
  EXPECT_EQ(GetPropText(Kernel().Root, "C").size(), std::size_t{1} << 20);
  EXPECT_EQ(Form->StatusLine->text().section(QStringLiteral("　　"), 0, 0), QString(40, u'x') + QStringLiteral("…"));
}

TEST(ShownComment, CutsOnlyWhatIsTooLong) {
  const QString lines = (QString(kLineShown - 1, u'a') + u'\n').repeated(3);
  EXPECT_EQ(ShownComment(QStringLiteral("黑先杀\n提示")), QStringLiteral("黑先杀\n提示"));
  EXPECT_EQ(ShownComment(lines), lines);
  EXPECT_EQ(ShownComment(QString()), QString());
  const QString many = (QStringLiteral("一行\n")).repeated(kCommentShown);
  EXPECT_TRUE(ShownComment(many).startsWith(many.left(kCommentShown)));
  EXPECT_LE(ShownComment(many).size(), kCommentShown + 20);
}

TEST_F(PracticeTest, TheStatusLineFollowsATestRound) {
  Open(QStringLiteral("测试"), 0);
  Form->TB_TestAnswer->trigger();
  EXPECT_TRUE(Form->StatusLine->text().contains(QStringLiteral("第 1 / 4 题　　测试 1/3 · 对 0 错 0")))
      << Form->StatusLine->text().toStdString();
  Click("cc");
  Click("cd");
  EXPECT_TRUE(Form->StatusLine->text().contains(QStringLiteral("第 3 / 4 题　　测试 2/3 · 对 1 错 0")))
      << Form->StatusLine->text().toStdString();
  Click("dd");
  EXPECT_TRUE(Form->StatusLine->text().contains(QStringLiteral("测试 3/3 · 对 1 错 1")))
      << Form->StatusLine->text().toStdString();
}

// Guards against the board jumping back without a word when, after a correct end, the computer
// leads to its next defence: the status line says so until the learner plays again.
TEST_F(PracticeTest, TheStatusLineSaysWhenTheComputerDefendsAnotherWay) {
  Open(kLife, 0);
  Click("cc");
  EXPECT_FALSE(Form->StatusLine->text().contains(QStringLiteral("再试另一种应法")));
  Click("cd");
  EXPECT_TRUE(Form->StatusLine->text().endsWith(QStringLiteral("再试另一种应法"))) << Form->StatusLine->text().toStdString();
  Click("dc");
  EXPECT_FALSE(Form->StatusLine->text().contains(QStringLiteral("再试另一种应法")));
  EXPECT_EQ(RowResult(), QStringLiteral("答对"));
}

// Guards against the clock ticking on after the answer: it stops at the end of the problem, right
// or wrong, keeps the time taken, and starts again from zero on 重做 and on another problem.
TEST_F(TaskTest, TheClockStopsAtTheEndAndStartsAgainFromZero) {
  qint64 now = 0;
  Practice().ClockTime = [&now] { return now; };
  const auto shows = [this](const char* time) {
    return Form->StatusLine->text().contains(QStringLiteral("用时 ") + QString::fromLatin1(time));
  };
  const auto tick = [this, &now](qint64 at) {
    now = at;
    Practice().Timer_StatusTimer();
  };
  struct Row {
    const char* Name;
    std::vector<std::string> Answer;
    QString Result;
  };
  const Row rows[] = {{"solved", {"cc", "cd"}, QStringLiteral("答对")}, {"failed", {"aa"}, QStringLiteral("答错")}};
  Open(QStringLiteral("任务"), 0);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_TRUE(shows("0:00")) << Form->StatusLine->text().toStdString();
    EXPECT_TRUE(Practice().Timer_Status.isActive());
    tick(now + 7000);
    EXPECT_TRUE(shows("0:07")) << Form->StatusLine->text().toStdString();
    now += 2000;
    for (const std::string& point : r.Answer)
      Click(point);
    EXPECT_EQ(RowResult(), r.Result);
    EXPECT_FALSE(Practice().RecordClock.Running());
    EXPECT_FALSE(Practice().Timer_Status.isActive());
    EXPECT_TRUE(shows("0:09")) << Form->StatusLine->text().toStdString();
    tick(now + 60000);
    EXPECT_TRUE(shows("0:09")) << Form->StatusLine->text().toStdString();
    Form->SB_Renew->click();  // 重做 times the problem afresh
    EXPECT_TRUE(Practice().RecordClock.Running());
  }
  tick(now + 3000);
  EXPECT_TRUE(shows("0:03"));
  Form->SB_NextGos->click();
  EXPECT_TRUE(shows("0:00")) << Form->StatusLine->text().toStdString();
  EXPECT_TRUE(Practice().Timer_Status.isActive());
}

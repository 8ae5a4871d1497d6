// The library page alone: folder tree, record list and results, with a host that records what
// the browser asks of the rest of the window.
#include "LibraryBrowser.h"
#include "MessageBox.h"
#include "SysLibrary.h"
#include "TestLibrary.h"

#include <QScrollBar>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The rest of the window as the browser sees it: the list page shown and no test round.
class TRecordingHost : public IBrowserHost {
public:
  bool BoardPageShown() const override { return BoardShown; }
  void ShowBoardPage(bool visible) override { BoardShown = visible; }
  // Fixed answers for every test: 0 for any stop-test confirmation, and no answer ever down.
  int ConfirmStopTest() override { return 0; }
  bool TestAnswerDown() const override { return false; }
  // Records the row count and index of each opened record and marks the board shown, as the window
  // would. A second row of three is recorded as (3, 1).
  void OpenListRow(int count, int index) override {
    Opened.emplace_back(count, index);
    BoardShown = true;
  }

  bool BoardShown = false;
  std::vector<std::pair<int, int>> Opened;  // (rows, row) of every record opened
};

// The browser's two controls and the browser on them.
struct TBrowserStage {
  // Both views are children of the fixture's window, which deletes them; only the browser is owned
  // here.
  TFolderTree* TreeView = nullptr;
  QTreeWidget* ListView = nullptr;
  std::unique_ptr<TLibraryBrowser> Browser;
};

class BrowserTest : public ::testing::Test {
protected:
  BrowserTest() {
    // Every message box the browser raises is recorded and answered Ok, so tests run without a
    // dialog and can check its text and caption.
    SetMessageResponder([this](const TMessageRequest& request) {
      Messages.push_back(request);
      return QMessageBox::Ok;
    });
    FillTestLibrary();
    Stage.TreeView = new TFolderTree(&Window);
    Stage.ListView = new QTreeWidget(&Window);
    Stage.Browser = std::make_unique<TLibraryBrowser>(Stage.TreeView, Stage.ListView, Host);
    Stage.Browser->AddRoots();
    Stage.Browser->AddDirNodes(Stage.Browser->UserRoot(), SysLibrary.First);
    // Starting on the user root makes a test's first setCurrentItem on a folder a real change that
    // fills the list.
    Stage.TreeView->setCurrentItem(Stage.Browser->UserRoot());
  }
  ~BrowserTest() override {
    // The browser goes first, while the library items it was built from still exist. Then the
    // responder is removed and the library emptied for the next test.
    Stage.Browser.reset();
    SetMessageResponder({});
    SysLibrary.DeleteChain(SysLibrary.First);
  }

  // Returns the first node in tree order with that text, or null when none has it.
  QTreeWidgetItem* Folder(const QString& text) const {
    for (QTreeWidgetItemIterator it(Stage.TreeView); *it != nullptr; ++it)
      if ((*it)->text(0) == text)
        return *it;
    return nullptr;
  }

  QWidget Window;
  TRecordingHost Host;
  TBrowserStage Stage;
  TBrowserStage* Form = &Stage;
  std::vector<TMessageRequest> Messages;
};

}  // namespace

TEST_F(BrowserTest, FolderListsItsRecordsWithTypeAndResult) {
  Form->TreeView->setCurrentItem(Folder(QStringLiteral("吃子练习")));
  // 吃子练习 holds three problems, so there are three rows. An unanswered record leaves its result
  // column empty.
  ASSERT_EQ(Form->ListView->topLevelItemCount(), 3);
  const QTreeWidgetItem* first = Form->ListView->topLevelItem(0);
  EXPECT_EQ(first->text(0), QStringLiteral("第1题"));
  EXPECT_EQ(first->text(1), QStringLiteral("答题类"));
  EXPECT_EQ(first->text(2), QString());
  Form->TreeView->setCurrentItem(Folder(QStringLiteral("棋谱")));
  ASSERT_EQ(Form->ListView->topLevelItemCount(), 2);
  EXPECT_EQ(Form->ListView->topLevelItem(0)->text(1), QStringLiteral("打谱类"));
  EXPECT_EQ(Form->ListView->headerItem()->text(2), QStringLiteral("答题记录"));
  EXPECT_EQ(Form->ListView->columnWidth(0), 300);
}

TEST_F(BrowserTest, WrongAnswersAreGatheredAndCleared) {
  Form->TreeView->setCurrentItem(Form->Browser->WrongRoot());
  // Nothing has been answered yet, so the wrong answers' root lists no rows.
  EXPECT_EQ(Form->ListView->topLevelItemCount(), 0);
  Form->TreeView->setCurrentItem(Folder(QStringLiteral("吃子练习")));
  SysLibrary.SetResult(Form->Browser->RowItem(0), kResultWrong);
  SysLibrary.SetResult(Form->Browser->RowItem(2), kResultWrong);
  SysLibrary.SetResult(Form->Browser->RowItem(1), kResultRight);
  Form->TreeView->setCurrentItem(Form->Browser->WrongRoot());
  // Two of the three were answered wrong, so two rows are listed in folder order, and 第3题 comes
  // second.
  ASSERT_EQ(Form->ListView->topLevelItemCount(), 2);
  EXPECT_EQ(Form->ListView->topLevelItem(1)->text(0), QStringLiteral("第3题"));
  EXPECT_EQ(Form->ListView->topLevelItem(1)->text(2), QStringLiteral("答错"));

  Form->Browser->Edit_ClearResultClick();
  EXPECT_EQ(Form->ListView->topLevelItemCount(), 0);
  ASSERT_EQ(Messages.size(), 1u);
  // Three results were set, two wrong and one right, and all three count as cleared. The list
  // empties because no wrong answer remains.
  EXPECT_EQ(Messages[0].Text, QStringLiteral("整个棋库清理完毕, 共清除3个记录！"));
  EXPECT_EQ(Messages[0].Caption, QStringLiteral("Tovik"));

  // In a folder the rows stay and only their result cells are blanked; 0 is reported too.
  Form->TreeView->setCurrentItem(Folder(QStringLiteral("吃子练习")));
  SysLibrary.SetResult(Form->Browser->RowItem(0), kResultRight);
  Form->Browser->ShowRowResult(0, kResultRight);
  Form->Browser->Edit_ClearResultClick();
  EXPECT_EQ(Form->ListView->topLevelItemCount(), 3);
  EXPECT_EQ(Form->ListView->topLevelItem(0)->text(2), QString());
  Form->Browser->Edit_ClearResultClick();
  // The previous clear removed the only result, so this one counts 0.
  EXPECT_EQ(Messages.back().Text, QStringLiteral("整个棋库清理完毕, 共清除0个记录！"));
}

TEST_F(BrowserTest, DoubleClickWithoutASelectedRowDoesNothing) {
  Form->TreeView->setCurrentItem(Folder(QStringLiteral("吃子练习")));
  Form->ListView->clearSelection();
  Form->Browser->ListViewDblClick();
  EXPECT_TRUE(Host.Opened.empty());
  EXPECT_FALSE(Host.BoardShown);
}

// Guards against a new folder's list opening at the scroll position of the one shown before.
TEST_F(BrowserTest, AnotherFolderListStartsAtItsTop) {
  // Two hundred records per folder are more than the 300-pixel-high list shows at once, so the
  // first list can scroll.
  for (const QString& name : {QStringLiteral("长一"), QStringLiteral("长二")}) {
    TGosItem* folder = SysLibrary.AddItem(nullptr, kGosFolder, Gbk(name));
    for (int i = 1; i <= 200; ++i)
      AddRecord(folder, QStringLiteral("第%1题").arg(i), kGosProblem, "(;SZ[19]AB[aa];W[ba])");
    Form->Browser->AddDirNodes(Form->Browser->UserRoot(), folder);
  }
  Window.resize(600, 400);
  Form->ListView->setGeometry(200, 0, 400, 300);
  Window.show();
  Form->TreeView->setCurrentItem(Folder(QStringLiteral("长一")));
  Form->ListView->scrollToBottom();
  // Unless the first list really scrolled, the final check would prove nothing.
  ASSERT_GT(Form->ListView->verticalScrollBar()->value(), 0);
  Form->TreeView->setCurrentItem(Folder(QStringLiteral("长二")));
  EXPECT_EQ(Form->ListView->verticalScrollBar()->value(), 0);
}

// Guards against Enter doing nothing on a selected row: it opens the record as a double click does.
TEST_F(BrowserTest, EnterOpensTheSelectedRow) {
  Window.show();
  Form->TreeView->setCurrentItem(Folder(QStringLiteral("吃子练习")));
  Form->ListView->setFocus();
  // Enter is tried first with no selection, so the opens in the loop come only from the selected
  // row.
  Form->ListView->clearSelection();
  QTest::keyClick(Form->ListView, Qt::Key_Return);
  EXPECT_TRUE(Host.Opened.empty());
  // Both the main Return key and the keypad Enter key must open row 1 of three exactly once.
  // Opened is cleared so each key is judged alone.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    Host.Opened.clear();
    Form->Browser->SelectRow(1);
    QTest::keyClick(Form->ListView, key);
    ASSERT_EQ(Host.Opened.size(), 1u);
    EXPECT_EQ(Host.Opened[0], std::make_pair(3, 1));
  }
}

// The library page with the practice logic behind it: test rounds asked about before the folder
// changes, returning to the list, and opening a record of a library file.
#include "TOQWriter.h"
#include "PracticeFixture.h"

#include <QFile>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTest>

namespace {

class LibraryPageTest : public PracticeTest {
protected:
  LibraryPageTest() : PracticeTest(FillTestLibrary) {}
};

}  // namespace

TEST_F(LibraryPageTest, ChoosingAnotherFolderDuringATestRoundAsks) {
  Open(QStringLiteral("吃子练习"), 0);
  Form->TB_TestAnswer->setChecked(true);
  Answer = QMessageBox::No;
  EXPECT_FALSE(Form->Browser->TreeViewChanging());
  EXPECT_TRUE(Form->Practice->BoardPageShown());
  EXPECT_TRUE(Form->TB_TestAnswer->isChecked());
  Answer = QMessageBox::Yes;
  EXPECT_TRUE(Form->Browser->TreeViewChanging());
  EXPECT_FALSE(Form->TB_TestAnswer->isChecked());
}

TEST_F(LibraryPageTest, ClickingTheSelectedFolderReturnsToTheList) {
  Open(QStringLiteral("吃子练习"), 0);
  Form->Browser->TreeViewMouseDown(Qt::RightButton, Folder(QStringLiteral("吃子练习")));
  EXPECT_TRUE(Form->Practice->BoardPageShown());  // a right press changes nothing
  Form->Browser->TreeViewMouseDown(Qt::LeftButton, Folder(QStringLiteral("吃子练习")));
  EXPECT_FALSE(Form->Practice->BoardPageShown());
  EXPECT_EQ(Form->ListView->topLevelItemCount(), 3);
}

TEST_F(LibraryPageTest, OpeningALibraryFileAddsARoot) {
  TTOQFile extra;
  TGosItem* folder = extra.AddItem(nullptr, kGosFolder, Gbk(QStringLiteral("我的题")));
  TGosItem* record = extra.AddItem(folder, kGosRecord, Gbk(QStringLiteral("一")));
  record->SgfText.Assign("(;SZ[19]AB[aa];W[ba])");
  const QString good = FDir.filePath(QStringLiteral("mine.toq"));
  QFile file(good);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const std::string bytes = WriteTOQ(extra);
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  file.close();

  QString error;
  ASSERT_TRUE(Form->Browser->OpenLibraryFile(good, error));
  QTreeWidgetItem* root = Folder(QStringLiteral("mine"));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->parent(), nullptr);
  Form->TreeView->setCurrentItem(Folder(QStringLiteral("我的题")));
  ASSERT_EQ(Form->ListView->topLevelItemCount(), 1);
  // Its records are loaded from it and keep their results in it, not in the program's library.
  TTOQFile* library = Form->Browser->LibraryOf(Form->Browser->RowItem(0));
  ASSERT_NE(library, nullptr);
  EXPECT_NE(library, &SysLibrary);
  EXPECT_EQ(Form->Browser->LibraryOf(SysLibrary.First->FirstChild->FirstChild), &SysLibrary);
  EXPECT_EQ(Form->Browser->LibraryOf(nullptr), nullptr);
  Form->Browser->SelectRow(0);
  Form->Browser->ListViewDblClick();
  EXPECT_TRUE(Form->Practice->BoardPageShown());
  EXPECT_EQ(Form->GoBoard->Kernel->ToPlay, kWhite);

  // A damaged file changes nothing and says why.
  const QString bad = FDir.filePath(QStringLiteral("bad.toq"));
  QFile badFile(bad);
  ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
  badFile.write(bytes.data(), static_cast<qint64>(bytes.size() / 2));
  badFile.close();
  const int nodes = Form->Browser->NodeCount();
  EXPECT_FALSE(Form->Browser->OpenLibraryFile(bad, error));
  EXPECT_EQ(error, QStringLiteral("File format error"));
  EXPECT_EQ(Form->Browser->NodeCount(), nodes);
}

// During a test round only a press that would select another folder asks; the expand arrow
// just opens or closes its folder.
TEST_F(LibraryPageTest, TreePressesDuringATestRound) {
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  struct Case {
    const char* Name;
    int Dx;  // from the folder item's left edge
    std::size_t Questions;
    bool Expanded;
  };
  const Case cases[] = {{"arrow", -10, 0, false}, {"text", 10, 1, true}};
  Answer = QMessageBox::No;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Open(QStringLiteral("吃子练习"), 0);
    Form->TB_TestAnswer->setChecked(true);
    Messages.clear();
    QTreeWidgetItem* folder = Folder(QStringLiteral("习题训练"));
    folder->setExpanded(true);
    const QRect rect = Form->TreeView->visualItemRect(folder);
    QTest::mouseClick(Form->TreeView->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + c.Dx, rect.center().y()));
    EXPECT_EQ(Messages.size(), c.Questions);
    EXPECT_EQ(folder->isExpanded(), c.Expanded);
    EXPECT_EQ(Form->TreeView->currentItem(), Folder(QStringLiteral("吃子练习")));
    EXPECT_TRUE(Form->TB_TestAnswer->isChecked());
    EXPECT_TRUE(Form->Practice->BoardPageShown());
    Form->TB_TestAnswer->setChecked(false);
  }
}

// Typing a folder's first character selects it, and asks first during a test round.
TEST_F(LibraryPageTest, TypingAFolderNameDuringATestRoundAsks) {
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  const struct {
    QMessageBox::StandardButton Answer;
    const char* Folder;
    bool Round;
  } cases[] = {{QMessageBox::No, "吃子练习", true}, {QMessageBox::Yes, "棋谱", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Folder);
    Open(QStringLiteral("吃子练习"), 0);
    Form->TB_TestAnswer->setChecked(true);
    Messages.clear();
    Answer = c.Answer;
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("棋"));
    QApplication::sendEvent(Form->TreeView, &key);
    ASSERT_FALSE(Messages.empty());
    EXPECT_EQ(Messages[0].Text, QStringLiteral("测试尚未结束，是否退出本轮测试！"));
    EXPECT_EQ(Form->TreeView->currentItem(), Folder(QString::fromUtf8(c.Folder)));
    EXPECT_EQ(Form->TB_TestAnswer->isChecked(), c.Round);
    EXPECT_EQ(Form->Practice->BoardPageShown(), c.Round);
    Form->TB_TestAnswer->setChecked(false);
    QTest::qWait(QApplication::keyboardInputInterval() + 50);  // a new search, not a longer one
  }
}

// A library nesting folders a million levels deep, in the folder tree of a shown window. Qt
// frees items and lays out open folders by recursion, one stack frame per level; none of these
// paths may reach that recursion, and the deep folders stay reachable.
#include "LibraryBrowser.h"
#include "SysLibrary.h"
#include "TOQWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int kLevels = 1'000'000;

// The rest of the window: the list page shown, no test round.
class TQuietHost : public IBrowserHost {
public:
  bool BoardPageShown() const override { return false; }
  void ShowBoardPage(bool) override {}
  int ConfirmStopTest() override { return 0; }
  bool TestAnswerDown() const override { return false; }
  void OpenListRow(int, int) override {}
};

// Folders "0" holding "1" holding ... down to kLevels - 1, which holds one record.
void FillDeepLibrary(TTOQFile& library) {
  TGosItem* folder = nullptr;
  for (int level = 0; level < kLevels; ++level)
    folder = library.AddItem(folder, kGosFolder, std::to_string(level));
  library.AddItem(folder, kGosRecord, "bottom")->SgfText.Assign("(;SZ[9])");
}

// The browser's controls in a shown window, its two roots empty.
class DeepFolderTest : public ::testing::Test {
protected:
  DeepFolderTest() {
    Window = std::make_unique<QWidget>();
    TreeView = new TFolderTree(Window.get());
    TreeView->setGeometry(0, 0, 300, 400);
    auto* listView = new QTreeWidget(Window.get());
    Browser = std::make_unique<TLibraryBrowser>(TreeView, listView, Host);
    Browser->AddRoots();
    Window->resize(600, 400);
    Window->show();
  }
  ~DeepFolderTest() override {
    Browser.reset();
    Window.reset();
    SysLibrary.DeleteChain(SysLibrary.First);
  }

  // The deep library as the program-wide one, under the user root.
  void ShowDeepLibrary() {
    FillDeepLibrary(SysLibrary);
    Browser->AddDirNodes(Browser->UserRoot(), SysLibrary.First);
  }
  // The last node in tree order: the deepest folder.
  QTreeWidgetItem* LastNode() const { return Browser->NodeAt(Browser->NodeCount() - 1); }

  TQuietHost Host;
  std::unique_ptr<QWidget> Window;
  TFolderTree* TreeView = nullptr;
  std::unique_ptr<TLibraryBrowser> Browser;
};

}  // namespace

// Guards the crash on close (Qt's item destructor frees the children one frame per level)
// and the one on selecting or opening deep folders (Qt lays out an open chain the same way).
// One tree serves every step: a million items cost minutes under the sanitizers.
TEST_F(DeepFolderTest, DeepFoldersAreSelectedAndOpenedAndTheWindowClosesCleanly) {
  ShowDeepLibrary();
  ASSERT_EQ(Browser->NodeCount(), kLevels + 2);
  QTreeWidgetItem* deepest = LastNode();
  EXPECT_EQ(deepest->text(0), QString::number(kLevels - 1));
  EXPECT_EQ(Browser->NodePosition(deepest), kLevels + 1);

  // Selecting it scrolls to it, which would open every level above it.
  TreeView->setCurrentItem(deepest);
  ASSERT_EQ(Browser->RowCount(), 1);
  EXPECT_EQ(Browser->RowTitle(0), QStringLiteral("bottom"));
  EXPECT_EQ(Browser->FolderTitle(), QString::number(kLevels - 1));
  QTreeWidgetItem* shown = deepest;
  for (int depth = kLevels; depth > TFolderTree::kMaxAutoOpenDepth; --depth)
    shown = shown->parent();
  EXPECT_FALSE(shown->isExpanded());
  EXPECT_TRUE(shown->parent()->isExpanded());
  EXPECT_FALSE(TreeView->visualItemRect(shown).isEmpty());
  TreeView->repaint();

  // The * key opens everything under a folder down to the same depth. The user root is at
  // depth 0 and folder "n" at depth n + 1.
  TreeView->collapseAll();
  TreeView->setCurrentItem(Browser->UserRoot());
  QTest::keyClick(TreeView, Qt::Key_Asterisk);
  QTreeWidgetItem* last = Browser->UserRoot();
  for (int depth = 0; depth < TFolderTree::kMaxAutoOpenDepth; ++depth) {
    ASSERT_TRUE(last->isExpanded()) << depth;
    last = last->child(0);
  }
  EXPECT_EQ(last->text(0), QString::number(TFolderTree::kMaxAutoOpenDepth - 1));
  EXPECT_FALSE(last->isExpanded());
  EXPECT_FALSE(TreeView->visualItemRect(last).isEmpty());

  // Deeper folders still open one at a time.
  last->setExpanded(true);
  EXPECT_FALSE(TreeView->visualItemRect(last->child(0)).isEmpty());
  TreeView->setCurrentItem(last->child(0));
  EXPECT_EQ(Browser->FolderTitle(), QString::number(TFolderTree::kMaxAutoOpenDepth));
  TreeView->repaint();
  Window.reset();
}

// Guards the same crash for a library opened from a file, and emptying the tree.
TEST_F(DeepFolderTest, AnOpenedDeepLibraryIsShownAndCleared) {
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("deep.toq"));
  {
    TTOQFile library;
    FillDeepLibrary(library);
    const std::string bytes = WriteTOQ(library);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
  }
  QString error;
  ASSERT_TRUE(Browser->OpenLibraryFile(path, error)) << error.toStdString();
  ASSERT_EQ(Browser->NodeCount(), kLevels + 3);
  EXPECT_EQ(LastNode()->text(0), QString::number(kLevels - 1));
  TreeView->Clear();
  EXPECT_EQ(TreeView->topLevelItemCount(), 0);
}

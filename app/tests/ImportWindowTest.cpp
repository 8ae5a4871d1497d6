// Importing SGF collections in the window: the dialog's import off the user-interface thread,
// the root it makes, the report, the collections kept in the user's data folder, their removal,
// cancelling, and SGF files named on the command line or dropped.
#include "ImportForm.h"
#include "ImportedLibraries.h"
#include "WindowPracticeFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace {

// White's two stones in the corner have one liberty left at ca.
const char* const kMarked = "(;GM[1]FF[4]SZ[9]AB[ab][bb]AW[aa][ba]PL[B](;B[ca]C[RIGHT])(;B[cb];W[ca]))";
const char* const kUnmarked = "(;GM[1]FF[4]SZ[9]AB[ab][bb]AW[aa][ba]PL[B](;B[ca])(;B[cb];W[ca]))";
const char* const kBroken = "Not a game record at all.";

void WriteFile(const QString& path, const char* text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// The user's data folder of the windows made in a test: a fresh one, set before the window.
struct TDataHome {
  TDataHome() { qputenv("XDG_DATA_HOME", Dir.path().toLocal8Bit()); }
  ~TDataHome() { qunsetenv("XDG_DATA_HOME"); }
  QTemporaryDir Dir;
};

class ImportTest : private TDataHome, public PracticeTest {
protected:
  ImportTest() : KeptFolder(TImportedLibraries::DefaultFolder()) {}

  //Import sources as the dialog does when the user presses 导入, and wait for the end.
  void Import(const QStringList& sources, bool firstLine = true) {
    Form->ImportForm->Ask(sources);
    Form->ImportForm->SetFirstLineAnswers(firstLine);
    Form->ImportForm->Start();
    WaitForImport();
  }
  void WaitForImport() {
    for (int i = 0; i < 1000 && Form->ImportForm->Importing(); ++i)
      QTest::qWait(10);
    ASSERT_FALSE(Form->ImportForm->Importing());
  }
  //A new window on the same settings and data folder, shown and driven.
  void Restart() {
    Detach();
    CloseWindow();
    OpenWindow();
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Attach(*Form);
  }
  QStringList KeptFiles() const { return QDir(KeptFolder).entryList(QDir::Files); }
  int RootCount() const { return Form->TreeView->topLevelItemCount(); }

  QTemporaryDir Sources;
  QString KeptFolder;
};

TEST_F(ImportTest, FolderBecomesARootThatAnswersIsKeptAndRemoved) {
  const QString folder = Sources.filePath(QStringLiteral("题集"));
  WriteFile(folder + QStringLiteral("/marked.sgf"), kMarked);
  WriteFile(folder + QStringLiteral("/sub/unmarked.sgf"), kUnmarked);
  WriteFile(folder + QStringLiteral("/broken.sgf"), kBroken);
  const int roots = RootCount();
  Import({folder});

  // The root is named after the folder, selected, and its folder kept as a folder.
  ASSERT_EQ(RootCount(), roots + 1);
  QTreeWidgetItem* root = Form->TreeView->topLevelItem(roots);
  EXPECT_EQ(root->text(0), QStringLiteral("题集"));
  EXPECT_EQ(Form->TreeView->currentItem(), root);
  ASSERT_EQ(root->childCount(), 1);
  EXPECT_EQ(root->child(0)->text(0), QStringLiteral("sub"));
  EXPECT_TRUE(Form->ImportForm->isVisible());
  // The report names the bad file with its reason, and the good ones were still imported.
  const QString report = Form->ImportForm->ReportShown();
  EXPECT_TRUE(report.contains(QStringLiteral("已导入 2 个棋谱"))) << report.toStdString();
  // The report is in the window's language, Chinese, with the file names as they are.
  EXPECT_TRUE(report.contains(QStringLiteral("broken.sgf\n  未导入：没有SGF棋谱：文本中没有“(”（第 1 行）\n")))
      << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("marked.sgf\n  编码：ASCII\n  约定：RIGHT\n")))
      << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("合计：文件 3 个，未导入 1 个，棋谱 2 个，正解 2 条\n")))
      << report.toStdString();
  EXPECT_FALSE(report.contains(QStringLiteral("not imported"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("题库已保存"))) << report.toStdString();
  Form->ImportForm->CopyReport();
  EXPECT_EQ(QApplication::clipboard()->text(), report);
  Form->ImportForm->accept();

  // The record opens and answers like a built-in one.
  OpenRecord(QStringLiteral("题集"), 0);
  Click("ca");
  EXPECT_EQ(RowResult(), QStringLiteral("答对"));
  EXPECT_EQ(KeptFiles(), QStringList{QStringLiteral("题集.toq")});

  // The next start shows it again; removing it takes its root and its kept file, never the sources.
  Restart();
  ASSERT_EQ(RootCount(), roots + 1);
  root = Form->TreeView->topLevelItem(roots);
  EXPECT_EQ(root->text(0), QStringLiteral("题集"));
  OpenRecord(QStringLiteral("题集"), 0);
  Answer = QMessageBox::No;
  EXPECT_FALSE(Form->RemoveImported(root));
  EXPECT_EQ(RootCount(), roots + 1);
  Answer = QMessageBox::Yes;
  EXPECT_TRUE(Form->RemoveImported(root));
  EXPECT_EQ(RootCount(), roots);
  EXPECT_FALSE(Practice().BoardPageShown());
  EXPECT_EQ(Practice().CurrentGos, nullptr);
  EXPECT_TRUE(KeptFiles().isEmpty());
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/marked.sgf")));
  Restart();
  EXPECT_EQ(RootCount(), roots);
}

TEST_F(ImportTest, UnmarkedFilesFollowTheChoice) {
  const QString file = Sources.filePath(QStringLiteral("unmarked.sgf"));
  WriteFile(file, kUnmarked);
  const struct {
    bool FirstLine;
    std::uint8_t GosType;
    const char* Report;
  } rows[] = {
      {true, kGosProblem, "约定：无标记（每题第一条变化为正解）\n"},
      {false, kGosGame, "约定：无标记\n  棋谱数：1（题目 0 个，对局 1 个），正解数：0\n"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.FirstLine);
    Import({file}, r.FirstLine);
    EXPECT_TRUE(Form->ImportForm->ReportShown().contains(QString::fromUtf8(r.Report)));
    Form->ImportForm->accept();
    QTreeWidgetItem* root = Form->TreeView->currentItem();
    Form->Browser->SelectRow(0);
    ASSERT_NE(Form->Browser->RowItem(0), nullptr);
    EXPECT_EQ(Form->Browser->RowItem(0)->GosType, r.GosType);
    if (r.FirstLine) {
      Form->Browser->ListViewDblClick();
      Click("ca");
      EXPECT_EQ(RowResult(), QStringLiteral("答对"));
    }
    EXPECT_TRUE(Form->RemoveImported(root));
  }
}

TEST_F(ImportTest, CancelledImportLeavesNothing) {
  for (int i = 0; i < 20; ++i)
    WriteFile(Sources.filePath(QStringLiteral("many/%1.sgf").arg(i)), kMarked);
  const int roots = RootCount();
  Form->ImportForm->Ask({Sources.filePath(QStringLiteral("many"))});
  Form->ImportForm->Start();
  Form->ImportForm->CancelImport();
  WaitForImport();
  EXPECT_FALSE(Form->ImportForm->isVisible());
  EXPECT_EQ(RootCount(), roots);
  EXPECT_TRUE(Form->ImportedRoots.empty());
  EXPECT_TRUE(KeptFiles().isEmpty());
  EXPECT_TRUE(QDir(KeptFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// A data folder that cannot be made: the import is shown this session, the user is told once.
TEST_F(ImportTest, UnwritableFolderStillShowsTheImportAndTellsOnce) {
  QDir(KeptFolder).removeRecursively();
  WriteFile(KeptFolder, "a file where the folder should be");
  const QString file = Sources.filePath(QStringLiteral("marked.sgf"));
  WriteFile(file, kMarked);
  const int roots = RootCount();
  for (int i = 0; i < 2; ++i) {
    Import({file});
    Form->ImportForm->accept();
  }
  EXPECT_EQ(RootCount(), roots + 2);
  EXPECT_EQ(Form->TreeView->topLevelItem(roots)->text(0), QStringLiteral("marked"));
  EXPECT_TRUE(Form->ImportForm->ReportShown().contains(QStringLiteral("只在本次运行中可用")));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Icon, QMessageBox::Warning);
  Restart();
  EXPECT_EQ(RootCount(), roots);
}

TEST_F(ImportTest, SgfNamedOnTheCommandLineOrDroppedIsOffered) {
  const QString file = Sources.filePath(QStringLiteral("named.sgf"));
  WriteFile(file, kMarked);
  Detach();
  CloseWindow();
  Form = std::make_unique<TMainForm>(SettingsPath(), false, QStringList{file});
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  Attach(*Form);
  QTest::qWait(0);
  ASSERT_TRUE(Form->ImportForm->isVisible());
  EXPECT_EQ(Form->ImportForm->Sources(), QStringList{QDir::toNativeSeparators(file)});
  Form->ImportForm->Start();
  WaitForImport();
  Form->ImportForm->accept();
  EXPECT_EQ(Form->TreeView->currentItem()->text(0), QStringLiteral("named"));

  // Dropping files offers them the same way.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(file)});
  // On the folder tree, which leaves drops to the window.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Form->TreeView->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Form->TreeView->viewport(), &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_TRUE(Form->ImportForm->isVisible());
  EXPECT_EQ(Form->ImportForm->Sources(), QStringList{QDir::toNativeSeparators(file)});
  Form->ImportForm->reject();
}

TEST(ImportedLibraries, SafeStemKeepsNamesInsideTheFolder) {
  const struct {
    const char* Name;
    const char* Stem;
  } rows[] = {
      {"死活题 第1集", "死活题 第1集"},
      {"../../etc/passwd", "______etc_passwd"},
      {"a/b\\c:d", "a_b_c_d"},
      {"...", "___"},
      {"", "导入"},
      {"  ", "导入"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(TImportedLibraries::SafeStem(QString::fromUtf8(r.Name)), QString::fromUtf8(r.Stem));
  }
  EXPECT_EQ(TImportedLibraries::SafeStem(QString(200, u'x')).size(), 60);
}

}  // namespace

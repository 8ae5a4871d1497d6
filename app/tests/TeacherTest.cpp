// A teacher's own problem, end to end in the real window: stones set up in study mode, the answer
// played and marked correct, a wrong try played, the record saved as SGF, the file imported as a
// collection and opened as a library file is opened, and the problem answered as a learner.
// Also the saved file's character set, and the worksheet of the selected folder.
#include "GoTreeText.h"
#include "SgfImport.h"
#include "SgfSave.h"
#include "TOQWriter.h"
#include "WindowPracticeFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>

namespace {

void FillTeacherLibrary() {
  FillPracticeLibrary();
  TGosItem* blank = SysLibrary.AddItem(SysLibrary.First, kGosFolder, Gbk(QStringLiteral("空白")));
  AddRecord(blank, QStringLiteral("空白棋盘"), kGosGame, "(;SZ[19])");
}

class TeacherTest : public PracticeTest {
protected:
  TeacherTest() : PracticeTest(FillTeacherLibrary) {}

  //Choose a menu's item as the user does: the menu opens (its items are enabled for the moment)
  //and the item is chosen.
  void Choose(QMenu* menu, QAction* item) {
    emit menu->aboutToShow();
    ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
    item->trigger();
  }
  QMenu* FileMenu() const { return Form->findChild<QMenu*>(QStringLiteral("Menu_File")); }

  void SaveAs(const QString& path) {
    Form->AskSavePath = [path](const QString&, const QString&) { return path; };
    Choose(FileMenu(), Form->File_SaveSgf);
  }
};

std::string ReadAll(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll().toStdString();
}

std::string TreeOf(const std::string& sgf) {
  TGoKernel k;
  TMemoryStream stream(sgf);
  k.LoadFromStream(stream);
  return TreeToSgf(k.Root);
}

}  // namespace

TEST_F(TeacherTest, ATeachersProblemIsSavedImportedAndAnswered) {
  const TPracticeControls& c = *Form;
  Open(QStringLiteral("空白"), 0);
  QTest::mouseClick(c.SB_Study, Qt::LeftButton);
  ASSERT_TRUE(Kernel().Study);

  // A white stone in atari on three sides; black captures it at cd.
  c.TB_AddBlack->setChecked(true);
  for (const char* p : {"bc", "cb", "dc"})
    ClickNow(p);
  c.TB_AddWhite->setChecked(true);
  ClickNow("cc");
  c.TB_AddMove->setChecked(true);
  ClickNow("cd");
  ASSERT_EQ(ColourAt("cd"), kBlack);
  ASSERT_EQ(ColourAt("cc"), kEmpty);
  Choose(Form->Menu_Edit, Form->Edit_MarkKey);
  EXPECT_NE(FindProp(Kernel().Current, {"KEY"}), nullptr);

  const QString folder = FDir.filePath(QStringLiteral("teacher/我的题目"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + QStringLiteral("/吃一子.sgf");
  SaveAs(path);
  // The wrong try, from the set-up position: white escapes.
  QTest::mouseClick(c.SB_Back, Qt::LeftButton);
  ClickNow("ce");
  ClickNow("cd");
  ASSERT_EQ(ColourAt("cd"), kWhite);
  SaveAs(path);
  ASSERT_TRUE(Messages.empty());
  const std::string saved = ReadAll(path);
  EXPECT_EQ(TreeOf(saved), "(;SZ[19]FF[4]CA[UTF-8];AB[bc][cb][dc]AW[cc](;B[cd]KEY[])(;B[ce];W[cd]))");

  // The collection import makes a library of the folder; the window opens it as a file.
  TTOQFile library;
  TImportReport report;
  ASSERT_TRUE(ImportSgfPaths({std::filesystem::path(FDir.filePath(QStringLiteral("teacher")).toStdString())}, library,
                             report));
  const QString toq = FDir.filePath(QStringLiteral("我的题库.toq"));
  {
    QFile file(toq);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string bytes = WriteTOQ(library);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  QString error;
  ASSERT_TRUE(Form->Browser->OpenLibraryFile(toq, error)) << error.toStdString();

  // The learner: the wrong try is told wrong, the answer right.
  Open(QStringLiteral("我的题目"), 0);
  ASSERT_FALSE(Kernel().Study);
  EXPECT_EQ(ColourAt("cc"), kWhite);
  Click("ce");
  EXPECT_EQ(ColourAt("cd"), kWhite) << "the computer answers with the record's escape";
  EXPECT_EQ(RowResult(), QStringLiteral("答错"));
  EXPECT_EQ(Memo(), QStringLiteral("失败"));
  QTest::mouseClick(c.SB_Renew, Qt::LeftButton);
  Click("cd");
  EXPECT_EQ(ColourAt("cc"), kEmpty);
  EXPECT_EQ(RowResult(), QStringLiteral("答对"));
  EXPECT_EQ(Memo(), QStringLiteral("正解"));
}

TEST_F(TeacherTest, SavedTextsAreUtf8WhateverTheRecordHeld) {
  const struct {
    std::string Record;
    const char* Tree;  // as read back from the file
  } cases[] = {
      // GB18030 bytes (no CA) become UTF-8; the root says so.
      {"(;SZ[19]C[" + Gbk(QStringLiteral("黑先\\]\\\\活")) + "];B[aa]N[" + Gbk(QStringLiteral("第一")) + "])",
       "(;SZ[19]C[黑先\\]\\\\活]FF[4]CA[UTF-8];B[aa]N[第一])"},
      // A UTF-8 record keeps its bytes; an old FF and CA are replaced, unknown properties kept.
      {"(;FF[3]CA[utf-8]SZ[9]XY[未知];W[bb]C[白])", "(;FF[4]CA[UTF-8]SZ[9]XY[未知];W[bb]C[白])"},
  };
  for (const auto& c : cases) {
    TGoKernel k;
    TMemoryStream stream(c.Record);
    k.LoadFromStream(stream);
    const QString path = FDir.filePath(QStringLiteral("saved.sgf"));
    QString error;
    ASSERT_TRUE(SaveRecordAsSgf(k, path, error)) << error.toStdString();
    EXPECT_EQ(TreeOf(ReadAll(path)), c.Tree);
  }
  TGoKernel k;
  QString error;
  EXPECT_FALSE(SaveRecordAsSgf(k, FDir.filePath(QStringLiteral("no-such-folder/x.sgf")), error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(TeacherTest, TheSelectedFolderBecomesAWorksheet) {
  Open(QStringLiteral("死活"), 0);
  const QString path = FDir.filePath(QStringLiteral("死活.pdf"));
  QString asked;
  Form->AskSavePath = [&](const QString&, const QString& suggested) {
    asked = suggested;
    return path;
  };
  Choose(FileMenu(), Form->File_ExportSheet);
  EXPECT_EQ(asked, QStringLiteral("死活.pdf"));
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(ReadAll(path).substr(0, 5), "%PDF-");
}

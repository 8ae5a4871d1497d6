// Opening records: position, title, comment and every button's state.
#include "PracticeFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The enabled state of nine controls, in the order States fills them; both must change together,
// because the aggregate initialisation is positional.
struct TButtonStates {
  bool GuessNext, TestAnswer, PrevGos, NextGos, Back, Remind, Pass, GoToNext, GoToHead;
};

// Reads isEnabled from each control of the form and returns the values in the struct's field
// order.
TButtonStates States(const TPracticeControls& c) {
  return {c.TB_GuessNext->isEnabled(), c.TB_TestAnswer->isEnabled(), c.SB_PrevGos->isEnabled(),
          c.SB_NextGos->isEnabled(),   c.SB_Back->isEnabled(),       c.SB_Remind->isEnabled(),
          c.TB_Pass->isEnabled(),      c.TB_GoToNext->isEnabled(),   c.TB_GoToHead->isEnabled()};
}

class OpenRecordTest : public PracticeTest {
protected:
  OpenRecordTest() : PracticeTest(FillTestLibrary) {}
};

// One record nested so deeply that the reader refuses it rather than spend gigabytes on it.
void FillDamagedLibrary() {
  SysLibrary.DeleteChain(SysLibrary.First);
  TGosItem* folder = SysLibrary.AddItem(nullptr, kGosFolder, Gbk(QStringLiteral("损坏")));
  // 1 << 20 is 1,048,576 opening brackets with none closed, so the record's tree nests about that
  // deep.
  static const std::string nested(1 << 20, '(');
  AddRecord(folder, QStringLiteral("坏谱"), kGosGame, nested.c_str());
}

class DamagedRecordTest : public PracticeTest {
protected:
  DamagedRecordTest() : PracticeTest(FillDamagedLibrary) {}
};

}  // namespace

// Guards against a refused record opening as a bare board with no word of why.
TEST_F(DamagedRecordTest, ARefusedRecordSaysWhy) {
  // Open is expected to reach the board page even for a refused record, so the refusal is shown
  // there rather than in a separate error.
  Open(QStringLiteral("损坏"), 0);
  ASSERT_TRUE(Form->Practice->BoardPageShown());
  const TGoKernel& k = *Form->GoBoard->Kernel;
  // The kernel keeps the reader's refusal text; the memo must start with the fixed Chinese prefix
  // and then contain that same text.
  ASSERT_FALSE(k.LoadRefusal.empty());
  const QString shown = Form->Memo->toPlainText();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("无法读取这个棋谱"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QString::fromStdString(k.LoadRefusal)));
}

TEST_F(OpenRecordTest, OpeningEachKindOfRecord) {
  struct Row {
    QString Folder;
    int Row;
    QString Title;
    QString Comment;
    bool AtRoot;
    TButtonStates Buttons;
  };
  // Each Buttons list follows TButtonStates: GuessNext, TestAnswer, PrevGos, NextGos, Back,
  // Remind, Pass, GoToNext, GoToHead; PrevGos is off only on the first row of a folder, and
  // NextGos is off on the last row of the folder.
  const Row rows[] = {
      // A problem with setup and no comment tells whose turn it is.
      {QStringLiteral("吃子练习"), 0, QStringLiteral("第1题"), QStringLiteral("黑先"), true,
       {false, true, false, true, true, true, false, false, false}},
      // A comment of its own is shown instead; white plays first here.
      {QStringLiteral("吃子练习"), 1, QStringLiteral("第2题"), QStringLiteral("Black to play"), true,
       {false, true, true, true, true, true, false, false, false}},
      // A point-marking problem stays at the root (not its start node) and cannot take back.
      {QStringLiteral("吃子练习"), 2, QStringLiteral("第3题"), QString(), true,
       {false, true, true, false, false, true, false, false, false}},
      // A game record: guessing, passing and stepping forward.
      {QStringLiteral("棋谱"), 0, QStringLiteral("对局一"), QString(), true,
       {true, false, false, true, true, false, true, true, false}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Title.toStdString());
    Open(r.Folder, r.Row);
    ASSERT_TRUE(Form->Practice->BoardPageShown());
    EXPECT_EQ(Form->TitlePanel->text(), r.Title);
    EXPECT_EQ(Form->Memo->toPlainText(), r.Comment);
    const TGoKernel& k = *Form->GoBoard->Kernel;
    // Every row expects Current to be Root; ProblemOpensAtItsStartNode checks row 1 against
    // FindStartNode separately.
    EXPECT_EQ(k.Current == k.Root, r.AtRoot);
    const TButtonStates s = States(*Form);
    const TButtonStates& e = r.Buttons;
    // Compared field by field so a failure names the control that differs.
    EXPECT_EQ(s.GuessNext, e.GuessNext);
    EXPECT_EQ(s.TestAnswer, e.TestAnswer);
    EXPECT_EQ(s.PrevGos, e.PrevGos);
    EXPECT_EQ(s.NextGos, e.NextGos);
    EXPECT_EQ(s.Back, e.Back);
    EXPECT_EQ(s.Remind, e.Remind);
    EXPECT_EQ(s.Pass, e.Pass);
    EXPECT_EQ(s.GoToNext, e.GoToNext);
    EXPECT_EQ(s.GoToHead, e.GoToHead);
  }
}

TEST_F(OpenRecordTest, ProblemOpensAtItsStartNode) {
  Open(QStringLiteral("吃子练习"), 1);
  const TGoKernel& k = *Form->GoBoard->Kernel;
  // Opening a problem moves Current to the node FindStartNode picks, and the side to move comes
  // from that node.
  EXPECT_EQ(k.Current, k.FindStartNode());
  EXPECT_EQ(k.ToPlay, kWhite);
  EXPECT_TRUE(Form->GoBoard->PartBoard);  // problems show the used part only
}

TEST_F(OpenRecordTest, TestButtonStaysOffInTheWrongAnswerFolder) {
  Open(QStringLiteral("吃子练习"), 0);
  // Marking the result wrong first is what puts this record into the wrong-answer folder, so its
  // list then holds exactly one row.
  Form->Practice->CurrentGos->Result = kResultWrong;
  Form->TreeView->setCurrentItem(Form->Browser->WrongRoot());
  ASSERT_EQ(Form->ListView->topLevelItemCount(), 1);
  Form->Browser->SelectRow(0);
  Form->Browser->ListViewDblClick();
  EXPECT_TRUE(Form->Practice->BoardPageShown());
  EXPECT_FALSE(Form->TB_TestAnswer->isEnabled());
}

TEST_F(OpenRecordTest, OpeningReleasesTheInputLock) {
  // A running lock timer stands for input still locked after a press; opening a record must stop
  // it.
  Form->Practice->Timer_StopMove.start(900);
  Open(QStringLiteral("吃子练习"), 0);
  EXPECT_FALSE(Form->Practice->Timer_StopMove.isActive());
}

TEST_F(OpenRecordTest, VoiceReminderIsArmedOnlyForAnExistingVoice) {
  const QString sound = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Sound"));
  QDir().mkpath(sound);
  // A file beginning with "RIFF" in the Sound folder beside the executable is enough to count as
  // an existing voice.
  QFile voice(sound + QStringLiteral("/tovik-test-voice.wav"));
  ASSERT_TRUE(voice.open(QIODevice::WriteOnly));
  voice.write("RIFF");
  voice.close();
  Form->Setup_SoundRemind->setChecked(true);
  Form->TreeView->setCurrentItem(Folder(QStringLiteral("吃子练习")));
  // Row 0 gets a plain name that exists, row 1 a name with a directory part, and row 2 keeps no
  // voice name.
  Form->Browser->RowItem(0)->VoiceName = "tovik-test-voice.wav";
  Form->Browser->RowItem(1)->VoiceName = "../Sound/tovik-test-voice.wav";  // only plain names count
  struct Row {
    int Row;
    bool Armed;
  };
  // Row 0 comes twice, after row 2 and before row 1, so each open must arm or disarm the reminder
  // anew rather than keep the last state.
  for (const Row r : {Row{0, true}, Row{2, false}, Row{0, true}, Row{1, false}}) {
    SCOPED_TRACE(r.Row);
    Form->Browser->SelectRow(r.Row);
    Form->Browser->ListViewDblClick();
    EXPECT_EQ(Form->Practice->Timer_Remind.isActive(), r.Armed);
  }
  // With the setting off, even the record whose voice exists leaves the reminder timer idle.
  Form->Setup_SoundRemind->setChecked(false);
  Form->Browser->SelectRow(0);
  Form->Browser->ListViewDblClick();
  EXPECT_FALSE(Form->Practice->Timer_Remind.isActive());
  voice.remove();
}

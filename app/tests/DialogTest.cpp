// The Edit menu and the three dialogs.
#include "InfoForm.h"
#include "InputForm.h"
#include "WindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

// Each row types a text and then confirms or cancels. Retyping the current A, confirming an empty
// text and cancelling all answer false and leave value as A; only the new 甲 answers true and is
// stored.
TEST(InputDialog, AnswersOnlyANewNonEmptyConfirmedText) {
  struct Row {
    const char* Typed;
    bool Ok;
    bool Answer;
    const char* Value;
  };
  const Row rows[] = {{"A", true, false, "A"}, {"", true, false, "A"}, {"B", false, false, "A"}, {"甲", true, true, "甲"}};
  TInputForm form;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Typed);
    QString value = QStringLiteral("A");
    // The timer fires only once the event loop runs, which is while Ask waits for the answer, so
    // the text is typed into the open dialog.
    QTimer::singleShot(0, &form, [&] {
      form.Input_Edit->setText(QString::fromUtf8(r.Typed));
      (r.Ok ? form.Input_OK : form.Input_Cancel)->click();
    });
    EXPECT_EQ(form.Ask(QStringLiteral("请输入起始字符:"), value), r.Answer);
    EXPECT_EQ(value, QString::fromUtf8(r.Value));
    EXPECT_EQ(form.Input_Label->text(), QStringLiteral("请输入起始字符:"));
  }
}

TEST_F(WindowTest, GameInformationOnlyForGameRecords) {
  // Menu_EditClick is called before each check so the enabled state follows the record now open;
  // only the game record enables game information.
  Form->Menu_EditClick();
  EXPECT_FALSE(Form->Edit_GosInfo->isEnabled());
  OpenRecord(QStringLiteral("吃子练习"), 0);
  Form->Menu_EditClick();
  EXPECT_FALSE(Form->Edit_GosInfo->isEnabled());
  OpenRecord(QStringLiteral("棋谱"), 0);
  Form->Menu_EditClick();
  EXPECT_TRUE(Form->Edit_GosInfo->isEnabled());
  EXPECT_TRUE(Form->Edit_ClearResult->isEnabled());
  Form->InfoForm->Fill(*Form->GoBoard->Kernel);
  EXPECT_EQ(Form->InfoForm->Edit_GN->text(), QStringLiteral("First game"));
  EXPECT_EQ(Form->InfoForm->Edit_PB->text(), QString());
  EXPECT_EQ(Form->InfoForm->Memo_GC->toPlainText(), QStringLiteral("line one\nline two"));
}

TEST_F(WindowTest, LabelStartCharacterChangesTheNextLabels) {
  // Queued the same way, to answer the dialog that Edit_LabelCharClick opens.
  QTimer::singleShot(0, Form->InputForm, [this] {
    Form->InputForm->Input_Edit->setText(QStringLiteral("1"));
    Form->InputForm->Input_OK->click();
  });
  Form->Edit_LabelCharClick();
  TGoKernel& k = *Form->GoBoard->Kernel;
  EXPECT_EQ(k.LabelStart, "1");
  // After the position is rebuilt, labelling starts again from the new start.
  k.RebuildPosition(k.Current);
  EXPECT_EQ(k.NextLabel, "1");
  // An empty answer keeps the old start.
  QTimer::singleShot(0, Form->InputForm, [this] {
    Form->InputForm->Input_Edit->clear();
    Form->InputForm->Input_OK->click();
  });
  Form->Edit_LabelCharClick();
  EXPECT_EQ(k.LabelStart, "1");
}

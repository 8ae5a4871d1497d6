// What the window adds to make itself understood: coordinates around the board, the guide in the
// Help menu, Qt's own dialogs in Chinese, and the game information fitted to our fonts.
#include "BoardImage.h"
#include "IniFile.h"
#include "InfoForm.h"
#include "QtTranslations.h"
#include "UsageForm.h"
#include "WindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>

TEST_F(WindowTest, CoordinatesAreAViewSwitchKeptInTheSettings) {
  EXPECT_FALSE(Form->View_ShowCoords->isChecked());
  EXPECT_EQ(Form->View_ShowCoords->text(), QStringLiteral("显示坐标"));
  Form->show();
  OpenRecord(QStringLiteral("棋谱"), 0);
  QCoreApplication::processEvents();
  const int cellOff = Form->GoBoard->CellSize;
  EXPECT_EQ(Form->GoBoard->CoordinateBand(), 0);
  Form->View_ShowCoords->trigger();
  const TGoBoard& b = *Form->GoBoard;
  const int band = b.CoordinateBand();
  EXPECT_GT(band, 0);
  EXPECT_LT(b.CellSize, cellOff);  // the board leaves room for them
  const QSize image = Form->Image->size() * Form->Image->devicePixelRatioF();
  EXPECT_GE(b.BoardLeft - band, 0);
  EXPECT_GE(b.BoardTop - band, 0);
  EXPECT_LE(b.BoardLeft + b.Bitmap.width() + band, image.width());
  EXPECT_LE(b.BoardTop + b.Bitmap.height() + band, image.height());
  CloseWindow();
  EXPECT_TRUE(TIniFile(SettingsPath().toStdString()).ReadBool("GosValue", "ShowCoordinates", false));
  OpenWindow();
  EXPECT_TRUE(Form->View_ShowCoords->isChecked());
  EXPECT_TRUE(Form->GoBoard->ShowCoordinates);
  Form->View_ShowCoords->trigger();
  EXPECT_FALSE(Form->GoBoard->ShowCoordinates);
}

TEST_F(WindowTest, TheGuideCoversThePractice) {
  EXPECT_EQ(Form->Help_Usage->text(), QStringLiteral("使用说明"));
  Form->Help_Usage->trigger();
  ASSERT_TRUE(Form->UsageForm->isVisible());
  const QString guide = Form->UsageForm->Text->toPlainText();
  for (const char* topic : {"打开习题", "答题", "提示", "测试", "研究", "按键", "回车", "显示坐标", "随机旋转棋盘",
                            "导入SGF题目", "学习统计", "错题复习", "导出练习纸", "另存为SGF", "标为正解"}) {
    SCOPED_TRACE(topic);
    EXPECT_TRUE(guide.contains(QString::fromUtf8(topic)));
  }
  Form->UsageForm->close();
}

// Guards against Qt's own dialogs speaking English: the buttons of a message box read 是 and 否
// once Qt's translations are in; without them (an empty folder) Qt stays in English.
TEST(QtTranslations, MessageBoxButtonsSpeakChinese) {
  const auto yesText = [] {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tovik"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text().remove(u'&');
  };
  QTemporaryDir empty;
  EXPECT_EQ(InstallQtTranslations(empty.path()), nullptr);
  EXPECT_EQ(yesText(), QStringLiteral("Yes"));
  QTranslator* translator = InstallQtTranslations();
  ASSERT_NE(translator, nullptr) << "qt6-translations-l10n is not installed";
  EXPECT_TRUE(yesText().startsWith(QStringLiteral("是"))) << yesText().toStdString();
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("取消"));
  QCoreApplication::removeTranslator(translator);
  delete translator;
  EXPECT_EQ(yesText(), QStringLiteral("Yes"));
}

// Guards against group titles over their frames and a first row over the frame's top line: our
// face is taller than the designed one, so every row must lie inside its group's contents, every
// group below the one before, and the buttons below the last; labels are centred on their rows.
TEST(InfoDialog, FitsTheRealFontMetrics) {
  TInfoForm form;
  form.show();
  QCoreApplication::processEvents();
  int below = 0;
  for (QGroupBox* box : form.findChildren<QGroupBox*>()) {
    SCOPED_TRACE(box->title().toStdString());
    EXPECT_GE(box->y(), below);
    below = box->geometry().bottom() + 1;
    const QRect inside = box->contentsRect();
    for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      EXPECT_GE(child->y(), inside.top()) << child->metaObject()->className();
      EXPECT_LE(child->geometry().bottom(), inside.bottom());
    }
    for (QLineEdit* edit : box->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
      int labels = 0;
      for (QLabel* label : box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->geometry().center().y() == edit->geometry().center().y() && label->x() < edit->x() &&
            label->geometry().right() < edit->x())
          ++labels;
      EXPECT_GE(labels, 1) << "a label centred on the row at " << edit->y();
    }
  }
  EXPECT_GE(form.SB_InfoOK->y(), below);
  EXPECT_LE(form.SB_InfoOK->geometry().bottom(), form.height());
  EXPECT_EQ(form.width(), 500);
}

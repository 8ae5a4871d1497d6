// Where the window opens and how large its panels are, across restarts; and a settings file that
// cannot be written.
#include "FormStyle.h"
#include "IniFile.h"
#include "WindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>

namespace {

struct TPanelSizes {
  int DirList, MemoWidth, MemoHeight;
  bool operator==(const TPanelSizes&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TPanelSizes& s) {
  return out << s.DirList << " / " << s.MemoWidth << " / " << s.MemoHeight;
}

// A splitter moved by the user: its new sizes, and the signal a drag of its handle sends.
void Drag(QSplitter* splitter, const QList<int>& sizes) {
  splitter->setSizes(sizes);
  emit splitter->splitterMoved(sizes[0], 1);
}

}  // namespace

// Guards against panels that shrank at every restart (the comment box lost a tenth of its height
// each time) and against saving the sizes of the hidden board page, which Qt has not laid out,
// over the ones the learner set.
TEST_F(WindowTest, PanelSizesSurviveRestartsOnEitherPage) {
  CloseWindow();  // a first run closed from the list page
  {
    const TIniFile ini(SettingsPath().toStdString());
    EXPECT_EQ(ini.ReadInteger("MainForm", "DirList", 0), kDesignDirList);
    EXPECT_EQ(ini.ReadInteger("MainForm", "MemoWidth", 0), kDesignMemoWidth);
    EXPECT_EQ(ini.ReadInteger("MainForm", "MemoHeight", 0), kDesignMemoHeight);
  }
  const auto shownSizes = [this] {
    Form->show();
    QCoreApplication::processEvents();
    if (!Form->Practice->BoardPageShown())
      OpenRecord(QStringLiteral("吃子练习"), 0);
    QCoreApplication::processEvents();
    return TPanelSizes{Form->TreeView->width(), Form->Panel2->width(), Form->Memo->height()};
  };
  OpenWindow();
  shownSizes();
  // A large comment font, as in the report, and panel sizes of the learner's own.
  QFont font = Form->Memo->font();
  font.setPixelSize(32);
  Form->Memo->setFont(font);
  const int width = Form->Splitter->width();
  Drag(Form->Splitter, {250, width - 250 - Form->Splitter->handleWidth()});
  Drag(Form->Splitter1, {Form->Splitter1->width() - 300 - Form->Splitter1->handleWidth(), 300});
  Drag(Form->Splitter2, {150, Form->Splitter2->height() - 150 - Form->Splitter2->handleWidth()});
  const TPanelSizes set{250, 300, 150};
  ASSERT_EQ(shownSizes(), set);
  for (const bool onBoard : {true, false}) {
    for (int run = 1; run <= 5; ++run) {
      SCOPED_TRACE(testing::Message() << (onBoard ? "board page, run " : "list page, run ") << run);
      if (!onBoard)
        Form->TB_BackList->trigger();
      CloseWindow();
      OpenWindow();
      EXPECT_EQ(Form->Practice->BoardPageShown(), onBoard);
      EXPECT_EQ(shownSizes(), set);
    }
  }
}

// Guards against edges near the limits of a number overflowing when the window's rectangle was
// built (found by the undefined-behaviour sanitizer), and against a window kept off the screen.
TEST_F(WindowTest, FarAwayEdgesBringTheWindowOntoTheScreen) {
  const char* edges[][2] = {{"2147483600", "2147483600"}, {"-2147483600", "40"}, {"100000", "-100000"},
                            {"5000", "3000"}};
  for (const auto& edge : edges) {
    SCOPED_TRACE(std::string(edge[0]) + ", " + edge[1]);
    Form.reset();
    TIniFile ini(SettingsPath().toStdString());
    ini.WriteInteger("MainForm", "Width", 900);
    ini.WriteInteger("MainForm", "Height", 600);
    ini.WriteString("MainForm", "Left", edge[0]);
    ini.WriteString("MainForm", "Top", edge[1]);
    ASSERT_TRUE(ini.UpdateFile());
    OpenWindow();
    Form->show();
    QCoreApplication::processEvents();
    const QRect frame = Form->frameGeometry();
    EXPECT_TRUE(Form->screen()->availableGeometry().contains(frame))
        << frame.x() << ", " << frame.y() << " " << frame.width() << " x " << frame.height();
    EXPECT_EQ(Form->size(), QSize(900, 600));
  }
}

// Guards against a read-only settings file being replaced without a word: the learner is told
// once that the settings are not kept, and the file stays as it was.
TEST_F(WindowTest, ReadOnlySettingsAreKeptAndTheLearnerIsToldOnce) {
  CloseWindow();
  QFile file(SettingsPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  Messages.clear();
  OpenWindow();
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("设置")));
  Form->View_TitleGos->trigger();
  CloseWindow();
  EXPECT_EQ(Messages.size(), 1u);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

// Guards against a window that opened partly off the screen on a scaled display: at twice the
// scale its title bar, menu and tool bar were out of reach, at 1.25 its status bar was cut off.
// ctest runs it again at QT_SCALE_FACTOR 1.25 and 2 on the tests' 1280 x 800 screen. There the
// comment box kept its height and four of the six practice buttons were cut off, beside a board
// squeezed by the panels: every button must be whole inside the window, and the board keep its
// share of the width.
TEST_F(WindowTest, WindowFitsTheScreenAtEveryStart) {
  const auto fits = [this](const char* when) {
    SCOPED_TRACE(when);
    Form->show();
    QCoreApplication::processEvents();
    const QRect available = Form->screen()->availableGeometry();
    const QRect frame = Form->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << frame.x() << ", " << frame.y() << " " << frame.width() << " x "
                                           << frame.height() << " in " << available.width() << " x "
                                           << available.height();
    // The status bar, the last row of the window, is inside the window.
    EXPECT_LE(Form->statusBar()->geometry().bottom(), Form->rect().bottom());
    if (!Form->Practice->BoardPageShown())
      OpenRecord(QStringLiteral("吃子练习"), 0);
    QCoreApplication::processEvents();
    const QRect panel = Form->Panel3->contentsRect();
    for (const QPushButton* button : {Form->SB_PrevGos, Form->SB_NextGos, Form->SB_Back, Form->SB_Remind,
                                      Form->SB_Renew, Form->SB_Study}) {
      SCOPED_TRACE(button->text().toStdString());
      const QRect place = button->geometry();
      EXPECT_FALSE(place.isEmpty());
      EXPECT_TRUE(panel.contains(place)) << place.y() << " + " << place.height() << " in " << panel.height();
      const QRect inWindow(button->mapTo(Form.get(), QPoint(0, 0)), place.size());
      EXPECT_TRUE(Form->rect().contains(inWindow));
      EXPECT_TRUE(button->isVisible());
    }
    const int pages = Form->Splitter->width() - Form->Splitter->handleWidth() - Form->Splitter1->handleWidth();
    EXPECT_GE(Form->Panel1->width(), pages * 2 / 5);
  };
  fits("first start");
  CloseWindow();
  OpenWindow();
  fits("second start");
  Form.reset();
  TIniFile ini(SettingsPath().toStdString());
  ini.WriteInteger("MainForm", "Left", -366);
  ini.WriteInteger("MainForm", "Top", -206);
  ini.WriteInteger("MainForm", "Width", kDesignWidth);
  ini.WriteInteger("MainForm", "Height", kDesignHeight);
  ASSERT_TRUE(ini.UpdateFile());
  OpenWindow();
  fits("saved off the screen");
}

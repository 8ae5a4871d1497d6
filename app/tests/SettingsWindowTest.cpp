// Start-up, the settings file round trip and the button column's layout.
#include "BoardImage.h"
#include "IniFile.h"
#include "WindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>

#include <functional>

// With no settings file the window opens at its designed size on the user root with the list page,
// and on closing it writes every listed key, with its sections in a fixed order.
TEST_F(WindowTest, FirstRunWithoutSettings) {
  EXPECT_EQ(Form->size(), QSize(1007, 645));
  EXPECT_EQ(Form->TreeView->currentItem(), Form->Browser->UserRoot());
  EXPECT_TRUE(Form->Browser->UserRoot()->isExpanded());
  EXPECT_EQ(Form->ListView->topLevelItemCount(), 0);  // the top level holds only a folder
  EXPECT_FALSE(Form->Practice->BoardPageShown());
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Tovik 习题训练 3.0"));
  // The font size is read before closing, since the window is gone afterwards, and is compared
  // with the saved Font Size below.
  const int points = QFontInfo(Form->Memo->font()).pointSize();
  CloseWindow();
  const TIniFile ini(SettingsPath().toStdString());
  ASSERT_TRUE(ini.Existed());
  // The sentinel default "missing" comes back for any key that closing the window did not write.
  const char* keys[][2] = {
      {"MainForm", "WndMax"}, {"MainForm", "Left"}, {"MainForm", "Top"}, {"MainForm", "Width"},
      {"MainForm", "Height"}, {"MainForm", "MemoWidth"}, {"MainForm", "MemoHeight"}, {"MainForm", "DirList"},
      {"View", "ShowBoard"}, {"Font", "Name"}, {"Font", "Size"}, {"Font", "Color"}, {"GosValue", "ShowNumber"},
      {"GosValue", "ImageBoard"}, {"GosValue", "ShowGosTitle"}, {"GosValue", "DirPos"}, {"GosValue", "GosPos"},
      {"Setup", "RemindNextMove"}, {"Setup", "TotalBoard"}, {"Setup", "BranchResutNumber"},
      {"Setup", "AutoAnswer"}, {"Setup", "SoundRemind"}, {"Setup", "SoundResult"}, {"Setup", "GoodToNext"}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key[1]);
    EXPECT_NE(ini.ReadString(key[0], key[1], "missing"), "missing");
  }
  const std::string text = ini.Text();
  // find returns npos for an absent section, which is greater than any position, so a missing
  // later section slips past these checks while a missing earlier one fails them.
  EXPECT_LT(text.find("[MainForm]"), text.find("[View]"));
  EXPECT_LT(text.find("[View]"), text.find("[Font]"));
  EXPECT_LT(text.find("[Font]"), text.find("[GosValue]"));
  EXPECT_LT(text.find("[GosValue]"), text.find("[Setup]"));
  EXPECT_EQ(ini.ReadInteger("GosValue", "DirPos", -2), 1);  // UserRoot, below WrongRoot
  EXPECT_GT(points, 0);
  EXPECT_EQ(ini.ReadInteger("Font", "Size", 0), points);  // the designed font is sized in pixels
}

// Closing stores the selected folder, row and switches; reopening restores the folder, row 1, its
// board page with the same record, and the three switch states.
TEST_F(WindowTest, SettingsRoundTripReopensTheRecord) {
  OpenRecord(QStringLiteral("吃子练习"), 1);
  ASSERT_TRUE(Form->Practice->BoardPageShown());
  Form->Setup_GoodToNext->setChecked(true);
  Form->Setup_AutoAnswer->setChecked(false);
  Form->View_TitleGos->setChecked(false);
  CloseWindow();
  OpenWindow();
  EXPECT_EQ(Form->TreeView->currentItem(), Folder(QStringLiteral("吃子练习")));
  EXPECT_EQ(Form->Browser->SelectedRow(), 1);
  EXPECT_TRUE(Form->Practice->BoardPageShown());
  // The board's record is the same pointer as row 1's item, so the reopened board shows the record
  // held by the list.
  EXPECT_EQ(Form->Practice->CurrentGos, Form->Browser->RowItem(1));
  EXPECT_TRUE(Form->Setup_GoodToNext->isChecked());
  EXPECT_FALSE(Form->Setup_AutoAnswer->isChecked());
  EXPECT_FALSE(Form->View_TitleGos->isChecked());
  // The title panel is hidden right after start, so the saved switch takes effect on load and not
  // only when toggled.
  EXPECT_TRUE(Form->TitlePanel->isHidden());
}

// WrongRoot is saved with GosPos -1 for no row, and reopening selects it with the list page still
// shown.
TEST_F(WindowTest, WrongRootIsRememberedWithoutARow) {
  Form->TreeView->setCurrentItem(Form->Browser->WrongRoot());
  CloseWindow();
  EXPECT_EQ(TIniFile(SettingsPath().toStdString()).ReadInteger("GosValue", "GosPos", 0), -1);
  OpenWindow();
  EXPECT_EQ(Form->TreeView->currentItem(), Form->Browser->WrongRoot());
  EXPECT_FALSE(Form->Practice->BoardPageShown());
}

// Zero and negative sizes, a huge memo width, a zero font size, an empty font name, an
// out-of-range DirPos and trailing junk bytes each fall back to a usable value.
TEST_F(WindowTest, DamagedSettingsFallBackToUsableValues) {
  // The first window is released before the file is replaced, so the next window is the one that
  // reads the damaged text.
  Form.reset();
  QFile file(SettingsPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[MainForm]\nWidth=0\nHeight=-5\nMemoWidth=99999\n[Font]\nSize=0\nName=\n"
             "[GosValue]\nDirPos=77\nGosPos=3\n[View]\nShowBoard=1\n\x01\xff garbage\n");
  file.close();
  OpenWindow();
  // Width 0 and Height -5 give the designed 1007 by 645, the same size as a first run.
  EXPECT_EQ(Form->size(), QSize(1007, 645));
  EXPECT_GT(Form->Memo->font().pointSize(), 0);
  EXPECT_EQ(Form->TreeView->currentItem(), Form->Browser->UserRoot());  // DirPos out of range
  EXPECT_FALSE(Form->Practice->BoardPageShown());
  // Missing switches read as off.
  EXPECT_FALSE(Form->Setup_AutoAnswer->isChecked());
  EXPECT_FALSE(Form->TB_ShowNumber->isChecked());
}

// The six practice buttons keep a 159 by 35 size at x 38 with a 50-pixel step; only the first
// button's top changes with Panel3's height.
TEST_F(WindowTest, PracticeButtonsFollowThePanelSize) {
  struct Row {
    int Height;
    int FirstTop;
  };
  // The column spans 285 pixels and is centred once that puts it at least 25 down: 336 gives
  // (336-285)/2 = 25, 337 gives 26, 500 gives 107, and 300 stays at 25; 337 coming last checks
  // shrinking back.
  const Row rows[] = {{300, 25}, {335, 25}, {336, 25}, {500, 107}, {337, 26}};
  // Panel2 gets its size once, before the loop, so each row changes only Panel3.
  Form->Panel2->resize(236, 600);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Height);
    Form->Panel3->resize(230, r.Height);
    Form->Panel3Resize();
    // The array lists the buttons from top to bottom on the panel.
    const QPushButton* order[] = {Form->SB_PrevGos, Form->SB_NextGos, Form->SB_Back,
                                  Form->SB_Remind, Form->SB_Renew, Form->SB_Study};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(order[i]->y(), r.FirstTop + 50 * i);
      EXPECT_EQ(order[i]->x(), 38);
      EXPECT_EQ(order[i]->size(), QSize(159, 35));
    }
  }
}

// With the tree hidden the title gains the folder name in front, and after a step the title also
// takes text from the node reached.
TEST_F(WindowTest, HidingTheTreePutsTheFolderInTheTitle) {
  OpenRecord(QStringLiteral("棋谱"), 0);
  EXPECT_EQ(Form->TitlePanel->text(), QStringLiteral("对局一"));
  Form->View_ShowDir->trigger();
  EXPECT_EQ(Form->TitlePanel->text(), QStringLiteral("棋谱 - 对局一"));
  Form->TB_GoToNext->setEnabled(true);
  Form->GoBoard->Kernel->GoToNext(1);
  // RefreshGos(true) after stepping the kernel rebuilds the title from the new current node.
  Form->Practice->RefreshGos(true);
  EXPECT_EQ(Form->TitlePanel->text(), QStringLiteral("棋谱 - 对局一 - opening"));
}

// During a test round closing asks first: No keeps the window open, Yes lets it close.
TEST_F(WindowTest, ClosingDuringATestRoundAsks) {
  OpenRecord(QStringLiteral("吃子练习"), 0);
  Form->TB_TestAnswer->setChecked(true);
  Answer = QMessageBox::No;
  EXPECT_FALSE(Form->close());
  // Exactly one message shows that the refused close asked once and nothing else was shown.
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Text, QStringLiteral("测试尚未结束，是否退出本轮测试！"));
  Answer = QMessageBox::Yes;
  EXPECT_TRUE(Form->close());
}

// Separators are skipped, so the list checks only the order of the buttons' hints.
TEST_F(WindowTest, ToolBarHintsInOrder) {
  const QStringList hints = {
      QStringLiteral("打开棋谱库"), QStringLiteral("显示/隐藏手数"), QStringLiteral("脱先"), QStringLiteral("重新研究"),
      QStringLiteral("黑白交替"),   QStringLiteral("添加黑棋"),      QStringLiteral("添加白棋"), QStringLiteral("添加字符"),
      QStringLiteral("添加交叉"),   QStringLiteral("添加圆圈"),      QStringLiteral("添加方块"), QStringLiteral("添加三角"),
      QStringLiteral("隐藏棋子"),   QStringLiteral("第一手"),        QStringLiteral("快退"),     QStringLiteral("上一手"),
      QStringLiteral("下一手"),     QStringLiteral("快进"),          QStringLiteral("最后一手"), QStringLiteral("返回父分支"),
      QStringLiteral("上一分支"),   QStringLiteral("下一分支"),      QStringLiteral("猜局"),     QStringLiteral("测试"),
      QStringLiteral("返回到棋谱列表"), QStringLiteral("棋谱列表上一谱"), QStringLiteral("棋谱列表下一谱")};
  QStringList shown;
  for (const QAction* a : Form->ToolBar->actions())
    if (!a->isSeparator())
      shown << a->toolTip();
  EXPECT_EQ(shown, hints);
}

// After each layout change the board canvas must match the image widget's size in device pixels,
// and each change must actually alter that size.
TEST_F(WindowTest, TheBoardFollowsEveryChangeOfItsSpace) {
  Form->show();
  OpenRecord(QStringLiteral("吃子练习"), 0);
  const auto fits = [this] {
    // processEvents lets pending layout and resize events run before the sizes are compared.
    QCoreApplication::processEvents();
    // Multiplying by devicePixelRatioF gives device pixels: a 400 by 300 widget at ratio 2 needs
    // an 800 by 600 canvas.
    const QSize device = Form->Image->size() * Form->Image->devicePixelRatioF();
    return Form->Image->Canvas.size() == device;
  };
  ASSERT_TRUE(fits());
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"tree hidden", [this] { Form->View_ShowDir->trigger(); }},
      {"title hidden", [this] { Form->View_TitleGos->trigger(); }},
      {"tool bar hidden", [this] { Form->View_ShowToolBar->trigger(); }},
      {"status bar hidden", [this] { Form->View_ShowStatusBar->trigger(); }},
      {"window resized", [this] { Form->resize(Form->width() + 90, Form->height() - 40); }},
      {"splitter moved", [this] { Form->Splitter1->setSizes({Form->Splitter1->sizes()[0] - 60, Form->Splitter1->sizes()[1] + 60}); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const QSize before = Form->Image->size();
    change();
    EXPECT_TRUE(fits());
    // A changed size confirms that fits() was checked against a new layout rather than the one
    // before.
    EXPECT_NE(Form->Image->size(), before);
  }
}

// The three random switches start off, and are kept in a section of their own after the others,
// so that the older keys keep their places.
TEST_F(WindowTest, RandomSwitchesAreKeptInTheirOwnSection) {
  QAction* switches[] = {Form->Setup_RandomRotate, Form->Setup_RandomSwap, Form->Setup_RandomOrder};
  for (QAction* a : switches) {
    EXPECT_TRUE(a->isCheckable());
    EXPECT_FALSE(a->isChecked());
  }
  Form->Setup_RandomSwap->setChecked(true);
  CloseWindow();
  const TIniFile ini(SettingsPath().toStdString());
  const std::string text = ini.Text();
  // GoodToNext, the last Setup key, comes before the Random section, which lists rotate, swap and
  // order in that order.
  EXPECT_LT(text.find("GoodToNext="), text.find("[Random]"));
  EXPECT_LT(text.find("[Random]"), text.find("RandomRotate=0"));
  EXPECT_LT(text.find("RandomRotate=0"), text.find("RandomSwap=1"));
  EXPECT_LT(text.find("RandomSwap=1"), text.find("RandomOrder=0"));
  // This check proves RandomOrder was written at all, since the comparison above still passes when
  // its find returns npos.
  EXPECT_NE(text.find("RandomOrder=0"), std::string::npos);
  OpenWindow();
  // Only swap was checked, so only it reads true after reopening, which shows each switch is saved
  // on its own.
  EXPECT_FALSE(Form->Setup_RandomRotate->isChecked());
  EXPECT_TRUE(Form->Setup_RandomSwap->isChecked());
  EXPECT_FALSE(Form->Setup_RandomOrder->isChecked());
}

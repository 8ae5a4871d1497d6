// The menu bar, and the commands that only switch a view setting or open a dialog.
#include "MainForm.h"

#include "AboutForm.h"
#include "BoardImage.h"
#include "InfoForm.h"
#include "InputForm.h"
#include "MessageBox.h"
#include "ResourceName.h"
#include "UsageForm.h"

#include <QAction>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStringEncoder>
#include <QToolBar>

namespace {

// Adds a captioned action to the menu and names it after the given Latin-1 string. The tick flag
// makes it checkable. Ticked sets its starting state, which Qt only keeps for a checkable action.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, bool tick = false, bool ticked = false) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  action->setCheckable(tick);
  action->setChecked(ticked);
  return action;
}

}  // namespace

// Builds five menus in order: file, edit, view, setup and help. The edit menu is kept in the
// member Menu_Edit because the aboutToShow handlers and BuildTeacherMenus need it later; the other
// menus are locals. Several starting ticks given here are also read by LoadSettings, which uses
// false for any key the settings file lacks.
void TMainForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(QStringLiteral("&F.文件"));
  file->setObjectName(QStringLiteral("Menu_File"));
  File_Open = AddItem(file, "File_Open", QStringLiteral("打开棋库(&O)"));
  File_Open->setIcon(QIcon(ResourcePath(u"toolbar", u"TB_Open")));
  file->addSeparator();
  File_Exit = AddItem(file, "File_Exit", QStringLiteral("退出程序(&X)"));

  // The file menu is a local, so BuildTeacherMenus must receive it as a parameter to add its items
  // before 退出程序.
  Menu_Edit = bar->addMenu(QStringLiteral("&E.编辑"));
  Menu_Edit->setObjectName(QStringLiteral("Menu_Edit"));
  Edit_GosInfo = AddItem(Menu_Edit, "Edit_GosInfo", QStringLiteral("棋谱信息"));
  Edit_GosInfo->setIcon(QIcon(ResourcePath(u"toolbar", u"Edit_GosInfo")));
  Menu_Edit->addSeparator();
  Edit_LabelChar = AddItem(Menu_Edit, "Edit_LabelChar", QStringLiteral("设置起始字符"));
  Menu_Edit->addSeparator();
  Edit_ClearResult = AddItem(Menu_Edit, "Edit_ClearResult", QStringLiteral("清除答题记录"));

  QMenu* view = bar->addMenu(QStringLiteral("&V.查看"));
  view->setObjectName(QStringLiteral("Menu_View"));
  View_ShowImage = AddItem(view, "View_ShowImage", QStringLiteral("图形棋盘"), true, true);
  View_TitleGos = AddItem(view, "View_TitleGos", QStringLiteral("棋谱标题"), true, true);
  View_ShowCoords = AddItem(view, "View_ShowCoords", QStringLiteral("显示坐标"), true, false);
  view->addSeparator();
  View_ShowDir = AddItem(view, "View_ShowDir", QStringLiteral("棋谱库"), true, true);
  View_ShowToolBar = AddItem(view, "View_ShowToolBar", QStringLiteral("工具栏"), true, true);
  View_ShowStatusBar = AddItem(view, "View_ShowStatusBar", QStringLiteral("状态栏"), true, true);

  QMenu* setup = bar->addMenu(QStringLiteral("&S.设置"));
  setup->setObjectName(QStringLiteral("Menu_Setup"));
  Setup_Font = AddItem(setup, "Setup_Font", QStringLiteral("解说窗口字体"));
  setup->addSeparator();
  // The guess-mode and answer-mode options sit in submenus, while the three random options stay
  // directly in the setup menu.
  QMenu* guess = setup->addMenu(QStringLiteral("打谱模式设置"));
  guess->setObjectName(QStringLiteral("Setup_GuessMode"));
  Setup_NextMove = AddItem(guess, "Setup_NextMove", QStringLiteral("提示下一手棋"), true, true);
  Setup_AllBoard = AddItem(guess, "Setup_AllBoard", QStringLiteral("显示整张棋盘"), true, true);
  Setup_BranchMN = AddItem(guess, "Setup_BranchMN", QStringLiteral("分支重置手数"), true, false);
  QMenu* answer = setup->addMenu(QStringLiteral("答题模式设置"));
  answer->setObjectName(QStringLiteral("Setup_AnswerMode"));
  Setup_AutoAnswer = AddItem(answer, "Setup_AutoAnswer", QStringLiteral("电脑自动应答"), true, true);
  Setup_SoundRemind = AddItem(answer, "Setup_SoundRemind", QStringLiteral("答题语音提示"), true, false);
  Setup_SoundResult = AddItem(answer, "Setup_SoundResult", QStringLiteral("语音提示对错"), true, true);
  Setup_GoodToNext = AddItem(answer, "Setup_GoodToNext", QStringLiteral("答对转下一题"), true, false);
  setup->addSeparator();
  Setup_RandomRotate = AddItem(setup, "Setup_RandomRotate", QStringLiteral("随机旋转棋盘"), true, false);
  Setup_RandomSwap = AddItem(setup, "Setup_RandomSwap", QStringLiteral("随机交换黑白"), true, false);
  Setup_RandomOrder = AddItem(setup, "Setup_RandomOrder", QStringLiteral("随机顺序测试"), true, false);

  QMenu* help = bar->addMenu(QStringLiteral("&H.帮助"));
  help->setObjectName(QStringLiteral("Menu_Help"));
  Help_Usage = AddItem(help, "Help_Usage", QStringLiteral("使用说明"));
  // F1 is the only keyboard shortcut set in these menus; the ampersands in the captions give Alt
  // mnemonics.
  Help_Usage->setShortcut(QKeySequence(Qt::Key_F1));
  help->addSeparator();
  Help_About = AddItem(help, "Help_About", QStringLiteral("关于(&A)"));

  // Qt changes a tick before it reports the trigger, as the handlers expect.
  connect(TB_Open, &QAction::triggered, this, [this] { TB_OpenClick(); });
  // The menu item and the toolbar's TB_Open share one handler, so both open the same dialog.
  connect(File_Open, &QAction::triggered, this, [this] { TB_OpenClick(); });
  connect(File_Exit, &QAction::triggered, this, [this] { File_ExitClick(); });
  // The enabled state of 棋谱信息 is worked out again each time the menu opens, not tracked as the
  // board changes. BuildTeacherMenus connects a second aboutToShow handler to this menu, and both
  // run.
  connect(Menu_Edit, &QMenu::aboutToShow, this, [this] { Menu_EditClick(); });
  connect(Edit_GosInfo, &QAction::triggered, this, [this] { Edit_GosInfoClick(); });
  connect(Edit_LabelChar, &QAction::triggered, this, [this] { Edit_LabelCharClick(); });
  // Clearing results is handled by the browser, not by the form.
  connect(Edit_ClearResult, &QAction::triggered, this, [this] { Browser->Edit_ClearResultClick(); });
  connect(View_ShowImage, &QAction::triggered, this, [this] { View_ShowImageClick(); });
  connect(View_TitleGos, &QAction::triggered, this, [this] { View_TitleGosClick(); });
  connect(View_ShowCoords, &QAction::triggered, this, [this] { View_ShowCoordsClick(); });
  connect(View_ShowDir, &QAction::triggered, this, [this] { View_ShowDirClick(); });
  connect(View_ShowToolBar, &QAction::triggered, this, [this] { View_ShowToolBarClick(); });
  connect(View_ShowStatusBar, &QAction::triggered, this, [this] { View_ShowStatusBarClick(); });
  connect(Setup_Font, &QAction::triggered, this, [this] { Setup_FontClick(); });
  connect(Setup_NextMove, &QAction::triggered, this, [this] { Setup_NextMoveClick(); });
  connect(Setup_AllBoard, &QAction::triggered, this, [this] { Setup_AllBoardClick(); });
  connect(Setup_BranchMN, &QAction::triggered, this, [this] { Setup_BranchMNClick(); });
  connect(Help_Usage, &QAction::triggered, this, [this] { Help_UsageClick(); });
  connect(Help_About, &QAction::triggered, this, [this] { Help_AboutClick(); });
}

// close() goes through closeEvent, which asks Practice->ConfirmStopTest. Answering No to a running
// test keeps the window open.
void TMainForm::File_ExitClick() {
  close();
}

void TMainForm::View_ShowImageClick() {
  GoBoard->SetImageBoard(View_ShowImage->isChecked());
}

void TMainForm::View_TitleGosClick() {
  TitlePanel->setVisible(View_TitleGos->isChecked());
}

// Coordinates change the board's layout, so it is laid out again only while the board page is
// shown. Otherwise only the flag changes.
void TMainForm::View_ShowCoordsClick() {
  GoBoard->ShowCoordinates = View_ShowCoords->isChecked();
  if (Practice->BoardPageShown())
    Practice->LayoutBoard();
}

// Showing or hiding the library tree changes the tree's side of the splitter. While a record is on
// the board, the title is fetched from Practice again.
void TMainForm::View_ShowDirClick() {
  TreeView->setVisible(View_ShowDir->isChecked());
  if (Practice->BoardPageShown())
    TitlePanel->setText(Practice->GetGosTitle());
}

void TMainForm::View_ShowToolBarClick() {
  CoolBar->setVisible(View_ShowToolBar->isChecked());
}

void TMainForm::View_ShowStatusBarClick() {
  StatusBar->setVisible(View_ShowStatusBar->isChecked());
}

void TMainForm::Setup_NextMoveClick() {
  GoBoard->SetRemindNextMove(Setup_NextMove->isChecked());
  if (Practice->BoardPageShown())
    Practice->RedrawBoard();
}

// Showing the whole board or only part of it changes the layout. The new settings are applied
// first, and then the board is laid out again if it is shown.
void TMainForm::Setup_AllBoardClick() {
  Practice->ApplyBoardSettings();
  if (Practice->BoardPageShown())
    Practice->LayoutBoard();
}

// Restarting move numbers in branches only affects game records. The position at the current node
// is rebuilt so its numbers are worked out again, then redrawn.
void TMainForm::Setup_BranchMNClick() {
  Practice->ApplyBoardSettings();
  if (Practice->BoardPageShown() && GoBoard->GosType == kGosGame) {
    TGoKernel& k = *GoBoard->Kernel;
    k.RebuildPosition(k.Current);
    Practice->RedrawBoard();
  }
}

void TMainForm::Menu_EditClick() {
  Edit_GosInfo->setEnabled(Practice->BoardPageShown() && GoBoard->GosType == kGosGame);
}

// The guard is repeated here because the action can be triggered apart from the menu check.
void TMainForm::Edit_GosInfoClick() {
  if (Practice->BoardPageShown()) {
    InfoForm->Fill(*GoBoard->Kernel);
    InfoForm->exec();
  }
}

// Value carries the starting text into InputForm. The result of Ask tells whether the user
// confirmed.
bool TMainForm::InputText(const QString& prompt, QString& value) {
  return InputForm->Ask(prompt, value);
}

// LabelStart holds raw bytes. They are shown as text through GbkText and, on confirm, encoded back
// with GB18030, which is a superset of GBK. Cancelling leaves the bytes unchanged.
void TMainForm::Edit_LabelCharClick() {
  TGoKernel& k = *GoBoard->Kernel;
  // Label texts are record bytes, GBK like the records themselves.
  QString value = GbkText(k.LabelStart);
  if (InputText(QStringLiteral("请输入起始字符:"), value)) {
    const QByteArray bytes = QStringEncoder("GB18030")(value);
    k.LabelStart.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
}

// Ok is true only when the dialog is accepted. SaveSettings later stores this font's family and
// its on-screen point size.
void TMainForm::Setup_FontClick() {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, Memo->font(), this);
  if (ok)
    Memo->setFont(font);
}

// The usage window is modeless: raise and activateWindow bring it to the front when it is already
// open. The about box below is modal.
void TMainForm::Help_UsageClick() {
  UsageForm->show();
  UsageForm->raise();
  UsageForm->activateWindow();
}

void TMainForm::Help_AboutClick() {
  AboutForm->exec();
}

// Only one existing .toq file can be picked. A cancelled or empty choice does nothing, and an
// error text from the browser is shown as a warning.
void TMainForm::TB_OpenClick() {
  QFileDialog dialog(this);
  dialog.setNameFilter(QStringLiteral("棋库文件(*.toq)"));
  dialog.setDefaultSuffix(QStringLiteral("toq"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return;
  QString error;
  if (!Browser->OpenLibraryFile(dialog.selectedFiles().first(), error))
    ShowMessage(this, {error, QStringLiteral("Tovik"), QMessageBox::Warning, QMessageBox::Ok});
}

/*
 * Builds the main window's widgets and assembles them. The constructor settles the settings and
 * history paths, then builds the tool bar, menus, status bar and the nested splitters, runs
 * FormCreate, and then makes the hidden dialogs and the import form. The widgets are nested like
 * this: Splitter splits the folder tree from a page stack. The stack holds the record list and the
 * board page. On the board page, Splitter1 splits the board frame from a right column, and
 * Splitter2 splits that column into the comment box and the buttons' panel.
 */
#include "MainForm.h"

#include "AboutForm.h"
#include "FormStyle.h"
#include "HistoryStore.h"
#include "BoardImage.h"
#include "InfoForm.h"
#include "ImportedLibraries.h"
#include "InputForm.h"
#include "MessageBox.h"
#include "ResourceName.h"
#include "SysLibrary.h"
#include "UsageForm.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

// The file name is the executable's base name with ".ini", so a program "tovik.exe" uses
// "tovik.ini". It goes in the program's folder when that folder is writable; otherwise it goes in
// the per-user configuration folder.
QString TMainForm::DefaultSettingsPath() {
  const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini");
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
  if (QFileInfo(QCoreApplication::applicationDirPath()).isWritable())
    return beside;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  // Creates the configuration folder so the settings file can be written there later.
  QDir().mkpath(folder);
  return QDir(folder).filePath(name);
}

// The history path comes from the settingsPath argument itself. A given settings file puts
// history.sqlite in its own folder, while an empty one uses the store's default, even after
// FSettingsPath is filled in below.
TMainForm::TMainForm(const QString& settingsPath, bool loadBuiltIn, const QStringList& libraryFiles)
    : FSettingsPath(settingsPath),
      FHistoryPath(settingsPath.isEmpty() ? THistoryStore::DefaultPath()
                                          : QFileInfo(settingsPath).dir().filePath(QStringLiteral("history.sqlite"))),
      FLoadBuiltIn(loadBuiltIn),
      FLibraryFiles(libraryFiles) {
  if (FSettingsPath.isEmpty())
    FSettingsPath = DefaultSettingsPath();
  setWindowTitle(QStringLiteral("Tovik 习题训练 3.0"));
  setWindowIcon(QIcon(ResourcePath(u"icon", u"tovik")));
  // Every widget and action exists before FormCreate runs.
  BuildControls();
  FormCreate();
  // The dialogs come after the window, hidden, and live as long as it does.
  InfoForm = new TInfoForm(this);
  InputForm = new TInputForm(this);
  AboutForm = new TAboutForm(this);
  UsageForm = new TUsageForm(this);
  // Made last. Until ImportForm exists, OpenPaths queues SGF paths in FPendingImport, and
  // BuildImportForm offers them once the event loop starts.
  BuildImportForm();
}

TMainForm::~TMainForm() {
  // FDestroyed and the teardown live in FormDestroy.
  FormDestroy();
}

void TMainForm::BuildControls() {
  // The window starts at the design size; the splitters then divide it.
  resize(kDesignWidth, kDesignHeight);

  // The tool bar comes before the menus.
  BuildToolBar();
  BuildMenus();

  StatusBar = new QStatusBar(this);
  // One panel across the bar says what the learner is doing; it gives way in a narrow window.
  StatusLine = new QLabel(StatusBar);
  StatusLine->setObjectName(QStringLiteral("StatusLine"));
  StatusLine->setMinimumWidth(0);
  StatusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // Stretch 1 lets the single label fill the whole bar.
  StatusBar->addWidget(StatusLine, 1);
  StatusBar->setFixedHeight(20);
  setStatusBar(StatusBar);

  Splitter = new QSplitter(Qt::Horizontal, this);
  Splitter->setHandleWidth(2);
  Splitter->setChildrenCollapsible(false);
  // The folder tree is the splitter's left pane. The stack to its right shows either the record
  // list or the board page.
  TreeView = new TFolderTree(Splitter);
  TreeView->setObjectName(QStringLiteral("TreeView"));
  TreeView->setFont(SongFont(14));
  Pages = new QStackedWidget(Splitter);
  ListView = new QTreeWidget(Pages);
  ListView->setObjectName(QStringLiteral("ListView"));
  ListView->setFont(SongFont(14));
  Pages->addWidget(ListView);
  BuildBoardPage();
  Pages->addWidget(Panel);
  // The window opens on the record list, not the board.
  Pages->setCurrentWidget(ListView);
  Splitter->addWidget(TreeView);
  Splitter->addWidget(Pages);
  // The tree and the right column keep their widths and the comment box its height; the board
  // and the buttons' panel take what the window gives or takes.
  Splitter->setStretchFactor(0, 0);
  Splitter->setStretchFactor(1, 1);
  setCentralWidget(Splitter);
  // All three splitters, and Panel3 too, report their events to eventFilter. This needs Splitter1
  // and Splitter2, so it must follow BuildBoardPage.
  for (QSplitter* s : {Splitter, Splitter1, Splitter2})
    s->installEventFilter(this);
  // Both run only once every splitter and its panes exist.
  ApplyPanelSizes();
  KeepPanelSizes();
}

void TMainForm::BuildBoardPage() {
  // The board page fills the stack with one splitter between the board frame and the right column.
  Panel = new QWidget(Pages);
  Panel->setObjectName(QStringLiteral("Panel"));
  auto* panelLayout = new QHBoxLayout(Panel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  Splitter1 = new QSplitter(Qt::Horizontal, Panel);
  Splitter1->setHandleWidth(3);
  Splitter1->setChildrenCollapsible(false);
  panelLayout->addWidget(Splitter1);

  Panel1 = new QFrame(Splitter1);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* boardLayout = new QVBoxLayout(Panel1);
  boardLayout->setContentsMargins(1, 1, 1, 1);
  boardLayout->setSpacing(0);
  TitlePanel = new QLabel(Panel1);
  TitlePanel->setObjectName(QStringLiteral("TitlePanel"));
  // A fixed height lets the board image take all of the frame's remaining height (stretch 1
  // below).
  TitlePanel->setFixedHeight(36);
  TitlePanel->setAlignment(Qt::AlignCenter);
  TitlePanel->setFont(SongFont(24));
  TitlePanel->setStyleSheet(QStringLiteral("color: red;"));
  Image = new TBoardImage(Panel1);
  Image->setObjectName(QStringLiteral("Image"));
  // The board takes keyboard focus only when clicked, not through Tab.
  Image->setFocusPolicy(Qt::ClickFocus);
  boardLayout->addWidget(TitlePanel);
  boardLayout->addWidget(Image, 1);

  Panel2 = new QWidget(Splitter1);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  auto* rightLayout = new QVBoxLayout(Panel2);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  Splitter2 = new QSplitter(Qt::Vertical, Panel2);
  Splitter2->setHandleWidth(2);
  Splitter2->setChildrenCollapsible(false);
  rightLayout->addWidget(Splitter2);
  Memo = new QPlainTextEdit(Splitter2);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setReadOnly(true);
  // A scroll bar that is always shown keeps the text width the same whether or not the comment
  // overflows.
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setFont(SongFont(29));
  QPalette memoPalette = Memo->palette();
  memoPalette.setColor(QPalette::Text, Qt::blue);
  Memo->setPalette(memoPalette);
  Panel3 = new QFrame(Splitter2);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel3->setFont(SongFont(29));
  // Panel3 has no layout. The buttons below are only sized, not placed here, and the window sees
  // Panel3's events through eventFilter.
  Panel3->installEventFilter(this);
  // The column and the buttons' panel give way only as far as the buttons stay whole.
  Panel2->setMinimumWidth(kLeastColumn);
  Panel3->setMinimumHeight(kLeastButtons);
  Splitter2->addWidget(Memo);
  Splitter2->addWidget(Panel3);
  Splitter2->setStretchFactor(0, 0);
  Splitter2->setStretchFactor(1, 1);
  Splitter1->addWidget(Panel1);
  Splitter1->addWidget(Panel2);
  Splitter1->setStretchFactor(0, 1);
  Splitter1->setStretchFactor(1, 0);

  // Each row pairs a button field with its object name and caption. The loop makes each button on
  // Panel3, sized 159 by 35, and stores it in its field.
  const struct {
    QPushButton** Button;
    const char* Name;
    QString Caption;
  } buttons[] = {
      {&SB_PrevGos, "SB_PrevGos", QStringLiteral("上一题")},
      {&SB_NextGos, "SB_NextGos", QStringLiteral("下一题")},
      {&SB_Back, "SB_Back", QStringLiteral("后　退")},
      {&SB_Remind, "SB_Remind", QStringLiteral("提　示")},
      {&SB_Renew, "SB_Renew", QStringLiteral("重　做")},
      {&SB_Study, "SB_Study", QStringLiteral("研　究")},
  };
  for (const auto& b : buttons) {
    auto* button = new QPushButton(b.Caption, Panel3);
    button->setObjectName(QString::fromLatin1(b.Name));
    button->resize(159, 35);
    // Clicking a button leaves the keyboard focus where it was, for example on the board.
    button->setFocusPolicy(Qt::NoFocus);
    *b.Button = button;
  }
}

// The icon is the "toolbar" resource named after the action, and the same name becomes the object
// name. The hint is used as both text and tool tip. Actions are appended, so the order of calls is
// the order on the bar.
QAction* TMainForm::AddToolButton(const char* name, const QString& hint, bool checkable) {
  auto* action = new QAction(QIcon(ResourcePath(u"toolbar", QString::fromLatin1(name))), hint, this);
  action->setObjectName(QString::fromLatin1(name));
  action->setToolTip(hint);
  action->setCheckable(checkable);
  ToolBar->addAction(action);
  return action;
}

void TMainForm::BuildToolBar() {
  // CoolBar and ToolBar are the same object.
  CoolBar = ToolBar = new QToolBar(this);
  ToolBar->setObjectName(QStringLiteral("ToolBar"));
  ToolBar->setMovable(false);
  ToolBar->setFloatable(false);
  ToolBar->setIconSize({16, 16});
  ToolBar->setFixedHeight(30);
  // The bar cannot be hidden or moved by the user: its toggle action is hidden and the window
  // shows no context menu. Only the View menu's handler can hide it.
  ToolBar->toggleViewAction()->setVisible(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  addToolBar(Qt::TopToolBarArea, ToolBar);

  // The practice controls are reached through the TPracticeControls base; TB_Open is the window's
  // own field.
  TPracticeControls& c = *this;
  TB_Open = AddToolButton("TB_Open", QStringLiteral("打开棋谱库"), false);
  ToolBar->addSeparator();
  c.TB_ShowNumber = AddToolButton("TB_ShowNumber", QStringLiteral("显示/隐藏手数"), true);
  // Move numbers are shown from the start.
  c.TB_ShowNumber->setChecked(true);
  ToolBar->addSeparator();
  c.TB_Pass = AddToolButton("TB_Pass", QStringLiteral("脱先"), false);
  ToolBar->addSeparator();
  c.TB_Restudy = AddToolButton("TB_Restudy", QStringLiteral("重新研究"), false);
  ToolBar->addSeparator();
  // Exclusive: checking one edit tool unchecks the others. TB_AddMove (alternating colours) starts
  // checked.
  auto* tools = new QActionGroup(this);
  tools->setExclusive(true);
  const struct {
    QAction** Action;
    const char* Name;
    QString Hint;
  } editTools[] = {
      {&c.TB_AddMove, "TB_AddMove", QStringLiteral("黑白交替")},
      {&c.TB_AddBlack, "TB_AddBlack", QStringLiteral("添加黑棋")},
      {&c.TB_AddWhite, "TB_AddWhite", QStringLiteral("添加白棋")},
      {&c.TB_AddLabel, "TB_AddLabel", QStringLiteral("添加字符")},
      {&c.TB_AddMark, "TB_AddMark", QStringLiteral("添加交叉")},
      {&c.TB_AddCircle, "TB_AddCircle", QStringLiteral("添加圆圈")},
      {&c.TB_AddSquare, "TB_AddSquare", QStringLiteral("添加方块")},
      {&c.TB_AddTriangle, "TB_AddTriangle", QStringLiteral("添加三角")},
      {&c.TB_AddEmpty, "TB_AddEmpty", QStringLiteral("隐藏棋子")},
  };
  for (const auto& t : editTools) {
    *t.Action = AddToolButton(t.Name, t.Hint, true);
    tools->addAction(*t.Action);
  }
  c.TB_AddMove->setChecked(true);
  ToolBar->addSeparator();
  // Keys step through a record as these buttons do.
  const struct {
    QAction** Action;
    const char* Name;
    QString Hint;
    Qt::Key Key;
  } navigation[] = {
      {&c.TB_GoToHead, "TB_GoToHead", QStringLiteral("第一手"), Qt::Key_Home},
      {&c.TB_FastRewind, "TB_FastRewind", QStringLiteral("快退"), Qt::Key_PageUp},
      {&c.TB_GoToPrev, "TB_GoToPrev", QStringLiteral("上一手"), Qt::Key_Left},
      {&c.TB_GoToNext, "TB_GoToNext", QStringLiteral("下一手"), Qt::Key_Right},
      {&c.TB_FastForward, "TB_FastForward", QStringLiteral("快进"), Qt::Key_PageDown},
      {&c.TB_GoToTail, "TB_GoToTail", QStringLiteral("最后一手"), Qt::Key_End},
      {nullptr, nullptr, {}, Qt::Key_unknown},
      {&c.TB_GoToParent, "TB_GoToParent", QStringLiteral("返回父分支"), Qt::Key_unknown},
      {&c.TB_GoToPrevBranch, "TB_GoToPrevBranch", QStringLiteral("上一分支"), Qt::Key_Up},
      {&c.TB_GoToNextBranch, "TB_GoToNextBranch", QStringLiteral("下一分支"), Qt::Key_Down},
  };
  // A row with a null action marks a separator, placed between the moving buttons and the branch
  // buttons. Key_unknown means no shortcut, so TB_GoToParent has none.
  for (const auto& n : navigation) {
    if (n.Action == nullptr) {
      ToolBar->addSeparator();
      continue;
    }
    *n.Action = AddToolButton(n.Name, n.Hint, false);
    // The shortcut belongs to the action, so the key works anywhere in the window while the action
    // is enabled.
    if (n.Key != Qt::Key_unknown)
      (*n.Action)->setShortcut(QKeySequence(n.Key));
  }
  ToolBar->addSeparator();
  c.TB_GuessNext = AddToolButton("TB_GuessNext", QStringLiteral("猜局"), true);
  c.TB_TestAnswer = AddToolButton("TB_TestAnswer", QStringLiteral("测试"), true);
  ToolBar->addSeparator();
  c.TB_BackList = AddToolButton("TB_BackList", QStringLiteral("返回到棋谱列表"), false);
  c.TB_PrevGos = AddToolButton("TB_PrevGos", QStringLiteral("棋谱列表上一谱"), false);
  c.TB_NextGos = AddToolButton("TB_NextGos", QStringLiteral("棋谱列表下一谱"), false);

  // These start disabled, as do the edit tools below. TB_Open, TB_ShowNumber, TB_BackList,
  // TB_PrevGos and TB_NextGos stay enabled.
  for (QAction* a : {c.TB_Pass, c.TB_Restudy, c.TB_GoToHead, c.TB_FastRewind, c.TB_GoToPrev, c.TB_GoToNext,
                     c.TB_FastForward, c.TB_GoToTail, c.TB_GoToParent, c.TB_GoToPrevBranch, c.TB_GoToNextBranch,
                     c.TB_GuessNext, c.TB_TestAnswer})
    a->setEnabled(false);
  for (const auto& t : editTools)
    (*t.Action)->setEnabled(false);
}

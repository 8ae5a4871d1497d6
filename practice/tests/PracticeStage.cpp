#include "PracticeStage.h"

#include "BoardImage.h"
#include "SysLibrary.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

// Builds a bare window of the practice parts: a fixed-width folder tree beside a stack whose pages
// are the record list and the board panel. The panel holds the title, board image, comment box, a
// button row and the status line. Buttons and actions are made from tables of member pointers into
// TPracticeControls. AssembleParts is called only after every control exists, and the already
// filled SysLibrary is then listed under the user root, which is selected and expanded.
TPracticeStage::TPracticeStage() {
  // Fixed sizes everywhere but the board image: a title or comment must never move the board.
  resize(1000, 700);
  auto* layout = new QHBoxLayout(this);
  TreeView = new TFolderTree(this);
  TreeView->setFixedWidth(200);
  Pages = new QStackedWidget(this);
  layout->addWidget(TreeView);
  layout->addWidget(Pages, 1);
  ListView = new QTreeWidget(Pages);
  Pages->addWidget(ListView);
  Panel = new QWidget(Pages);
  Pages->addWidget(Panel);
  // The list page is the one shown first.
  Pages->setCurrentWidget(ListView);

  auto* board = new QVBoxLayout(Panel);
  TitlePanel = new QLabel(Panel);
  TitlePanel->setFixedHeight(36);
  // An ignored horizontal policy keeps a long title from widening the panel, and the fixed height
  // keeps the board from shifting vertically.
  TitlePanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  Image = new TBoardImage(Panel);
  Image->setFocusPolicy(Qt::ClickFocus);
  Memo = new QPlainTextEdit(Panel);
  Memo->setReadOnly(true);
  Memo->setFixedHeight(100);
  Memo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  board->addWidget(TitlePanel);
  board->addWidget(Image, 1);
  board->addWidget(Memo);
  auto* row = new QHBoxLayout;
  board->addLayout(row);
  // Each entry pairs a member pointer with its caption, so every button is made, captioned and
  // added the same way; table order is left-to-right order in the row.
  const struct {
    QPushButton* TPracticeControls::*Button;
    QString Caption;
  } buttons[] = {
      {&TPracticeControls::SB_PrevGos, QStringLiteral("上一题")}, {&TPracticeControls::SB_NextGos, QStringLiteral("下一题")},
      {&TPracticeControls::SB_Back, QStringLiteral("后　退")},    {&TPracticeControls::SB_Remind, QStringLiteral("提　示")},
      {&TPracticeControls::SB_Renew, QStringLiteral("重　做")},   {&TPracticeControls::SB_Study, QStringLiteral("研　究")},
  };
  for (const auto& b : buttons) {
    this->*b.Button = new QPushButton(b.Caption, Panel);
    (this->*b.Button)->setFocusPolicy(Qt::NoFocus);
    row->addWidget(this->*b.Button);
  }
  // Parented to the stage, but adding it to the panel's layout reparents it into the panel.
  StatusLine = new QLabel(this);
  StatusLine->setFixedHeight(20);
  StatusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  board->addWidget(StatusLine);

  // The actions as the window starts without settings: which ones tick, and which are ticked.
  const struct {
    QAction* TPracticeControls::*Action;
    bool Checkable;
    bool Checked;
  } actions[] = {
      {&TPracticeControls::TB_ShowNumber, true, true},    {&TPracticeControls::TB_Pass, false, false},
      {&TPracticeControls::TB_Restudy, false, false},     {&TPracticeControls::TB_AddMove, true, true},
      {&TPracticeControls::TB_AddBlack, true, false},     {&TPracticeControls::TB_AddWhite, true, false},
      {&TPracticeControls::TB_AddLabel, true, false},     {&TPracticeControls::TB_AddMark, true, false},
      {&TPracticeControls::TB_AddCircle, true, false},    {&TPracticeControls::TB_AddSquare, true, false},
      {&TPracticeControls::TB_AddTriangle, true, false},  {&TPracticeControls::TB_AddEmpty, true, false},
      {&TPracticeControls::TB_GoToHead, false, false},    {&TPracticeControls::TB_FastRewind, false, false},
      {&TPracticeControls::TB_GoToPrev, false, false},    {&TPracticeControls::TB_GoToNext, false, false},
      {&TPracticeControls::TB_FastForward, false, false}, {&TPracticeControls::TB_GoToTail, false, false},
      {&TPracticeControls::TB_GoToParent, false, false},  {&TPracticeControls::TB_GoToPrevBranch, false, false},
      {&TPracticeControls::TB_GoToNextBranch, false, false}, {&TPracticeControls::TB_GuessNext, true, false},
      {&TPracticeControls::TB_TestAnswer, true, false},   {&TPracticeControls::TB_BackList, false, false},
      {&TPracticeControls::TB_PrevGos, false, false},     {&TPracticeControls::TB_NextGos, false, false},
      {&TPracticeControls::Setup_AutoAnswer, true, true}, {&TPracticeControls::Setup_SoundRemind, true, false},
      {&TPracticeControls::Setup_SoundResult, true, true}, {&TPracticeControls::Setup_GoodToNext, true, false},
      {&TPracticeControls::Setup_AllBoard, true, true},   {&TPracticeControls::Setup_BranchMN, true, false},
      {&TPracticeControls::Setup_NextMove, true, true},   {&TPracticeControls::View_ShowDir, true, true},
      {&TPracticeControls::Setup_RandomRotate, true, false}, {&TPracticeControls::Setup_RandomSwap, true, false},
      {&TPracticeControls::Setup_RandomOrder, true, false},
  };
  for (const auto& a : actions) {
    this->*a.Action = new QAction(this);
    (this->*a.Action)->setCheckable(a.Checkable);
    (this->*a.Action)->setChecked(a.Checked);
  }
  // QActionGroup is exclusive by default, so only one tool stays checked; TB_AddMove starts as
  // that one.
  auto* tools = new QActionGroup(this);
  for (QAction* a : {TB_AddMove, TB_AddBlack, TB_AddWhite, TB_AddLabel, TB_AddMark, TB_AddCircle, TB_AddSquare,
                     TB_AddTriangle, TB_AddEmpty}) {
    tools->addAction(a);
    // The tools start disabled, and nothing in this constructor enables them again.
    a->setEnabled(false);
  }
  // Pass, restudy, navigation, guess and test actions also start disabled.
  for (QAction* a : {TB_Pass, TB_Restudy, TB_GoToHead, TB_FastRewind, TB_GoToPrev, TB_GoToNext, TB_FastForward,
                     TB_GoToTail, TB_GoToParent, TB_GoToPrevBranch, TB_GoToNextBranch, TB_GuessNext, TB_TestAnswer})
    a->setEnabled(false);

  AssembleParts(this);
  Browser->AddRoots();
  // The library must already be filled, which the fixture does before constructing the stage.
  Browser->AddDirNodes(Browser->UserRoot(), SysLibrary.First);
  TreeView->setCurrentItem(Browser->UserRoot());
  Browser->UserRoot()->setExpanded(true);
}

TPracticeStage::~TPracticeStage() {
  // ReleaseParts runs in the derived destructor, before the QWidget base deletes the child
  // controls the parts refer to.
  ReleaseParts();
}

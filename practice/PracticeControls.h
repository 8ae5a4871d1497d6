#pragma once

// The controls of the main window that the practice logic drives, held once: the window derives
// from this table (through TPracticeParts) and builds each control into its field; the practice
// logic never creates or owns a control.

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QWidget;
class TBoardImage;

struct TPracticeControls {
  // Tool bar.
  QAction* TB_ShowNumber = nullptr;
  QAction* TB_Pass = nullptr;
  QAction* TB_Restudy = nullptr;
  QAction* TB_AddMove = nullptr;
  QAction* TB_AddBlack = nullptr;
  QAction* TB_AddWhite = nullptr;
  QAction* TB_AddLabel = nullptr;
  QAction* TB_AddMark = nullptr;
  QAction* TB_AddCircle = nullptr;
  QAction* TB_AddSquare = nullptr;
  QAction* TB_AddTriangle = nullptr;
  QAction* TB_AddEmpty = nullptr;
  QAction* TB_GoToHead = nullptr;
  QAction* TB_FastRewind = nullptr;
  QAction* TB_GoToPrev = nullptr;
  QAction* TB_GoToNext = nullptr;
  QAction* TB_FastForward = nullptr;
  QAction* TB_GoToTail = nullptr;
  QAction* TB_GoToParent = nullptr;
  QAction* TB_GoToPrevBranch = nullptr;
  QAction* TB_GoToNextBranch = nullptr;
  QAction* TB_GuessNext = nullptr;
  QAction* TB_TestAnswer = nullptr;
  QAction* TB_BackList = nullptr;
  QAction* TB_PrevGos = nullptr;
  QAction* TB_NextGos = nullptr;

  // Board page.
  QStackedWidget* Pages = nullptr;  // the record list and the board page share one place
  QWidget* Panel = nullptr;         // the board page
  QLabel* TitlePanel = nullptr;
  TBoardImage* Image = nullptr;
  QPlainTextEdit* Memo = nullptr;
  QPushButton* SB_PrevGos = nullptr;
  QPushButton* SB_NextGos = nullptr;
  QPushButton* SB_Back = nullptr;
  QPushButton* SB_Remind = nullptr;
  QPushButton* SB_Renew = nullptr;
  QPushButton* SB_Study = nullptr;
  QLabel* StatusLine = nullptr;     // the status bar's line (Practice fills it)

  // Menu switches the practice logic reads.
  QAction* Setup_AutoAnswer = nullptr;
  QAction* Setup_SoundRemind = nullptr;
  QAction* Setup_SoundResult = nullptr;
  QAction* Setup_GoodToNext = nullptr;
  QAction* Setup_AllBoard = nullptr;
  QAction* Setup_BranchMN = nullptr;
  QAction* Setup_NextMove = nullptr;
  QAction* Setup_RandomRotate = nullptr;
  QAction* Setup_RandomSwap = nullptr;
  QAction* Setup_RandomOrder = nullptr;
  QAction* View_ShowDir = nullptr;
};

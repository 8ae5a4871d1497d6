#pragma once

// The practice logic of the main window: the open record, the page switch, the refresh after
// every change of position, which buttons are enabled, the voice reminder and test rounds.

#include "GoBoard.h"
#include "LibraryBrowser.h"
#include "PracticeControls.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QString>
#include <QTimer>

class TPractice : public IBrowserHost {
public:
  //Drives the given controls and board view (neither owned).
  TPractice(const TPracticeControls& controls, TGoBoard& board, QWidget* window);
  ~TPractice() override;

  void SetBrowser(TLibraryBrowser* browser) { FBrowser = browser; }

  // ---- Opening a record and refreshing ----
  void OpenGos();
  void RefreshGos(bool redraw);
  QString GetGosTitle() const;
  void LayoutBoard();
  void SetTestState(bool ended);
  void StopStudyAndGuess();
  void PrepareVoice(const TGosItem* item);
  void Timer_RemindTimer();
  void Timer_StopMoveTimer();
  //Play the move sound when the shown node's move is on the board.
  void PlayMoveSound();

  // ---- Button enabling ----
  void UpdateNavButtons();
  void UpdateStudyNav();
  void UpdateStudyState();
  void UpdatePassAndNav();

  // ---- IBrowserHost ----
  bool BoardPageShown() const override;
  void ShowBoardPage(bool visible) override;
  int ConfirmStopTest() override;
  bool TestAnswerDown() const override;
  void OpenListRow(int count, int index) override;

  // ---- State ----
  TGosItem* CurrentGos = nullptr;
  bool NoMoves = false;
  bool NoMTP = true;
  TGoNode* StartNode = nullptr;
  TGoNode* OffRecordNode = nullptr;
  bool AnswerDone = false;
  int GosCount = 0;
  int GosIndex = 0;
  int RightCount = 0;
  int WrongCount = 0;
  QString VoiceFile;

  QTimer Timer_StopMove;
  QTimer Timer_Remind;

private:
  bool IsProblem() const { return FBoard.GosType == kGosProblem; }
  bool IsReplay() const { return FBoard.GosType == kGosGame; }
  TGoKernel& Kernel() const { return *FBoard.Kernel; }
  void EnableEditTools(bool enabled);

  const TPracticeControls& C;
  TGoBoard& FBoard;
  QWidget* FWindow;
  TLibraryBrowser* FBrowser = nullptr;
  QMediaPlayer FVoice;
  QAudioOutput FVoiceOutput;
};

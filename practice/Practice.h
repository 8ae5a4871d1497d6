#pragma once

// The practice logic of the main window: the open record, the page switch, the refresh after
// every change of position, which buttons are enabled, board input, navigation and practice
// commands, results, test rounds, the input lock and the voice reminder.

#include "GoBoard.h"
#include "LibraryBrowser.h"
#include "PracticeControls.h"
#include "RandomPractice.h"
#include "RecordClock.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class QAudioOutput;
class QMediaPlayer;

class TPractice : public IBrowserHost {
public:
  //Drives the given controls and board view (neither owned).
  TPractice(const TPracticeControls& controls, TGoBoard& board, QWidget* window);
  ~TPractice() override;

  void SetBrowser(TLibraryBrowser* browser) { FBrowser = browser; }
  //The pictures shown over the board for a result (owned by the window).
  void SetResultPictures(const QImage* success, const QImage* failure);

  // ---- Opening a record and refreshing ----
  void OpenGos();
  void RefreshGos(bool redraw);
  QString GetGosTitle() const;
  void LayoutBoard();
  //Draw the board again as it stands.
  void RedrawBoard();
  //The Setup menu's board choices applied to the open record: the part of the board shown
  //(problems always show their part) and move numbers restarting in a game's variations.
  void ApplyBoardSettings();
  void StopStudyAndGuess();
  void PrepareVoice(const TGosItem* item);
  void Timer_RemindTimer();
  //After a move was played or followed: refresh and redraw the page, then the move sound.
  void ShowPlayedMove();
  //Play the move sound when the shown node's move is on the board.
  void PlayMoveSound();
  //Set the comment box's text, cut short when it is too long to lay out at once.
  void ShowComment(const QString& text);

  // ---- The status line ----
  //Write the status line from the open record, the position, the test round and the clock.
  void UpdateStatusLine();
  //The open problem's task: the first line of its start node's comment, or who plays first.
  QString Task() const;
  //The clock's tick: the status line again while the clock runs; the tick stops otherwise.
  void Timer_StatusTimer();
  //Stop the clock at the end of the open problem's answer, keeping the time taken.
  void StopClock();
  //The time the clock reads, in milliseconds of a monotonic clock.
  qint64 ClockNow() const { return ClockTime ? ClockTime() : FClock.elapsed(); }

  // ---- Button enabling ----
  void UpdateNavButtons();
  void UpdateStudyNav();
  void UpdateStudyState();
  void UpdatePassAndNav();

  // ---- Board input ----
  //A mouse press on the board image at a position in the image's own pixels.
  void ImageMouseDown(Qt::MouseButton button, QPointF at);
  //The mouse moved over the board image: the cursor tells what a press would do.
  void ImageMouseMove(QPointF at);
  void TB_PassClick();
  //The cursor number last set on the board image (0 the arrow, 1..9 the registered ones).
  int CursorNumber() const { return FCursor; }

  // ---- Move and branch navigation ----
  void TB_GoToHeadClick();
  void TB_FastRewindClick();
  void TB_GoToPrevClick();
  void TB_GoToNextClick();
  void TB_FastForwardClick();
  void TB_GoToTailClick();
  void TB_GoToParentClick();
  void TB_GoToPrevBranchClick();
  void TB_GoToNextBranchClick();
  void TB_RestudyClick();
  void TB_ShowNumberClick();
  void TB_GuessNextClick();

  // ---- The record list ----
  void TB_BackListClick();
  void TB_PrevGosClick();
  void TB_NextGosClick();
  void SB_PrevGosClick();
  void SB_NextGosClick();

  // ---- Practice buttons ----
  void SB_BackClick();
  void SB_RemindClick();
  void SB_RenewClick();
  void SB_StudyClick();

  // ---- Results and test rounds ----
  //Store, show and sound the result "success" or "failure" of the open record.
  void ReportResult(const QString& name);
  //The success or failure picture over the board for a second; then the board again.
  void ShowResultPicture(const QString& name);
  void SetTestState(bool ended);
  void TB_TestAnswerClick();
  void Setup_AutoAnswerClick();

  // ---- Random choices ----
  //Show the freshly loaded problem in a drawn transform, as the Setup menu asks.
  void TransformOpenRecord();
  //When the Setup menu asks for random order, the round's problems shuffled; the first is selected.
  void ShuffleTestRound();
  //Open the next problem of a shuffled round, or end the round after its last.
  void NextInTestOrder();

  // ---- The input lock ----
  //Ignore board presses (outside study) for ms from now; Timer_StopMove runs meanwhile.
  void LockInput(int ms);
  //Whether a board press arriving now is ignored.
  bool InputLocked() const;
  //End the lock now (a record opens).
  void ReleaseInputLock();
  void Timer_StopMoveTimer();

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

  int TestTotal = 0;      // the problems of a running test round
  std::vector<int> TestOrder;  // the rows of a round in random order; empty in list order
  std::size_t TestStep = 0;    // the open problem's place in TestOrder
  std::mt19937 Random = NewRandomSource();  // every random choice of practice draws from it
  TGoTransform Transform;      // how the open record is shown
  //Tests: every problem opens in this transform instead of a drawn one.
  std::optional<TGoTransform> FixedTransform;
  QString StatusNote;     // a passing remark on the status line, until the learner acts

  QTimer Timer_StopMove;
  QTimer Timer_Remind;
  QTimer Timer_Status;    // ticks the status line's clock every second while it runs
  TRecordClock RecordClock;  // time spent on the open record, until its answer ends

  //Tests: told the name of every sound the practice logic plays itself.
  std::function<void(const QString&)> OnSound;
  //Tests: the time the record's clock reads instead of the monotonic clock, in milliseconds.
  std::function<qint64()> ClockTime;

private:
  // A handler that may pause: see InputLock.cpp.
  class TPausingHandler;

  bool IsProblem() const { return FBoard.GosType == kGosProblem; }
  bool IsReplay() const { return FBoard.GosType == kGosGame; }
  bool Blocked() const;
  bool GuessDown() const;
  bool TestRunning() const;
  TGoKernel& Kernel() const { return *FBoard.Kernel; }
  void EnableEditTools(bool enabled);
  void PlaySound(const QString& name);

  // Board input, by the kind of press.
  void StudyPress(Qt::MouseButton button, TGoPos pos);
  void ReplayPress(Qt::MouseButton button, TGoPos pos);
  void MarkingPress(TGoPos pos);
  void ComputerAnswers(TGoPos pos);
  void ShowPositionBeforeReply();
  void ReportLineEnd();
  int StudyCursor(TGoPos pos) const;
  int AnswerCursor(TGoPos pos) const;
  void SetCursorNumber(int number);

  // The list.
  void DropSolvedRow(int row);

  // The input lock and pauses.
  void Pause(int ms);

  const TPracticeControls& C;
  TGoBoard& FBoard;
  QWidget* FWindow;
  TLibraryBrowser* FBrowser = nullptr;
  const QImage* FSuccessPicture = nullptr;
  const QImage* FFailurePicture = nullptr;
  // Made when a voice is first played: making a media player at start-up could take the program
  // down with an incomplete audio back end before the learner has seen anything.
  std::unique_ptr<QAudioOutput> FVoiceOutput;
  std::unique_ptr<QMediaPlayer> FVoice;
  int FCursor = 0;

  QElapsedTimer FClock;    // the time base of the lock and of the record's clock
  QString FTask;               // the open problem's task, read once when it opens
  qint64 FLockUntil = 0;   // board presses before this time are ignored
  int FLockInterval = 0;   // the length of the last lock taken
  bool FLockTaken = false; // a lock was taken during the running pausing handler
  bool FPaused = false;    // the running pausing handler has paused
  int FHandlerDepth = 0;   // pausing handlers running (nested ones count too)
};

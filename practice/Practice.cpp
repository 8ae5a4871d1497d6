/*
 * Drives the practice page from the record selected in the browser. Opening loads the record into
 * the board's kernel, picks the start node and starts the record clock. After each change
 * RefreshGos refills the title, comment and status line. Button enabling follows the kernel's
 * study flag and whether the board's record type is a game or a problem. Timers drive the status
 * tick, the delayed voice reminder and the input lock, and the voice player is built on first use.
 */
#include "Practice.h"

#include "BoardImage.h"
#include "MessageBox.h"
#include "RecordText.h"
#include "ResourceWave.h"
#include "ShownComment.h"
#include "SoundCheck.h"
#include "StatusLine.h"

#include <QAction>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMediaPlayer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString kCaption = QStringLiteral("Tovik");

// A voice name comes from outside: only a plain file name inside the Sound folder is played.
bool IsPlainFileName(const QString& name) {
  // Names with a path separator, or . and .., are refused, so Sound/ plus the name cannot point
  // outside that folder.
  return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." && name != u"..";
}

}  // namespace

TPractice::TPractice(const TPracticeControls& controls, TGoBoard& board, QWidget* window)
    : C(controls), FBoard(board), FWindow(window) {
  // Both timers repeat, but each timeout handler stops its own timer, so each fires once per
  // start.
  Timer_StopMove.setSingleShot(false);
  Timer_Remind.setSingleShot(false);
  QObject::connect(&Timer_StopMove, &QTimer::timeout, [this] { Timer_StopMoveTimer(); });
  QObject::connect(&Timer_Remind, &QTimer::timeout, [this] { Timer_RemindTimer(); });
  Timer_Status.setInterval(1000);
  QObject::connect(&Timer_Status, &QTimer::timeout, [this] { Timer_StatusTimer(); });
  // FClock is the time base of the input lock's deadlines and, unless ClockTime is set, of the
  // record clock.
  FClock.start();
  // The image shows whatever the board paints, whoever asked for the drawing.
  FBoard.OnPainted = [image = C.Image] { image->update(); };
}

TPractice::~TPractice() {
  FBoard.OnPainted = nullptr;
  if (FVoice != nullptr)
    FVoice->stop();
}

void TPractice::SetResultPictures(const QImage* success, const QImage* failure) {
  FSuccessPicture = success;
  FFailurePicture = failure;
}

bool TPractice::BoardPageShown() const {
  return C.Pages->currentWidget() == C.Panel;
}

bool TPractice::TestAnswerDown() const {
  return C.TB_TestAnswer->isChecked();
}

void TPractice::OpenListRow(int count, int index) {
  GosCount = count;
  GosIndex = index;
  OpenGos();
}

void TPractice::OpenGos() {
  // Nothing changes without a selected row; CurrentGos is replaced before the null checks, so a
  // null item leaves it null.
  const int row = FBrowser->SelectedRow();
  if (row < 0)
    return;
  CurrentGos = FBrowser->RowItem(row);
  TTOQFile* library = FBrowser->LibraryOf(CurrentGos);
  if (CurrentGos == nullptr || library == nullptr)
    return;
  TGoKernel& k = Kernel();
  library->LoadRecord(CurrentGos, k);
  NoMoves = k.Root->Next == nullptr;
  // The record type is set before ApplyBoardSettings and the later steps, which read it through
  // IsProblem and IsReplay.
  FBoard.GosType = CurrentGos->GosType;
  TransformOpenRecord();
  ApplyBoardSettings();
  OffRecordNode = nullptr;
  AnswerDone = false;
  // Without an MTP property on the root, the Back button is enabled.
  NoMTP = FindProp(k.Root, {"MTP"}) == nullptr;
  StartNode = IsProblem() ? k.OpenProblem() : k.FindStartNode();
  // Read after StartNode is chosen, since Task reads its comment.
  FTask = Task();
  StatusNote.clear();
  RecordClock.Start(ClockNow());
  Timer_Status.start();
  // When the list page is shown, ShowBoardPage does the layout and refresh as it switches.
  if (BoardPageShown()) {
    LayoutBoard();  // draws the board
    RefreshGos(false);
    UpdateNavButtons();
  } else {
    ShowBoardPage(true);
  }
  C.TB_GuessNext->setEnabled(IsReplay());
  C.TB_TestAnswer->setEnabled(IsProblem() && !FBrowser->WrongListShown());
  C.SB_PrevGos->setEnabled(GosIndex > 0);
  // E.g. with 5 records, index 4 is the last and disables Next.
  C.SB_NextGos->setEnabled(GosIndex < GosCount - 1);
  C.SB_Back->setEnabled(NoMTP);
  C.SB_Remind->setEnabled(IsProblem());
  PrepareVoice(CurrentGos);
  // Any lock left from the previous record ends once the new one is ready.
  ReleaseInputLock();
  UpdateStatusLine();
}

void TPractice::RefreshGos(bool redraw) {
  TGoKernel& k = Kernel();
  C.TitlePanel->setText(GetGosTitle());
  if (k.Study)
    UpdateStudyNav();
  if (redraw) {
    RedrawBoard();
    if (!k.Study && IsReplay())
      UpdateNavButtons();
  }
  if (IsNode(k.Current)) {
    QString text = RecordText(k, GetPropText(k.Current, "C"));
    // A problem's start node with setup stones but no comment shows whose turn it is instead.
    if (IsProblem() && FindProp(k.Current, {"C"}) == nullptr && k.Current == StartNode &&
        FindProp(k.Current, {"AB", "AW"}) != nullptr)
      text = k.ToPlay == kBlack ? QStringLiteral("黑先") : QStringLiteral("白先");
    // A refused record opens empty; the learner is told why instead of seeing a bare board.
    if (text.isEmpty() && k.Current == k.Root && !k.LoadRefusal.empty())
      text = QStringLiteral("无法读取这个棋谱：它的文本已损坏。\n") + QString::fromStdString(k.LoadRefusal);
    ShowComment(text);
  }
  UpdateStatusLine();
}

void TPractice::ShowComment(const QString& text) {
  C.Memo->setPlainText(ShownComment(text));
}

QString TPractice::Task() const {
  // Empty unless a problem with a valid start node is open; without a task in the comment, the
  // first player is named.
  if (!IsProblem() || !IsNode(StartNode))
    return {};
  const TGoKernel& k = Kernel();
  const QString task = TaskOf(RecordText(k, GetPropText(StartNode, "C")));
  if (!task.isEmpty())
    return task;
  return k.FirstPlayer() == kWhite ? QStringLiteral("白先") : QStringLiteral("黑先");
}

void TPractice::UpdateStatusLine() {
  if (!BoardPageShown() || CurrentGos == nullptr) {
    C.StatusLine->clear();
    return;
  }
  const TGoKernel& k = Kernel();
  TStatusFacts facts;
  facts.Task = FTask;
  facts.ToPlay = k.ToPlay;
  facts.MoveNumber = k.MoveNo;
  facts.Problem = IsProblem();
  facts.Index = GosIndex;
  facts.Count = GosCount;
  facts.Testing = TestRunning();
  facts.TestTotal = TestTotal;
  // The 1-based number of the problem being answered, capped at the total: right 3, wrong 1, total
  // 10 gives 5; after all 10 are answered it stays 10; with no total it is 1.
  facts.TestAt = std::min(RightCount + WrongCount + 1, std::max(TestTotal, 1));
  facts.Right = RightCount;
  facts.Wrong = WrongCount;
  facts.Seconds = RecordClock.Seconds(ClockNow());
  facts.Note = StatusNote;
  C.StatusLine->setText(StatusText(facts));
}

void TPractice::Timer_StatusTimer() {
  // The tick stops itself once the page is hidden or the clock has stopped; OpenGos starts it
  // again.
  if (BoardPageShown() && RecordClock.Running())
    UpdateStatusLine();
  else
    Timer_Status.stop();
}

void TPractice::StopClock() {
  RecordClock.Stop(ClockNow());
  Timer_Status.stop();
  UpdateStatusLine();
}

QString TPractice::GetGosTitle() const {
  const int row = FBrowser->SelectedRow();
  QString title = row >= 0 ? FBrowser->RowTitle(row) : QString();
  const TGoKernel& k = Kernel();
  if (IsReplay()) {
    const std::string name = GetPropText(k.Current, "N");
    if (!name.empty())
      title += QStringLiteral(" - ") + RecordText(k, name);
  }
  // A folder title, when the browser gives one, is prefixed only while View_ShowDir is unchecked.
  if (!C.View_ShowDir->isChecked())
    if (const std::optional<QString> folder = FBrowser->FolderTitle())
      title = *folder + QStringLiteral(" - ") + title;
  return title;
}

void TPractice::LayoutBoard() {
  if (!BoardPageShown())
    return;
  TBoardImage& image = *C.Image;
  // The pixel ratio is set before the canvas is resized and the board laid out to the image's
  // size; then the board is redrawn.
  FBoard.SetDevicePixelRatio(image.devicePixelRatioF());
  image.ResizeCanvas();
  FBoard.Layout(QPoint(0, 0), image.width(), image.height());
  FBoard.Redraw();
}

void TPractice::ShowBoardPage(bool visible) {
  C.Pages->setCurrentWidget(visible ? C.Panel : C.Pages->widget(0));
  if (visible) {
    LayoutBoard();
    RefreshGos(false);
    // Keys then step the record instead of moving through the folder tree.
    C.Image->setFocus();
  } else {
    // Leaving the board ends the clock tick, study and guessing; a running test round is ended
    // before its button is unchecked.
    Timer_Status.stop();
    StopStudyAndGuess();
    C.TB_GuessNext->setChecked(false);
    C.TB_GuessNext->setEnabled(false);
    C.TB_TestAnswer->setEnabled(false);
    if (C.TB_TestAnswer->isChecked()) {
      SetTestState(true);
      C.TB_TestAnswer->setChecked(false);
    }
  }
  UpdatePassAndNav();
  UpdateStatusLine();
}

void TPractice::UpdateNavButtons() {
  const TGoKernel& k = Kernel();
  const bool base = BoardPageShown() && IsReplay();
  // Back steps need a node other than the root, forward steps a next node, branch steps an owning
  // branch with a neighbour; off the board page or outside a replay all are disabled.
  const bool notRoot = base && k.Current != k.Root;
  const bool more = base && k.Current->Next != nullptr;
  const TGoNode* owner = base ? OwnerBranch(k.Current) : nullptr;
  for (QAction* a : {C.TB_GoToHead, C.TB_FastRewind, C.TB_GoToPrev})
    a->setEnabled(notRoot);
  for (QAction* a : {C.TB_GoToNext, C.TB_FastForward, C.TB_GoToTail})
    a->setEnabled(more);
  C.TB_GoToParent->setEnabled(owner != nullptr);
  C.TB_GoToPrevBranch->setEnabled(owner != nullptr && IsBranch(owner->Prev));
  C.TB_GoToNextBranch->setEnabled(owner != nullptr && IsBranch(owner->Next));
}

void TPractice::UpdateStudyNav() {
  const TGoKernel& k = Kernel();
  const bool active = k.Study || IsReplay();
  // Steps back are bounded by the study start rather than the root.
  const bool back = active && k.Current != k.StudyStart();
  const bool more = active && k.Current->Next != nullptr;
  for (QAction* a : {C.TB_GoToHead, C.TB_FastRewind, C.TB_GoToPrev})
    a->setEnabled(back);
  for (QAction* a : {C.TB_GoToNext, C.TB_FastForward, C.TB_GoToTail})
    a->setEnabled(more);
}

void TPractice::EnableEditTools(bool enabled) {
  for (QAction* a : {C.TB_AddMove, C.TB_AddBlack, C.TB_AddWhite, C.TB_AddLabel, C.TB_AddMark, C.TB_AddCircle,
                     C.TB_AddSquare, C.TB_AddTriangle, C.TB_AddEmpty})
    a->setEnabled(enabled);
}

void TPractice::UpdateStudyState() {
  const bool study = Kernel().Study;
  if (study) {
    // Study selects the add-move tool, allows Back and withholds Remind; leaving study makes Back
    // depend on NoMTP again and Remind on a problem being open.
    C.TB_AddMove->setChecked(true);
    C.SB_Back->setEnabled(true);
    C.SB_Remind->setEnabled(false);
    C.SB_Study->setText(QStringLiteral("停　止"));
  } else {
    C.SB_Back->setEnabled(NoMTP);
    C.SB_Remind->setEnabled(IsProblem());
    C.SB_Study->setText(QStringLiteral("研　究"));
  }
  C.TB_Restudy->setEnabled(study);
  C.TB_Pass->setEnabled(study || IsReplay());
  UpdateStudyNav();
  const bool branches = !study && IsReplay();
  C.TB_GoToParent->setEnabled(branches);
  C.TB_GoToPrevBranch->setEnabled(branches);
  C.TB_GoToNextBranch->setEnabled(branches);
  EnableEditTools(study);
}

void TPractice::UpdatePassAndNav() {
  C.TB_Pass->setEnabled(BoardPageShown() && IsReplay());
  UpdateNavButtons();
}

void TPractice::StopStudyAndGuess() {
  if (Kernel().Study) {
    Kernel().SetStudy(false);
    UpdateStudyState();
  }
  if (C.TB_GuessNext->isChecked()) {
    FBoard.GuessMode = false;
    C.TB_GuessNext->setChecked(false);
    if (BoardPageShown())
      RedrawBoard();
  }
}

int TPractice::ConfirmStopTest() {
  // Returns 0 without asking when no test round runs on the board page; otherwise the button
  // pressed, and Yes ends the round.
  if (!BoardPageShown() || !C.TB_TestAnswer->isChecked())
    return 0;
  const QMessageBox::StandardButton answer =
      ShowMessage(FWindow, {QStringLiteral("测试尚未结束，是否退出本轮测试！"), kCaption, QMessageBox::Warning,
                            QMessageBox::Yes | QMessageBox::No});
  if (answer == QMessageBox::Yes) {
    SetTestState(true);
    C.TB_TestAnswer->setChecked(false);
  }
  return answer;
}

void TPractice::PrepareVoice(const TGosItem* item) {
  if (FVoice != nullptr) {
    // The previous voice is stopped and its source cleared, so it does not keep playing into the
    // next record.
    FVoice->stop();
    FVoice->setSource(QUrl());
  }
  const QString name = item != nullptr ? GbkText(item->VoiceName) : QString();
  // Beside the program first; an installed program keeps its voices in the user's data folder.
  VoiceFile = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Sound/") + name);
  // The user's data folder is searched only when the name is plain and no such file lies beside
  // the program.
  if (IsPlainFileName(name) && !QFileInfo(VoiceFile).isFile()) {
    const QString user = QStandardPaths::locate(QStandardPaths::AppDataLocation, QStringLiteral("Sound/") + name);
    if (!user.isEmpty())
      VoiceFile = user;
  }
  // The reminder plays 750 ms after opening, and only when enabled, the name is plain and the file
  // exists.
  if (C.Setup_SoundRemind->isChecked() && IsPlainFileName(name) && QFileInfo(VoiceFile).isFile()) {
    Timer_Remind.setInterval(750);
    Timer_Remind.start();
  } else {
    Timer_Remind.stop();
  }
}

void TPractice::Timer_RemindTimer() {
  Timer_Remind.stop();
  // The player is built on first use; while VoiceFault reports a fault, nothing is built and the
  // silence is reported instead, on every attempt.
  if (FVoice == nullptr) {
    const QString fault = VoiceFault();
    if (!fault.isEmpty()) {
      ReportSilence("voice files are off:", fault);
      return;
    }
    FVoiceOutput = std::make_unique<QAudioOutput>();
    FVoice = std::make_unique<QMediaPlayer>();
    FVoice->setAudioOutput(FVoiceOutput.get());
  }
  FVoice->setSource(QUrl::fromLocalFile(VoiceFile));
  FVoice->play();
}

void TPractice::ShowPlayedMove() {
  RefreshGos(true);
  PlayMoveSound();
}

void TPractice::PlayMoveSound() {
  const TGoKernel& k = Kernel();
  // A node whose move is not on the board plays no sound.
  if (k.OnBoard(MovePos(k.Current)))
    PlaySound(QStringLiteral("move"));
}

void TPractice::PlaySound(const QString& name) {
  if (OnSound)
    OnSound(name);
  PlayResWave(name);
}

void TPractice::ApplyBoardSettings() {
  // Problems always show part of the board, games only when AllBoard is unchecked; branch
  // numbering applies only to games.
  FBoard.PartBoard = !C.Setup_AllBoard->isChecked() || IsProblem();
  Kernel().BranchNumbers = C.Setup_BranchMN->isChecked() && IsReplay();
}

void TPractice::RedrawBoard() {
  FBoard.Redraw();
}

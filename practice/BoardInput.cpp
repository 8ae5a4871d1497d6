// Board input: presses and mouse movement on the board image, and the pass button.
#include "InputLock.h"

#include "AppCursors.h"
#include "BoardImage.h"

#include <QAction>
#include <QPlainTextEdit>

namespace {

// The code treats a node carrying a KEY property as a correct end of a line, reporting success
// only there.
bool HasKey(const TGoNode* node) {
  return FindProp(node, {"KEY"}) != nullptr;
}

// Cursor numbers as the window registers them.
constexpr int kCursorArrow = 0;
constexpr int kCursorBlack = 1;
constexpr int kCursorWhite = 2;
constexpr int kCursorEmpty = 3;
constexpr int kCursorStop = 9;

const QString kNextDefence = QStringLiteral("再试另一种应法");

// Any colour but white, empty included, gives the black cursor.
int ColourCursor(std::uint8_t colour) {
  return colour == kWhite ? kCursorWhite : kCursorBlack;
}

}  // namespace

// The checks run in a fixed order that sets priority. Study mode takes presses even while input is
// locked, the lock then stops everything else, and replay comes next. Only after that does a right
// press step back and a left press answer.
void TPractice::ImageMouseDown(Qt::MouseButton button, QPointF at) {
  TPausingHandler handler(*this);
  // Only a synthetic press can arrive while another one still pauses; the queue holds real ones.
  if (handler.Reentered() || !BoardPageShown() || CurrentGos == nullptr)
    return;
  TGoKernel& k = Kernel();
  TGoPos pos = kNoPos;
  if (!IsNode(k.Current) || !FBoard.PointAtImage(at.x(), at.y(), pos))
    return;
  if (k.Study) {
    StudyPress(button, pos);
    return;
  }
  if (InputLocked())
    return;
  if (IsReplay()) {
    ReplayPress(button, pos);
    return;
  }
  if (button == Qt::RightButton) {
    SB_BackClick();
    return;
  }
  if (button != Qt::LeftButton)
    return;
  // While NoMTP is false, a left press marks an answer point instead of playing a move.
  if (!NoMTP) {
    MarkingPress(pos);
    return;
  }
  if (k.GetCell(PosCol(pos), PosRow(pos)).Colour != kEmpty)
    return;
  if (!TestRunning() && !C.Setup_AutoAnswer->isChecked()) {
    // The user plays both sides: only a correct end is reported.
    if (k.PlayAnswerMove(pos)) {
      LockInput(900);
      ShowPlayedMove();
      // Only a move that ends the line on a KEY node reports; any other played move reports
      // nothing in this mode.
      if (k.Current->Next == nullptr && HasKey(k.Current))
        ReportResult(QStringLiteral("success"));
    }
    return;
  }
  ComputerAnswers(pos);
}

void TPractice::StudyPress(Qt::MouseButton button, TGoPos pos) {
  TGoKernel& k = Kernel();
  const bool left = button == Qt::LeftButton;
  const bool right = button == Qt::RightButton;
  // The first checked tool decides. With the move tool, a left press plays and a right press only
  // switches the side to play.
  if (C.TB_AddMove->isChecked()) {
    if (left && FBoard.PlayAt(pos))
      ShowPlayedMove();
    else if (right)
      k.SwitchSide(k.ToPlay);
    return;
  }
  if (C.TB_AddBlack->isChecked() || C.TB_AddWhite->isChecked()) {
    if (!left && !right)
      return;
    // A right press places the other colour.
    const bool black = C.TB_AddBlack->isChecked() == left;
    RefreshGos(FBoard.EditStoneAt(pos, black ? kToolBlack : kToolWhite));
    return;
  }
  if (!left)
    return;
  const struct {
    QAction* Tool;
    std::uint8_t Kind;
  } marks[] = {{C.TB_AddLabel, kMarkLabel},   {C.TB_AddMark, kMarkCross},       {C.TB_AddCircle, kMarkCircle},
               {C.TB_AddSquare, kMarkSquare}, {C.TB_AddTriangle, kMarkTriangle}};
  for (const auto& m : marks) {
    if (m.Tool->isChecked()) {
      RefreshGos(FBoard.EditMarkAt(pos, m.Kind));
      return;
    }
  }
  if (C.TB_AddEmpty->isChecked())
    RefreshGos(FBoard.EditStoneAt(pos, kToolErase));
}

void TPractice::ReplayPress(Qt::MouseButton button, TGoPos pos) {
  TGoKernel& k = Kernel();
  if (button == Qt::LeftButton) {
    if (k.Current->Next == nullptr)
      return;
    // A press on the record's next move follows it. A miss counts as failure in guess mode and
    // otherwise just advances one move, while a right press steps back only outside guess mode.
    if (FBoard.FollowMoveAt(pos)) {
      LockInput(500);
      ShowPlayedMove();
      if (FBoard.GuessMode && k.Current->Next == nullptr)
        ReportResult(QStringLiteral("success"));
    } else if (FBoard.GuessMode) {
      ReportResult(QStringLiteral("failure"));
    } else {
      TB_GoToNextClick();
    }
  } else if (button == Qt::RightButton && !FBoard.GuessMode) {
    TB_GoToPrevClick();
  }
}

void TPractice::MarkingPress(TGoPos pos) {
  TGoKernel& k = Kernel();
  if (k.MarkAnswerDone())
    return;
  // Answers given as stones must be stones one could place there.
  const TGoProp* stones = FindProp(NextNode(k.Root), {"AB", "AW"});
  if (stones != nullptr) {
    if (k.GetCell(PosCol(pos), PosRow(pos)).Colour != kEmpty)
      return;
    if (k.IsSuicide(pos, stones->Name == "AW" ? kWhite : kBlack))
      return;
  }
  bool already = false;
  if (k.MarkAnswerPoint(pos, already)) {
    RedrawBoard();
    if (stones != nullptr)
      PlaySound(QStringLiteral("move"));
    if (k.MarkAnswerDone()) {
      C.Memo->setPlainText(QStringLiteral("正解"));
      ReportResult(QStringLiteral("success"));
    }
  } else if (!already) {
    ReportResult(QStringLiteral("failure"));
  }
}

void TPractice::ComputerAnswers(TGoPos pos) {
  TGoKernel& k = Kernel();
  StatusNote.clear();
  // While OffRecordNode is set, even a press on a record move takes the off-record path below.
  if (OffRecordNode == nullptr && FBoard.FollowMoveAt(pos)) {
    LockInput(900);
    ShowPlayedMove();
    Pause(600);
    // atEnd must be read before AutoReply moves Current; it tells a reply after the line's end
    // apart from an ordinary one.
    const bool atEnd = k.Current->Next == nullptr;
    if (k.AutoReply()) {
      // At a correct end the computer goes back and plays its next defence; the learner is told.
      if (atEnd) {
        Pause(500);
        ShowPositionBeforeReply();
        StatusNote = kNextDefence;
      }
      ShowPlayedMove();
      // Each time a reply lands at a line's end the computer tries again. When no reply is left,
      // the line's end is judged by its KEY.
      while (k.Current->Next == nullptr) {
        if (!k.AutoReply()) {
          Pause(600);
          ReportLineEnd();
          break;
        }
        Pause(1100);
        ShowPositionBeforeReply();
        StatusNote = kNextDefence;
        ShowPlayedMove();
      }
    } else if (k.Current->Next == nullptr) {
      ReportLineEnd();
    }
    // When the record goes on, the side to play is switched if it differs from the colour of the
    // record's next move.
    if (k.Current->Next != nullptr) {
      const std::uint8_t next = NextColour(k.Current);
      if ((next == kBlack || next == kWhite) && next != k.ToPlay)
        k.SwitchSide(k.ToPlay);
    }
    return;
  }
  // Off the record: the move is added as a new alternative; the first one is a wrong answer.
  if (k.PlayAnswerMove(pos)) {
    Attempt.OffRecord(QString::fromStdString(PosToStr(pos)));
    ShowPlayedMove();
    if (OffRecordNode == nullptr) {
      // Only the first off-record move is stored and reported as a failure, and it is not reported
      // at all once the answer is done. Later moves are only recorded.
      OffRecordNode = k.Current;
      if (!AnswerDone)
        ReportResult(QStringLiteral("failure"));
    }
  }
}

void TPractice::ShowPositionBeforeReply() {
  TGoKernel& k = Kernel();
  k.RebuildPosition(PrevNode(k.Current));
  RedrawBoard();
  Pause(600);
  k.RebuildPosition(k.Current);
}

void TPractice::ReportLineEnd() {
  ReportResult(HasKey(Kernel().Current) ? QStringLiteral("success") : QStringLiteral("failure"));
}

void TPractice::TB_PassClick() {
  TPausingHandler handler(*this);
  if (handler.Reentered() || !BoardPageShown() || CurrentGos == nullptr)
    return;
  TGoKernel& k = Kernel();
  if (k.Study) {
    k.PlayPass();
    RefreshGos(true);
    return;
  }
  // Passing is refused in problems and at the line's end. Otherwise FollowMove must accept
  // MakePos(255, 255), and a refusal only shows the failure picture without calling ReportResult.
  if (IsProblem() || k.Current->Next == nullptr)
    return;
  if (k.FollowMove(MakePos(255, 255)))
    RefreshGos(true);
  else
    ShowResultPicture(QStringLiteral("failure"));
}

void TPractice::ImageMouseMove(QPointF at) {
  const TGoKernel& k = Kernel();
  TGoPos pos = kNoPos;
  if (!BoardPageShown() || !IsNode(k.Current) || !FBoard.PointAtImage(at.x(), at.y(), pos)) {
    SetCursorNumber(kCursorArrow);
    return;
  }
  if (k.Study) {
    SetCursorNumber(StudyCursor(pos));
    return;
  }
  // Under an MTP root the cursor does not depend on the point. It shows stop when there is no
  // answer node, and otherwise the answer's kind.
  if (FindProp(k.Root, {"MTP"}) != nullptr) {
    if (k.Root->Next == nullptr) {
      SetCursorNumber(kCursorStop);
      return;
    }
    // The answer's kind shows; a record without a usable answer node leaves the cursor.
    if (const TGoProp* answer = AnswerProp(k.Root))
      SetCursorNumber(AnswerKind(answer));
    return;
  }
  SetCursorNumber(AnswerCursor(pos));
}

int TPractice::StudyCursor(TGoPos pos) const {
  const TGoKernel& k = Kernel();
  const bool stone = k.GetCell(PosCol(pos), PosRow(pos)).Colour != kEmpty;
  if (C.TB_AddMove->isChecked())
    return stone ? kCursorStop : ColourCursor(k.ToPlay);
  if (C.TB_AddBlack->isChecked())
    return stone ? kCursorStop : kCursorBlack;
  if (C.TB_AddWhite->isChecked())
    return stone ? kCursorStop : kCursorWhite;
  if (C.TB_AddEmpty->isChecked())
    return stone ? kCursorEmpty : kCursorStop;
  const QAction* marks[] = {C.TB_AddLabel, C.TB_AddMark, C.TB_AddCircle, C.TB_AddSquare, C.TB_AddTriangle};
  // The mark tools map to cursors 4 to 8 in array order, from label 4 to triangle 8. With no tool
  // checked, the cursor stays as it is.
  for (int i = 0; i < 5; ++i)
    if (marks[i]->isChecked())
      return 4 + i;
  return FCursor;
}

int TPractice::AnswerCursor(TGoPos pos) const {
  const TGoKernel& k = Kernel();
  if (k.GetCell(PosCol(pos), PosRow(pos)).Colour != kEmpty)
    return kCursorStop;
  const std::uint8_t next = k.Current->Next != nullptr ? NextColour(k.Current) : kEmpty;
  // The record's next colour wins over the side to play; on an occupied point, stop shows instead.
  return ColourCursor(next != kEmpty ? next : k.ToPlay);
}

void TPractice::SetCursorNumber(int number) {
  if (number == FCursor)
    return;
  FCursor = number;
  // Number 0 lies outside 1 to 9, so AppCursor gives the arrow for it.
  C.Image->setCursor(AppCursor(number));
}

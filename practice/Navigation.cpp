// Move and branch navigation, restudy, move numbers and guess mode.
#include "Practice.h"

#include "MessageBox.h"

#include <QAction>

namespace {

// The most nodes one fast rewind or fast forward click steps over.
constexpr int kFastSteps = 5;

}  // namespace

// A problem's moves can be stepped only while study is on; games are never blocked.
bool TPractice::Blocked() const {
  return IsProblem() && !Kernel().Study;
}

// Guess mode bounds the steps back by the start position; in study the study start does.
bool TPractice::GuessDown() const {
  return C.TB_GuessNext->isChecked() && !Kernel().Study;
}

// In guess mode the head is the start position, rebuilt directly, so the learner cannot step back
// before it; when already there nothing is redrawn.
void TPractice::TB_GoToHeadClick() {
  if (Blocked())
    return;
  TGoKernel& k = Kernel();
  if (GuessDown()) {
    if (k.Current == StartNode)
      return;
    k.Current = StartNode;
    k.RebuildPosition(StartNode);
    RefreshGos(true);
  } else if (k.GoToHead()) {
    RefreshGos(true);
  }
}

void TPractice::TB_FastRewindClick() {
  if (Blocked())
    return;
  TGoKernel& k = Kernel();
  int steps = 0;
  // Stops after kFastSteps nodes, at the start node in guess mode, or when no earlier node exists;
  // the board is refreshed once, and only if at least one step was made.
  while (steps < kFastSteps && !(GuessDown() && k.Current == StartNode) && k.GoToPrev())
    ++steps;
  if (steps > 0)
    RefreshGos(true);
}

void TPractice::TB_GoToPrevClick() {
  if (Blocked())
    return;
  TGoKernel& k = Kernel();
  if (GuessDown() && k.Current == StartNode)
    return;
  if (k.GoToPrev())
    RefreshGos(true);
}

void TPractice::TB_GoToNextClick() {
  TGoKernel& k = Kernel();
  // Next is checked first, so a click at the line's end does nothing; ShowPlayedMove also sounds
  // the move.
  if (Blocked() || k.Current->Next == nullptr || !k.GoToNext(1))
    return;
  ShowPlayedMove();
}

void TPractice::TB_FastForwardClick() {
  if (Blocked())
    return;
  TGoKernel& k = Kernel();
  int steps = 0;
  // The move sound plays once, for the last node reached, not once for each step.
  while (steps < kFastSteps && k.Current->Next != nullptr && k.GoToNext(1))
    ++steps;
  if (steps > 0) {
    ShowPlayedMove();
  }
}

void TPractice::TB_GoToTailClick() {
  if (Blocked() || !Kernel().GoToTail())
    return;
  ShowPlayedMove();
}

// Parent and branch steps act only in a game replay.
void TPractice::TB_GoToParentClick() {
  if (IsReplay() && Kernel().GoToParent())
    RefreshGos(true);
}

void TPractice::TB_GoToPrevBranchClick() {
  if (IsReplay() && Kernel().GoToPrevBranch())
    RefreshGos(true);
}

void TPractice::TB_GoToNextBranchClick() {
  if (IsReplay() && Kernel().GoToNextBranch())
    RefreshGos(true);
}

void TPractice::TB_RestudyClick() {
  if (!Kernel().Study)
    return;
  Kernel().RestartStudy();
  RefreshGos(true);
}

void TPractice::TB_ShowNumberClick() {
  FBoard.ShowNumber = C.TB_ShowNumber->isChecked();
  if (BoardPageShown())
    RedrawBoard();
}

void TPractice::TB_GuessNextClick() {
  // Guessing needs a game record open on the board page; otherwise the button is unchecked again.
  if (!BoardPageShown() || CurrentGos == nullptr || CurrentGos->GosType != kGosGame) {
    C.TB_GuessNext->setChecked(false);
    return;
  }
  TGoKernel& k = Kernel();
  // Study detaches the record's continuation from the node where it began.
  const TGoNode* moves = k.StudyStart() == StartNode ? k.SavedNext : StartNode->Next;
  if (moves == nullptr) {
    C.TB_GuessNext->setChecked(false);
    ShowMessage(FWindow, {QStringLiteral("棋谱中不存在有效行棋！"), QStringLiteral("Tovik"), QMessageBox::Warning,
                          QMessageBox::Ok});
    return;
  }
  FBoard.GuessMode = C.TB_GuessNext->isChecked();
  if (FBoard.GuessMode) {
    // Guessing starts from the record's start, which lies outside a study line.
    if (k.Study) {
      k.SetStudy(false);
      UpdateStudyState();
    }
    if (k.Current != StartNode) {
      k.Current = StartNode;
      k.RebuildPosition(StartNode);
    }
  }
  RefreshGos(true);
}

// The board page's controls wired to the practice logic.
#include "MainForm.h"

#include "BoardImage.h"

#include <QAction>
#include <QMouseEvent>
#include <QPushButton>

// Each toolbar action and panel button is paired with a TPractice member function pointer and
// connected to a lambda. The lambda calls that member on Practice only while FormReady is true, so
// triggers that arrive before the form is ready are dropped.
void TMainForm::ConnectPractice() {
  const TPracticeControls& c = Controls;
  const struct {
    QAction* Action;
    void (TPractice::*Handler)();
  } actions[] = {
      {c.TB_ShowNumber, &TPractice::TB_ShowNumberClick},
      {c.TB_Pass, &TPractice::TB_PassClick},
      {c.TB_Restudy, &TPractice::TB_RestudyClick},
      {c.TB_GoToHead, &TPractice::TB_GoToHeadClick},
      {c.TB_FastRewind, &TPractice::TB_FastRewindClick},
      {c.TB_GoToPrev, &TPractice::TB_GoToPrevClick},
      {c.TB_GoToNext, &TPractice::TB_GoToNextClick},
      {c.TB_FastForward, &TPractice::TB_FastForwardClick},
      {c.TB_GoToTail, &TPractice::TB_GoToTailClick},
      {c.TB_GoToParent, &TPractice::TB_GoToParentClick},
      {c.TB_GoToPrevBranch, &TPractice::TB_GoToPrevBranchClick},
      {c.TB_GoToNextBranch, &TPractice::TB_GoToNextBranchClick},
      {c.TB_GuessNext, &TPractice::TB_GuessNextClick},
      {c.TB_TestAnswer, &TPractice::TB_TestAnswerClick},
      {c.TB_BackList, &TPractice::TB_BackListClick},
      {c.TB_PrevGos, &TPractice::TB_PrevGosClick},
      {c.TB_NextGos, &TPractice::TB_NextGosClick},
      {c.Setup_AutoAnswer, &TPractice::Setup_AutoAnswerClick},
  };
  // Qt changes a check button's state before it reports the trigger, as the handlers expect.
  for (const auto& a : actions) {
    // The table is a local array and ends when this returns. The pointer is copied so the lambda
    // keeps its own copy.
    const auto handler = a.Handler;
    connect(a.Action, &QAction::triggered, this, [this, handler] {
      if (FormReady)
        (Practice.get()->*handler)();
    });
  }
  const struct {
    QPushButton* Button;
    void (TPractice::*Handler)();
  } buttons[] = {
      {c.SB_PrevGos, &TPractice::SB_PrevGosClick}, {c.SB_NextGos, &TPractice::SB_NextGosClick},
      {c.SB_Back, &TPractice::SB_BackClick},       {c.SB_Remind, &TPractice::SB_RemindClick},
      {c.SB_Renew, &TPractice::SB_RenewClick},     {c.SB_Study, &TPractice::SB_StudyClick},
  };
  for (const auto& b : buttons) {
    const auto handler = b.Handler;
    connect(b.Button, &QPushButton::clicked, this, [this, handler] {
      if (FormReady)
        (Practice.get()->*handler)();
    });
  }
  // The board image reports mouse presses with their button and position, and moves with the
  // position only. Both are ignored until FormReady is true.
  Image->OnMouseDown = [this](QMouseEvent* event) {
    if (FormReady)
      Practice->ImageMouseDown(event->button(), event->position());
  };
  Image->OnMouseMove = [this](QMouseEvent* event) {
    if (FormReady)
      Practice->ImageMouseMove(event->position());
  };
}

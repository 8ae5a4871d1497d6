// The practice logic assembled on its controls, and every control wired to its handler.
#include "PracticeParts.h"

#include "BoardImage.h"
#include "ResourcePicture.h"

#include <QAction>
#include <QMouseEvent>
#include <QPushButton>

void TPracticeParts::AssembleParts(QWidget* window) {
  GoBoard = std::make_unique<TGoBoard>(&Image->Canvas, 19);
  LoadResPng(SuccessPicture, u"Success_png");
  LoadResPng(FailurePicture, u"Failure_png");
  Practice = std::make_unique<TPractice>(*this, *GoBoard, window);
  Practice->SetResultPictures(&SuccessPicture, &FailurePicture);
  Browser = std::make_unique<TLibraryBrowser>(TreeView, ListView, *Practice);
  Practice->SetBrowser(Browser.get());
  FormReady = true;

  const struct {
    QAction* Action;
    void (TPractice::*Handler)();
  } actions[] = {
      {TB_ShowNumber, &TPractice::TB_ShowNumberClick},
      {TB_Pass, &TPractice::TB_PassClick},
      {TB_Restudy, &TPractice::TB_RestudyClick},
      {TB_GoToHead, &TPractice::TB_GoToHeadClick},
      {TB_FastRewind, &TPractice::TB_FastRewindClick},
      {TB_GoToPrev, &TPractice::TB_GoToPrevClick},
      {TB_GoToNext, &TPractice::TB_GoToNextClick},
      {TB_FastForward, &TPractice::TB_FastForwardClick},
      {TB_GoToTail, &TPractice::TB_GoToTailClick},
      {TB_GoToParent, &TPractice::TB_GoToParentClick},
      {TB_GoToPrevBranch, &TPractice::TB_GoToPrevBranchClick},
      {TB_GoToNextBranch, &TPractice::TB_GoToNextBranchClick},
      {TB_GuessNext, &TPractice::TB_GuessNextClick},
      {TB_TestAnswer, &TPractice::TB_TestAnswerClick},
      {TB_BackList, &TPractice::TB_BackListClick},
      {TB_PrevGos, &TPractice::TB_PrevGosClick},
      {TB_NextGos, &TPractice::TB_NextGosClick},
      {Setup_AutoAnswer, &TPractice::Setup_AutoAnswerClick},
  };
  // Qt changes a check button's state before it reports the trigger, as the handlers expect.
  for (const auto& a : actions) {
    const auto handler = a.Handler;
    QObject::connect(a.Action, &QAction::triggered, window, [this, handler] {
      if (FormReady)
        (Practice.get()->*handler)();
    });
  }
  const struct {
    QPushButton* Button;
    void (TPractice::*Handler)();
  } buttons[] = {
      {SB_PrevGos, &TPractice::SB_PrevGosClick}, {SB_NextGos, &TPractice::SB_NextGosClick},
      {SB_Back, &TPractice::SB_BackClick},       {SB_Remind, &TPractice::SB_RemindClick},
      {SB_Renew, &TPractice::SB_RenewClick},     {SB_Study, &TPractice::SB_StudyClick},
  };
  for (const auto& b : buttons) {
    const auto handler = b.Handler;
    QObject::connect(b.Button, &QPushButton::clicked, window, [this, handler] {
      if (FormReady)
        (Practice.get()->*handler)();
    });
  }
  Image->OnMouseDown = [this](QMouseEvent* event) {
    if (FormReady)
      Practice->ImageMouseDown(event->button(), event->position());
  };
  Image->OnMouseMove = [this](QMouseEvent* event) {
    if (FormReady)
      Practice->ImageMouseMove(event->position());
  };
  // Every change of the window, a splitter or a hidden panel reaches the board as a resize of
  // its image: the one place the board is laid out again.
  Image->OnResize = [this] {
    if (FormReady)
      Practice->LayoutBoard();
  };
}

void TPracticeParts::ReleaseParts() {
  FormReady = false;
  if (GoBoard != nullptr && GoBoard->Kernel->Study)
    GoBoard->Kernel->SetStudy(false);
  SuccessPicture = QImage();
  FailurePicture = QImage();
  Browser.reset();
  Practice.reset();  // closes a voice left open
  GoBoard.reset();
}

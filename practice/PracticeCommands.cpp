// The list commands and the practice buttons beside the board.
#include "Practice.h"

#include "BoardImage.h"

#include <QAction>
#include <QMessageBox>

void TPractice::TB_BackListClick() {
  // Nothing happens off the board page, or when ConfirmStopTest answers No.
  if (!BoardPageShown() || ConfirmStopTest() == QMessageBox::No)
    return;
  // The wrong-answer list is rebuilt: answers given meanwhile change it.
  if (FBrowser->WrongListShown())
    FBrowser->RefreshList();
  else
    ShowBoardPage(false);
  FBrowser->FocusList();
}

// On the board page this steps to the previous record, except during a test. In the list it only
// moves the selection, and it stays on the first row rather than wrapping.
void TPractice::TB_PrevGosClick() {
  if (BoardPageShown()) {
    if (!TestRunning())
      SB_PrevGosClick();
    return;
  }
  const int row = FBrowser->SelectedRow();
  if (row < 0)
    return;
  FBrowser->FocusList();
  FBrowser->SelectRow(row > 0 ? row - 1 : row);
}

void TPractice::TB_NextGosClick() {
  if (BoardPageShown()) {
    if (!TestRunning())
      SB_NextGosClick();
    return;
  }
  const int row = FBrowser->SelectedRow();
  if (row < 0)
    return;
  FBrowser->FocusList();
  // The last row stays selected, just as the first row does for the previous button.
  FBrowser->SelectRow(row < FBrowser->RowCount() - 1 ? row + 1 : row);
}

// In the wrong-answer view a problem answered right leaves the list once the user moves on.
void TPractice::DropSolvedRow(int row) {
  if (!FBrowser->WrongListShown())
    return;
  const TGosItem* left = FBrowser->RowItem(row);
  if (left == nullptr || left->Result != kResultRight)
    return;
  // Removing a row shifts later rows up by one, so the count and the current index are read back
  // from the browser.
  FBrowser->RemoveRow(row);
  GosCount = FBrowser->RowCount();
  GosIndex = FBrowser->SelectedRow();
}

void TPractice::SB_PrevGosClick() {
  if (GosIndex <= 0 || TestRunning())
    return;
  StopStudyAndGuess();
  --GosIndex;
  FBrowser->SelectRow(GosIndex);
  // The row just left lies after the new one, so removing it does not shift the new row. From
  // index 4 the user goes to 3, row 4 goes away, and the record stays at 3.
  DropSolvedRow(GosIndex + 1);
  OpenGos();
}

void TPractice::SB_NextGosClick() {
  // A shuffled round follows TestOrder instead of the folder's rows.
  if (TestRunning() && !TestOrder.empty()) {
    NextInTestOrder();
    return;
  }
  // At the last row a running test ends. Unchecking the button first makes TestRunning false while
  // SetTestState reports the round.
  if (GosIndex >= GosCount - 1) {
    if (TestRunning()) {
      C.TB_TestAnswer->setChecked(false);
      SetTestState(true);
    }
    return;
  }
  const int saved = GosIndex;
  ++GosIndex;
  if (TestRunning()) {
    // A test round answers problems only.
    for (;;) {
      const TGosItem* item = FBrowser->RowItem(GosIndex);
      if (item == nullptr || item->GosType != kGosGame)
        break;
      // When only game records follow, the index returns to saved and the round ends. With saved
      // 5, row 6 a game and row 7 the last row and a game, it is back at 5.
      if (GosIndex >= GosCount - 1) {
        GosIndex = saved;
        C.TB_TestAnswer->setChecked(false);
        SetTestState(true);
        return;
      }
      ++GosIndex;
    }
  }
  StopStudyAndGuess();
  FBrowser->SelectRow(GosIndex);
  // The row just left lies before the new one. Removing row 2 after moving to 3 puts the record at
  // 2, and DropSolvedRow sets GosIndex to 2.
  DropSolvedRow(GosIndex - 1);
  OpenGos();
}

void TPractice::SB_BackClick() {
  if (TestRunning())
    return;
  TGoKernel& k = Kernel();
  // In study or replay this is a plain step back through the tree.
  if (k.Study || IsReplay()) {
    TB_GoToPrevClick();
    return;
  }
  // Nothing before the problem's start can be taken back.
  if (k.Current == k.Root || k.Current == StartNode)
    return;
  TGoNode* undo = nullptr;
  if (C.Setup_AutoAnswer->isChecked()) {
    // A move off the record is deleted from the tree rather than stepped over.
    if (OffRecordNode != nullptr) {
      undo = k.Current;
    } else {
      AnswerDone = false;
      // The computer's answer goes back first, so that the user's move can follow it.
      if (MoveColour(k.Current) != k.FirstPlayer())
        k.GoToPrev();
    }
  }
  if (k.Current == StartNode) {
    RefreshGos(true);  // the answer went back: the board must show it
    return;
  }
  if (undo != nullptr) {
    if (undo == OffRecordNode)
      OffRecordNode = nullptr;
    k.DeleteNode(undo);
    // Once the off-record move is gone, the answer counts as done again only if the current node
    // has no continuation.
    if (OffRecordNode == nullptr)
      AnswerDone = k.Current->Next == nullptr;
  } else {
    k.GoToPrev();
  }
  RefreshGos(true);
}

void TPractice::SB_RemindClick() {
  if (TestRunning() || !IsProblem() || Kernel().Study)
    return;
  FBoard.RedrawRemind();
}

void TPractice::SB_RenewClick() {
  // During a test the button ends the round and reopens the record.
  if (TestRunning()) {
    SetTestState(true);
    C.TB_TestAnswer->setChecked(false);
    OpenGos();
  } else if (Kernel().Study) {
    TB_RestudyClick();
  } else if (IsReplay()) {
    TB_GoToHeadClick();
  } else {
    OpenGos();
  }
}

void TPractice::SB_StudyClick() {
  if (TestRunning())
    return;
  TGoKernel& k = Kernel();
  k.SetStudy(!k.Study);
  UpdateStudyState();
  RefreshGos(true);
}

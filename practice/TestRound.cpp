// Test rounds and the answer-mode setting.
#include "Practice.h"

#include "MessageBox.h"

#include <QAction>
#include <QPushButton>

bool TPractice::TestRunning() const {
  return C.TB_TestAnswer->isChecked();
}

void TPractice::SetTestState(bool ended) {
  if (!ended) {
    RightCount = 0;
    WrongCount = 0;
    // The round runs from this problem to the folder's end, over its problems only.
    TestTotal = 0;
    for (int row = GosIndex; row < GosCount; ++row)
      if (const TGosItem* item = FBrowser->RowItem(row); item != nullptr && item->GosType == kGosProblem)
        ++TestTotal;
    ShuffleTestRound();
    C.SB_Renew->setText(QStringLiteral("停止测试"));
  } else {
    TestOrder.clear();
    C.SB_Renew->setText(QStringLiteral("重　做"));
  }
  for (QPushButton* b : {C.SB_PrevGos, C.SB_NextGos, C.SB_Back, C.SB_Remind, C.SB_Study})
    b->setVisible(ended);
  if (ended && RightCount + WrongCount > 0)
    ShowMessage(FWindow, {QStringLiteral("本轮测试共计 %1 题，答对 %2 题，答错 %3 题！")
                              .arg(RightCount + WrongCount)
                              .arg(RightCount)
                              .arg(WrongCount),
                          QStringLiteral("Tovik"), QMessageBox::NoIcon, QMessageBox::Ok});
  UpdateStatusLine();
}

void TPractice::TB_TestAnswerClick() {
  // Only an open problem can be tested; the button is disabled otherwise.
  if (!BoardPageShown() || CurrentGos == nullptr || !IsProblem()) {
    C.TB_TestAnswer->setChecked(false);
    return;
  }
  const bool released = !C.TB_TestAnswer->isChecked();
  if (released &&
      ShowMessage(FWindow, {QStringLiteral("测试尚未结束，是否退出本轮测试！"), QStringLiteral("Tovik"),
                            QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No}) == QMessageBox::No) {
    C.TB_TestAnswer->setChecked(true);
    return;
  }
  SetTestState(released);
  StopStudyAndGuess();
  OpenGos();
}

void TPractice::Setup_AutoAnswerClick() {
  if (!BoardPageShown())
    return;
  const bool study = Kernel().Study;
  if (study)
    TB_RestudyClick();
  if (IsProblem()) {
    OpenGos();
    // The fresh copy is out of study; the buttons follow.
    if (study)
      UpdateStudyState();
  }
}

// Results: the entry's result, the list row, the comment word, the sound and the picture.
#include "Practice.h"

#include "BoardImage.h"

#include <QAction>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRandomGenerator>

void TPractice::ReportResult(const QString& name) {
  // A record with nothing after its root has no answer to judge.
  if (NoMoves)
    return;
  LockInput(900);
  const bool success = name == u"success";
  if (IsProblem()) {
    AnswerDone = true;
    // The problem's time ends with its answer; the status line keeps the time taken.
    StopClock();
    Attempt.Finish(success, double(RecordClock.Seconds(ClockNow())));
    const std::uint8_t result = success ? kResultRight : kResultWrong;
    if (TTOQFile* library = FBrowser->LibraryOf(CurrentGos))
      library->SetResult(CurrentGos, result);
    FBrowser->ShowRowResult(FBrowser->SelectedRow(), result);
    if (FindProp(Kernel().Current, {"C"}) == nullptr)
      C.Memo->setPlainText(success ? QStringLiteral("正解") : QStringLiteral("失败"));
  }
  if (C.Setup_SoundResult->isChecked()) {
    const int r = static_cast<int>(QRandomGenerator::global()->bounded(3));
    PlaySound(name + QStringLiteral("_0") + QString::number(r + 1));
  }
  ShowResultPicture(name);
  if (TestRunning()) {
    if (success)
      ++RightCount;
    else
      ++WrongCount;
    SB_NextGosClick();
  } else if (C.Setup_GoodToNext->isChecked() && success && IsProblem()) {
    SB_NextGosClick();
  }
}

void TPractice::ShowResultPicture(const QString& name) {
  const QImage* picture = name == u"success" ? FSuccessPicture : FFailurePicture;
  TBoardImage& image = *C.Image;
  if (picture != nullptr && !picture->isNull() && !image.Canvas.isNull()) {
    // The canvas counts in the control's pixels, like the picture.
    QPainter painter(&image.Canvas);
    painter.drawImage(QPoint((image.width() - picture->width()) / 2, (image.height() - picture->height()) / 2),
                      *picture);
  }
  image.update();
  Pause(1000);
  RedrawBoard();
}

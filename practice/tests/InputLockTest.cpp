// A press made while the computer answers or while a result picture shows is ignored, whatever
// the order in which the lock's timer and the press are handled.
#include "PracticeFixture.h"

#include <QAction>
#include <QThread>

namespace {

enum class TTimer {
  Pending,       // the lock's timer has not fired when the press is handled
  DuringPause,   // it fired while the handler paused (the pause outlasted the lock)
  AfterHandler,  // it is handled after the handler, just before the press
};

}  // namespace

TEST_F(PracticeTest, PressDuringAPauseIsIgnored) {
  struct Row {
    const char* Name;
    int Row;
    bool GoodToNext;
    bool TestRound;
    std::vector<const char*> Before;  // presses made before, each after waiting
    const char* Press;                // the press that starts the pausing handler
    TTimer Timer;
    const char* Late;      // the press made meanwhile
    const char* MoveAfter; // the move shown when it has been handled
  };
  const Row rows[] = {
      {"the computer's answer", 0, false, false, {}, "cc", TTimer::Pending, "cd", "dc"},
      {"the computer's answer, timer first", 0, false, false, {}, "cc", TTimer::DuringPause, "cd", "dc"},
      {"the computer's answer, timer after", 0, false, false, {}, "cc", TTimer::AfterHandler, "cd", "dc"},
      {"the failure picture", 1, false, false, {}, "dd", TTimer::DuringPause, "gg", "dc"},
      // The handler opened the next problem: the press must not become its first move.
      {"the picture before the next problem", 0, true, false, {"cc", "cd"}, "dc", TTimer::DuringPause, "dd", ""},
      {"the picture in a test round", 0, false, true, {}, "gg", TTimer::AfterHandler, "dd", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    Form->Setup_GoodToNext->setChecked(r.GoodToNext);
    Open(QStringLiteral("死活"), r.Row);
    if (r.TestRound)
      Form->TB_TestAnswer->trigger();
    for (const char* point : r.Before)
      Click(point);
    bool slept = false;
    DuringPause = [&](int) {
      if (slept)
        return;
      // The pauses together outlast the lock: time passes as it does for the user.
      slept = true;
      QThread::msleep(950);
      if (r.Timer == TTimer::DuringPause)
        QCoreApplication::processEvents();  // the overdue lock timer fires
    };
    Click(r.Press);
    DuringPause = nullptr;
    if (r.Timer == TTimer::AfterHandler)
      Practice().Timer_StopMoveTimer();
    TGoNode* before = Kernel().Current;
    ClickNow(r.Late);
    EXPECT_EQ(Kernel().Current, before);
    EXPECT_EQ(CurrentMove(), r.MoveAfter);
    if (r.TestRound) {
      Answer = QMessageBox::Yes;
      Form->TB_TestAnswer->trigger();
    }
  }
}

TEST_F(PracticeTest, LockEndsByItself) {
  Open(QStringLiteral("死活"), 0);
  Click("cc");
  ASSERT_TRUE(Practice().InputLocked());
  for (int i = 0; i < 60 && Practice().InputLocked(); ++i)
    QTest::qWait(50);
  EXPECT_FALSE(Practice().InputLocked());
  ClickNow("cd");
  EXPECT_EQ(CurrentMove(), "cd");  // the user's move, and the computer's next defence
}

// The input lock and the pauses of the board handlers.
//
// A press made while a handler pauses waits in the queue and reaches the board only after
// the handler has returned; when exactly, relative to the lock's timer, is up to the event
// loop. So the lock is a deadline rather than the timer's state, and a handler that paused
// renews it when it finishes: the lock then runs its whole interval from that moment, and
// every press queued during the pause meets it, whether the timer fired before or not. This
// holds even when the handler opened another record meanwhile (which releases the lock):
// a press made while the result picture showed must not become a move on a problem the user
// has not seen yet.
#include "InputLock.h"

#include "Pause.h"

#include <algorithm>

TPractice::TPausingHandler::TPausingHandler(TPractice& practice) : P(practice), FOuter(practice.FHandlerDepth == 0) {
  if (FOuter) {
    P.FPaused = false;
    P.FLockTaken = false;
    FHeldAtEntry = P.InputLocked();
  }
  ++P.FHandlerDepth;
}

TPractice::TPausingHandler::~TPausingHandler() {
  --P.FHandlerDepth;
  if (!FOuter || !P.FPaused || !(FHeldAtEntry || P.FLockTaken))
    return;
  const qint64 until = P.FClock.elapsed() + P.FLockInterval;
  P.FLockUntil = std::max(P.FLockUntil, until);
  P.Timer_StopMove.start(static_cast<int>(std::max<qint64>(1, P.FLockUntil - P.FClock.elapsed())));
}

void TPractice::LockInput(int ms) {
  FLockInterval = ms;
  FLockUntil = FClock.elapsed() + ms;
  FLockTaken = true;
  Timer_StopMove.start(ms);
}

bool TPractice::InputLocked() const {
  return FClock.elapsed() < FLockUntil || Timer_StopMove.isActive();
}

void TPractice::ReleaseInputLock() {
  FLockUntil = 0;
  Timer_StopMove.stop();
}

void TPractice::Timer_StopMoveTimer() {
  Timer_StopMove.stop();
}

void TPractice::Pause(int ms) {
  FPaused = true;
  PauseThread(ms);
}

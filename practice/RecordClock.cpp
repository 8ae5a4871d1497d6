/*
 * Works out the time spent from milliseconds the caller passes in. Seconds reads the live span
 * while the clock runs and the kept span once it stops, and a clock that steps backward counts as
 * zero.
 */
#include "RecordClock.h"

#include <algorithm>

void TRecordClock::Start(qint64 now) {
  FStart = now;
  FTaken = 0;
  FRunning = true;
}

void TRecordClock::Stop(qint64 now) {
  if (!FRunning)
    return;
  FTaken = std::max<qint64>(0, now - FStart);
  FRunning = false;
}

long long TRecordClock::Seconds(qint64 now) const {
  return (FRunning ? std::max<qint64>(0, now - FStart) : FTaken) / 1000;
}

#pragma once

// The time spent on the open record: it runs from the record's opening to the end of its answer,
// right or wrong, and then keeps the time taken. It reads no clock itself: the caller passes the
// time, so that the practice logic and its tests choose the time base.

#include <QtGlobal>

class TRecordClock {
public:
  //Start from zero at now (milliseconds of a monotonic clock).
  void Start(qint64 now);
  //Stop at now and keep the time taken; a stopped clock stays as it is.
  void Stop(qint64 now);
  //Whether it runs.
  bool Running() const { return FRunning; }
  //The whole seconds taken by now, or until it stopped; 0 before the first start.
  long long Seconds(qint64 now) const;

private:
  qint64 FStart = 0;
  qint64 FTaken = 0;  // the milliseconds taken, once stopped
  bool FRunning = false;
};

/*
 * Tracks one attempt at a time. Start resets the attempt and stamps its start only when a history
 * is set and enabled, and OffRecord collects moves while one runs. Finish stamps the end and hands
 * the attempt to the history at most once per Start.
 */
#include "AttemptRecorder.h"

void TAttemptRecorder::Start(const THistoryProblem& problem, bool testRound) {
  FRunning = FHistory != nullptr && FHistory->Enabled();
  if (!FRunning)
    return;
  FAttempt = THistoryAttempt();
  FAttempt.Problem = problem;
  FAttempt.TestRound = testRound;
  FAttempt.Started = FHistory->Now();
}

void TAttemptRecorder::OffRecord(const QString& point) {
  if (FRunning)
    FAttempt.OffRecordMoves.push_back(point);
}

bool TAttemptRecorder::Finish(bool right, double seconds) {
  if (!FRunning)
    return false;
  FRunning = false;
  FAttempt.Right = right;
  FAttempt.Seconds = seconds;
  FAttempt.Ended = FHistory->Now();
  return FHistory->RecordAttempt(FAttempt);
}

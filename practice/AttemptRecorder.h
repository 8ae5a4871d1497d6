#pragma once

// The attempt at the open problem, told to the learner's history: it starts when the problem
// opens and ends with its first result; what happens in between (hints, study, moves off the
// record) goes with it. Later results of the same opening are no new attempt.

#include "History.h"

class TAttemptRecorder {
public:
  //Keep attempts in history (not owned); nil keeps none.
  void SetHistory(IHistory* history) { FHistory = history; }
  IHistory* History() const { return FHistory; }
  //A problem opened: a new attempt starts; one left unfinished is dropped.
  void Start(const THistoryProblem& problem, bool testRound);
  //A record that is no problem opened: nothing is under way.
  void Drop() { FRunning = false; }
  //The answer hints were shown.
  void HintUsed() { FAttempt.HintUsed = true; }
  //The record was studied.
  void AnswerViewed() { FAttempt.AnswerViewed = true; }
  //A move at point (SGF letters) was played off the record.
  void OffRecord(const QString& point);
  //The first result ends the attempt and keeps it; false when none was under way or the
  //history did not take it.
  bool Finish(bool right, double seconds);
  //Whether an attempt is under way.
  bool Running() const { return FRunning; }

private:
  IHistory* FHistory = nullptr;
  THistoryAttempt FAttempt;
  bool FRunning = false;
};

/*
 * Computes the next review state from one answer and its day.
 */
#include "ReviewSchedule.h"

std::optional<TReviewState> NextReview(const std::optional<TReviewState>& current, bool right, long long day) {
  if (!right)
    return TReviewState{1, day + 1};
  if (!current)
    return std::nullopt;
  if (day < current->DueDay)
    return current;
  // Checked before doubling, so intervals starting at one day stop at 32.
  if (current->IntervalDays >= kLongestReviewInterval)
    return std::nullopt;
  const int interval = current->IntervalDays * 2;
  return TReviewState{interval, day + interval};
}

#pragma once

// The spacing of mistake reviews: a wrong answer brings a problem back the next day; each right
// answer on or after its due day doubles the interval (1, 2, 4, 8, 16, 32 days), and a right
// answer at 32 days ends its review.

#include <optional>

// A problem's place in the schedule, in days counted as QDate::toJulianDay counts them.
struct TReviewState {
  int IntervalDays = 1;
  long long DueDay = 0;
  bool operator==(const TReviewState&) const = default;
};

inline constexpr int kLongestReviewInterval = 32;

//The state after an answer given on day; nothing when the problem is (or stays) out of review.
//A right answer before the due day leaves the state as it was: only a review counts.
std::optional<TReviewState> NextReview(const std::optional<TReviewState>& current, bool right, long long day);

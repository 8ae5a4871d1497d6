/*
 * Replays answer sequences through NextReview, starting from no state, and checks the state each
 * sequence leaves.
 */
#include "ReviewSchedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TAnswer {
  long long Day;
  bool Right;
};

struct TScheduleCase {
  const char* Name;
  std::vector<TAnswer> Answers;
  // No value expected means the problem ends out of review.
  std::optional<TReviewState> Expected;
};

}  // namespace

TEST(ScheduleTest, AnswerSequencesGiveTheDoublingIntervals) {
  // The days trace the doubling: wrong on 0 is due on 1; right on 1 gives 2 days, due 3; then 4
  // days to 7, 8 to 15, 16 to 31, 32 to 63, each due on the day answered plus the interval.
  const TScheduleCase cases[] = {
      {"right first time never enters review", {{0, true}}, std::nullopt},
      {"wrong comes back the next day", {{0, false}}, TReviewState{1, 1}},
      {"wrong twice the same day stays at one day", {{0, false}, {0, false}}, TReviewState{1, 1}},
      {"right on the due day doubles", {{0, false}, {1, true}}, TReviewState{2, 3}},
      {"right late counts from the day answered", {{0, false}, {5, true}}, TReviewState{2, 7}},
      {"right before the due day changes nothing", {{0, false}, {0, true}}, TReviewState{1, 1}},
      {"every interval in turn",
       {{0, false}, {1, true}, {3, true}, {7, true}, {15, true}, {31, true}},
       TReviewState{32, 63}},
      {"right at 32 days leaves review",
       {{0, false}, {1, true}, {3, true}, {7, true}, {15, true}, {31, true}, {63, true}},
       std::nullopt},
      {"wrong at 16 days goes back to one", {{0, false}, {1, true}, {3, true}, {7, true}, {15, false}}, TReviewState{1, 16}},
      {"wrong after leaving enters again", {{0, false}, {1, true}, {3, true}, {7, true}, {15, true}, {31, true}, {63, true}, {70, false}},
       TReviewState{1, 71}},
  };
  for (const TScheduleCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Starts empty, as for a problem never answered, so a first right answer leaves nothing.
    std::optional<TReviewState> state;
    for (const TAnswer& a : c.Answers)
      state = NextReview(state, a.Right, a.Day);
    // std::optional equality compares presence first, then both fields of the state.
    EXPECT_EQ(state, c.Expected);
  }
}

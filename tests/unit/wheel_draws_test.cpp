// The random draws of the bets: floor(u x 100), draws outside the range drawn
// again, distinct draws, and the two clock stirrings, on a scripted source.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/support/scripted_random.h"
#include "wheel/random_draws.h"

namespace quorvix {
namespace {

using testing::ScriptedRandom;

// A clock at a fixed minute and second that counts how often it is read.
struct CountingClock {
  int minute = 0;
  int second = 0;
  int reads = 0;
  Clock clock() {
    return [this] {
      ++reads;
      return LocalTime{.minute = minute, .second = second};
    };
  }
};

TEST(RandomDraws, DrawsOutsideTheRangeAreDrawnAgain) {
  ScriptedRandom random({0.995, 0.005, 0.505, 0.255});
  EXPECT_EQ(draw_between(random, 1, 49), 25);
  EXPECT_EQ(random.drawn(), 4u);
  ScriptedRandom edges({0.0, 0.99999});
  EXPECT_EQ(random_draw(edges), 0);
  EXPECT_EQ(random_draw(edges), 99);
}

TEST(RandomDraws, DistinctDrawsSkipARepeatAndKeepTheirOrder) {
  ScriptedRandom random({0.055, 0.055, 0.125, 0.505, 0.075});
  EXPECT_EQ(draw_distinct(random, 3, 49), (std::vector<int>{5, 12, 7}));
  EXPECT_EQ(random.drawn(), 5u);
}

TEST(RandomDraws, ARangeNoDrawReachesIsRefusedInsteadOfDrawnForEver) {
  ScriptedRandom random({0.5});
  EXPECT_THROW(draw_between(random, 100, 120), std::invalid_argument);
  EXPECT_THROW(draw_distinct(random, 30, 29), std::invalid_argument);
  EXPECT_EQ(random.drawn(), 0u);
}

// Seven passes; each reads the seconds s, draws u and throws away
// floor(u x s + s) more.
TEST(ClockStirring, InPassesThrowsAwayWhatEachPassComputes) {
  CountingClock at{.minute = 30, .second = 10};
  // u = 0.25: t = 12.5, 12 thrown; the next six passes u = 0: 10 thrown each.
  std::vector<double> numbers{0.25};
  numbers.insert(numbers.end(), 12, 0.5);
  for (int pass = 0; pass < 6; ++pass) {
    numbers.push_back(0.0);
    numbers.insert(numbers.end(), 10, 0.5);
  }
  ScriptedRandom random(numbers);
  stir_in_passes(at.clock(), random);
  EXPECT_EQ(random.drawn(), numbers.size());
  EXPECT_EQ(at.reads, 7);

  CountingClock midnight{.minute = 0, .second = 0};
  ScriptedRandom seven(std::vector<double>(7, 0.9));
  stir_in_passes(midnight.clock(), seven);
  EXPECT_EQ(seven.drawn(), 7u);
}

// The seconds s once, then s rounds of a clock reading and three draws.
TEST(ClockStirring, BySecondsDrawsThreeTimesASecond) {
  for (int second : {0, 1, 5, 59}) {
    CountingClock at{.minute = 12, .second = second};
    ScriptedRandom random(std::vector<double>(200, 0.5));
    stir_by_seconds(at.clock(), random);
    EXPECT_EQ(random.drawn(), static_cast<std::size_t>(3 * second)) << second;
    EXPECT_EQ(at.reads, 1 + second) << second;
  }
}

}  // namespace
}  // namespace quorvix

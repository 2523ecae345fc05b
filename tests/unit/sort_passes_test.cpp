#include "sort/sort_passes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/game/drawing_order.h"
#include "common/game/drawing_text.h"
#include "tests/support/printed_lines.h"

namespace quorvix {
namespace {

using testing::drawing;

// The drawings of the given days of January 1990, in this order.
std::vector<Drawing> on_days(const std::vector<int>& days) {
  std::vector<Drawing> drawings;
  for (int day : days)
    drawings.push_back(drawing("01" + two_digits(day) + "90", {1, 2, 3, 4, 5, 6}));
  return drawings;
}

// The bubble sort itself: every pass compares the whole table, a drawing
// changes places with the one before it when it was drawn earlier, and the
// sort ends after a pass without an exchange or after pass T - 1.
int literal_passes(std::vector<Drawing> drawings) {
  int passes = 0;
  for (std::size_t pass = 1; pass < drawings.size(); ++pass) {
    passes = static_cast<int>(pass);
    bool exchanged = false;
    for (std::size_t i = 1; i < drawings.size(); ++i) {
      if (drawn_before(drawings[i], drawings[i - 1])) {
        std::swap(drawings[i], drawings[i - 1]);
        exchanged = true;
      }
    }
    if (!exchanged) break;
  }
  return passes;
}

struct PassCase {
  const char* name;
  std::vector<int> days;
  int passes;
};

void PrintTo(const PassCase& c, std::ostream* out) { *out << c.name; }

class BubbleSortPasses : public ::testing::TestWithParam<PassCase> {};

TEST_P(BubbleSortPasses, AreThoseOfTheBubbleSort) {
  const PassCase& c = GetParam();
  EXPECT_EQ(bubble_sort_passes(on_days(c.days)), c.passes);
  EXPECT_EQ(literal_passes(on_days(c.days)), c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BubbleSortPasses,
    ::testing::Values(PassCase{"None", {}, 0}, PassCase{"One", {5}, 0},
                      PassCase{"TwoInOrder", {5, 6}, 1}, PassCase{"TwoOutOfOrder", {6, 5}, 1},
                      PassCase{"InOrder", {1, 2, 3, 4, 5}, 1},
                      // Equal dates are never exchanged.
                      PassCase{"EqualDates", {3, 3, 3, 3}, 1},
                      // A drawing added after three later ones: three passes move it, a
                      // fourth finds nothing to exchange.
                      PassCase{"OneAddedLate", {1, 2, 4, 5, 6, 3}, 4},
                      // The earliest last: T - 1 passes, and the sort ends there.
                      PassCase{"EarliestLast", {2, 3, 4, 5, 1}, 4},
                      PassCase{"Reversed", {9, 8, 7, 6, 5, 4}, 5},
                      // The latest first needs one pass, and one to find it done.
                      PassCase{"LatestFirst", {9, 1, 2, 3, 4}, 2}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// Shuffled tables of dates, many of them equal, across the century window.
TEST(BubbleSortPasses, AgreeWithTheBubbleSortOnShuffledDates) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::vector<Drawing> drawings;
    const int count = static_cast<int>(random() % 60);
    for (int k = 0; k < count; ++k) {
      const int year = static_cast<int>(random() % 4) * 30 % 100;  // 00, 30, 60, 90
      drawings.push_back(drawing("0" + std::to_string(random() % 9 + 1) + "0" +
                                     std::to_string(random() % 3 + 1) + two_digits(year),
                                 {1, 2, 3, 4, 5, 6}));
    }
    EXPECT_EQ(bubble_sort_passes(drawings), literal_passes(drawings)) << "round " << round;
  }
}

}  // namespace
}  // namespace quorvix

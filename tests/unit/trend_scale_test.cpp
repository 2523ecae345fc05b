/*
 * Checks how a hit count becomes a 15-row chart scale and how bars, labels and the average line
 * are placed on it. A scale's top is 15 times its step, so most_hits builds counts for the scale
 * choice, while the drawing tests set a scale directly.
 */
#include "charts/screen_trend/trend_scale.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quorvix {
namespace {

// The most hits of a number, given by that many drawings of number 70.
HitCounts most_hits(int most) {
  HitCounts hits;
  for (int k = 0; k < most; ++k) hits.add(Drawing{.date = "010190", .main = {70, 2, 3, 4, 5, 6}});
  return hits;
}

TEST(TrendScale, TheFirstMultipleOfFifteenThatNoHitCountExceeds) {
  // No hits still give a top of 15, and a count equal to a multiple keeps it: 15 stays at 15,
  // while 16 needs 30 in steps of 2.
  const std::vector<std::pair<int, TrendScale>> cases{
      {0, {15, 1}},     {15, {15, 1}},     {16, {30, 2}},     {30, {30, 2}},      {31, {45, 3}},
      {210, {210, 14}}, {211, {225, 15}}, {658, {660, 44}}, {1600, {1605, 107}}};
  for (const auto& [most, scale] : cases) EXPECT_EQ(trend_scale(most_hits(most)), scale) << most;
}

TEST(TrendScale, BarsAreWholeStepsAndTheLabelsRunDownToTheStep) {
  const TrendScale scale{.top = 45, .step = 3};
  // Division drops the remainder: 44 hits in steps of 3 give 14 rows.
  EXPECT_EQ(bar_height(2, scale), 0);
  EXPECT_EQ(bar_height(3, scale), 1);
  EXPECT_EQ(bar_height(44, scale), 14);
  EXPECT_EQ(bar_height(45, scale), 15);
  EXPECT_EQ(scale_label(1, scale), 45);
  EXPECT_EQ(scale_label(15, scale), 3);
}

TEST(TrendScale, TheAverageLineRowIsRoundedHalvesAway) {
  const TrendScale scale{.top = 15, .step = 1};
  EXPECT_EQ(average_line_row(0.0f, scale), 20);
  EXPECT_EQ(average_line_row(2.5f, scale), 18);  // 17.5
  EXPECT_EQ(average_line_row(2.6f, scale), 17);
  EXPECT_EQ(average_line_row(15.0f, scale), 5);
  EXPECT_EQ(average_line_row(601.43f, {.top = 660, .step = 44}), 6);  // 6.33
}

}  // namespace
}  // namespace quorvix

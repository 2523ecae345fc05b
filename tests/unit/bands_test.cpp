/*
 * Picks a band around an average from the number of analysed drawings, classes a value against a
 * band, and puts drawings in date order. The band tables keep the average at 10, so an expected
 * bound divided by 10 is the factor applied. The ordering tests use drawings that differ only in
 * date and first number.
 */
#include "common/game/bands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game/drawing_order.h"

namespace quorvix {
namespace {

struct BandCase {
  int drawings;
  float lower;  // for an average of 10 hits
  float upper;
};

TEST(Bands, SpotTrendBandNarrowsWithTheAnalysedDrawings) {
  // Counts stand on both sides of a step: 25 drawings give 9 to 11, 26 give 8 to 12. The band
  // widens there once before it narrows, and from 501 drawings on it stays at 9.75 to 10.25.
  const std::vector<BandCase> cases{{10, 9, 11},        {25, 9, 11},         {26, 8, 12},
                                    {50, 8, 12},        {51, 8.5f, 11.5f},   {100, 8.5f, 11.5f},
                                    {101, 9, 11},       {250, 9, 11},        {251, 9.5f, 10.5f},
                                    {500, 9.5f, 10.5f}, {501, 9.75f, 10.25f}, {1000, 9.75f, 10.25f},
                                    {1001, 9.75f, 10.25f}, {4210, 9.75f, 10.25f}};
  for (const BandCase& c : cases) {
    const Band band = spot_trend_band(10.0f, c.drawings);
    EXPECT_FLOAT_EQ(band.lower, c.lower) << c.drawings;
    EXPECT_FLOAT_EQ(band.upper, c.upper) << c.drawings;
  }
}

TEST(Bands, StatisticsBandUsesFactorsFromTheFirstDrawing) {
  // Ten drawings already give 8 to 12 here, where the spot trend band gives 9 to 11.
  const std::vector<BandCase> cases{{10, 8, 12},          {50, 8, 12},
                                    {51, 8.5f, 11.5f},    {250, 9, 11},
                                    {500, 9.5f, 10.5f},   {1000, 9.75f, 10.25f},
                                    {1001, 9.75f, 10.25f}, {5031, 9.75f, 10.25f}};
  for (const BandCase& c : cases) {
    const Band band = statistics_band(10.0f, c.drawings);
    EXPECT_FLOAT_EQ(band.lower, c.lower) << c.drawings;
    EXPECT_FLOAT_EQ(band.upper, c.upper) << c.drawings;
  }
}

TEST(Bands, ABoundItselfIsAverage) {
  const Band band{8, 12};
  EXPECT_EQ(classify(7.99f, band), NumberStatus::Due);
  EXPECT_EQ(classify(8, band), NumberStatus::Average);
  EXPECT_EQ(classify(12, band), NumberStatus::Average);
  EXPECT_EQ(classify(12.01f, band), NumberStatus::Hot);
  // Nothing counted lies below a lower bound of 0, so no hits at all is still average.
  EXPECT_EQ(classify(0, {0, 1}), NumberStatus::Average);
}

// The first main number serves as a tag that tells drawings of one date apart after sorting.
Drawing dated(const char* date, int first) { return Drawing{date, {first, 2, 3, 4, 5, 6}, 0, 0}; }

TEST(DrawingOrder, SortsAcrossTheCenturyAndKeepsEqualDatesInOrder) {
  // Year 50 is 1950 and year 49 is 2049, so 061150 must come first and 123149 last.
  std::vector<Drawing> drawings{dated("010203", 1), dated("071598", 1), dated("010203", 2),
                                dated("061150", 1), dated("071598", 2), dated("123149", 1)};
  sort_by_date(drawings);
  std::vector<std::string> order;
  for (const Drawing& d : drawings) order.push_back(d.date + ":" + std::to_string(d.main[0]));
  EXPECT_EQ(order, (std::vector<std::string>{"061150:1", "071598:1", "071598:2", "010203:1",
                                             "010203:2", "123149:1"}));
  EXPECT_TRUE(drawn_before(dated("123199", 1), dated("010100", 1)));
  EXPECT_FALSE(drawn_before(dated("010100", 1), dated("010100", 2)));
}

}  // namespace
}  // namespace quorvix

#include "common/game/calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorvix {
namespace {

TEST(CenturyWindow, PutsTwoDigitYearsBetween1950And2049) {
  EXPECT_EQ(full_year(0), 2000);
  EXPECT_EQ(full_year(24), 2024);
  EXPECT_EQ(full_year(49), 2049);
  EXPECT_EQ(full_year(50), 1950);
  EXPECT_EQ(full_year(82), 1982);
  EXPECT_EQ(full_year(99), 1999);
}

// Whether six digits are a calendar date, and whether a database may hold
// them: any day 01 to 31 of a month 01 to 12 (the suite's old home took day
// 31 in every month and 29 February in every year).
struct DateCase {
  const char* text;
  bool calendar;
  bool stored;
};

class Dates : public ::testing::TestWithParam<DateCase> {};

TEST_P(Dates, AreCalendarDatesWhenTheMonthHasTheDayAndStoredDatesUpTo31) {
  EXPECT_EQ(is_calendar_date(GetParam().text), GetParam().calendar) << GetParam().text;
  EXPECT_EQ(is_stored_date(GetParam().text), GetParam().stored) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Dates,
    ::testing::Values(DateCase{"010589", true, true}, DateCase{"123199", true, true},
                      DateCase{"013182", true, true}, DateCase{"043082", true, true},
                      DateCase{"043182", false, true},  // April has 30 days
                      DateCase{"023189", false, true}, DateCase{"022889", true, true},
                      DateCase{"022988", true, true},  // 1988 is a leap year
                      DateCase{"022989", false, true},
                      DateCase{"022900", true, true},   // 2000 is one
                      DateCase{"022950", false, true},  // 1950 is not
                      DateCase{"022901", false, true}, DateCase{"013289", false, false},
                      DateCase{"000189", false, false}, DateCase{"130189", false, false},
                      DateCase{"010089", false, false}, DateCase{"01058", false, false},
                      DateCase{"0105890", false, false}, DateCase{"01a589", false, false},
                      DateCase{"", false, false}));

TEST(StoredDates, KeepTheirPartsAsTheyStand) {
  EXPECT_EQ(stored_date("023189"), (CalendarDate{1989, 2, 31}));
  EXPECT_EQ(stored_date("022901"), (CalendarDate{2001, 2, 29}));
  EXPECT_EQ(stored_date("062703"), parse_mmddyy("062703"));
  EXPECT_EQ(stored_date("133189"), std::nullopt);
}

TEST(CalendarDates, RoundTripThroughTheirParts) {
  const auto date = parse_mmddyy("062703");
  ASSERT_TRUE(date.has_value());
  EXPECT_EQ(*date, (CalendarDate{2003, 6, 27}));
  EXPECT_EQ(mmddyy_text(*date), "062703");
  EXPECT_EQ(mmddyy_text({1950, 1, 2}), "010250");
}

TEST(DateOrder, PutsAHistoryAcrossTheCenturyInTimeOrder) {
  std::vector<std::string> dates{"010203", "123199", "061150", "071598", "010100", "123149"};
  std::stable_sort(dates.begin(), dates.end(), [](const std::string& a, const std::string& b) {
    return date_order_key(a) < date_order_key(b);
  });
  EXPECT_EQ(dates, (std::vector<std::string>{"061150", "071598", "123199", "010100", "010203",
                                             "123149"}));
  EXPECT_EQ(date_order_key("010589"), 19890105);
  // A stored date the month lacks is ordered by its digits.
  EXPECT_LT(date_order_key("022889"), date_order_key("023189"));
  EXPECT_LT(date_order_key("023189"), date_order_key("030189"));
}

}  // namespace
}  // namespace quorvix

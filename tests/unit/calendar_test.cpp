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

struct DateCase {
  const char* text;
  bool calendar;
};

class CalendarDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(CalendarDates, AreTheDaysTheMonthHas) {
  EXPECT_EQ(is_calendar_date(GetParam().text), GetParam().calendar) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalendarDates,
    ::testing::Values(DateCase{"010589", true}, DateCase{"123199", true},
                      DateCase{"013182", true}, DateCase{"043082", true},
                      DateCase{"043182", false},  // April has 30 days
                      DateCase{"023189", false}, DateCase{"022889", true},
                      DateCase{"022988", true},   // 1988 is a leap year
                      DateCase{"022989", false}, DateCase{"022900", true},  // 2000 is one
                      DateCase{"022950", false},  // 1950 is not
                      DateCase{"000189", false}, DateCase{"130189", false},
                      DateCase{"010089", false}, DateCase{"01058", false},
                      DateCase{"0105890", false}, DateCase{"01a589", false},
                      DateCase{"", false}));

struct StoredDateCase {
  const char* text;
  bool stored;
};

class StoredDates : public ::testing::TestWithParam<StoredDateCase> {};

// What a database may hold: any day 01 to 31 of a month 01 to 12.
TEST_P(StoredDates, HaveAMonthAndADayOfAtMost31) {
  EXPECT_EQ(is_stored_date(GetParam().text), GetParam().stored) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoredDates,
    ::testing::Values(StoredDateCase{"010589", true}, StoredDateCase{"023189", true},
                      StoredDateCase{"043190", true}, StoredDateCase{"022901", true},
                      StoredDateCase{"123199", true}, StoredDateCase{"013289", false},
                      StoredDateCase{"010089", false}, StoredDateCase{"003189", false},
                      StoredDateCase{"133189", false}, StoredDateCase{"02318", false},
                      StoredDateCase{"0231890", false}, StoredDateCase{"02-189", false}));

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

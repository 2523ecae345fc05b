// Drawing dates. A drawing's date is stored as six digits MMDDYY; the two-digit
// year is read through one fixed century window, so that a history crossing
// the year 2000 stays in time order: 00-49 are 2000-2049, 50-99 are 1950-1999.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvix {

inline constexpr int kFirstWindowYear = 1950;
inline constexpr int kLastWindowYear = 2049;

// The full year of a two-digit year 0-99 through the century window.
int full_year(int two_digit_year);
bool is_leap_year(int year);
// 28 to 31; 0 for a month outside 1-12.
int days_in_month(int month, int year);

struct CalendarDate {
  int year = kFirstWindowYear;  // full year, 1950-2049
  int month = 1;
  int day = 1;
  friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

// The date six digits MMDDYY stand for, when they are a real calendar date
// (31 April and 29 February of a year that is not a leap year are not).
std::optional<CalendarDate> parse_mmddyy(std::string_view date);
bool is_calendar_date(std::string_view date);
// The parts six digits MMDDYY stand for as they stand, the year through the
// century window, whether or not the month has the day: month 01-12, day
// 01-31, any year. The rule for a date a database holds: the suite's older
// versions took day 31 in every month and 29 February in every year, and a
// database written by them is read and kept as it is. What is typed or
// imported from now on must be a calendar date.
std::optional<CalendarDate> stored_date(std::string_view date);
bool is_stored_date(std::string_view date);
// The six digits MMDDYY of a date of the century window.
std::string mmddyy_text(const CalendarDate& date);

// A number that orders dates in time: year * 10000 + month * 100 + day, with the
// full year of the window. For six digits that are not a calendar date the
// digits are still ordered by the same rule (the parts as they stand).
int date_order_key(std::string_view mmddyy);

}  // namespace quorvix

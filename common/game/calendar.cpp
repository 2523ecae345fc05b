/*
 * Converts between MMDDYY texts, dates and sort keys. The readers share one split into two-digit
 * parts, which refuses a wrong length or a non-digit, and one century window. They differ in what
 * they then ask of month and day: a real calendar day, plain ranges, or nothing at all for the
 * sort key.
 */
#include "common/game/calendar.h"

namespace quorvix {
namespace {

// The value of two decimal digits, or -1 when they are not both digits.
int two_digit_value(std::string_view text, std::size_t at) {
  // Reads two characters unchecked, so the caller must have tested the length first.
  const char tens = text[at];
  const char units = text[at + 1];
  if (tens < '0' || tens > '9' || units < '0' || units > '9') return -1;
  return (tens - '0') * 10 + (units - '0');
}

struct DateParts {
  int month = -1;
  int day = -1;
  int year = -1;  // two digits
};

std::optional<DateParts> six_digit_parts(std::string_view date) {
  if (date.size() != 6) return std::nullopt;
  DateParts parts{two_digit_value(date, 0), two_digit_value(date, 2), two_digit_value(date, 4)};
  if (parts.month < 0 || parts.day < 0 || parts.year < 0) return std::nullopt;
  return parts;
}

}  // namespace

int full_year(int two_digit_year) {
  // The limit works out as 49 + 1 = 50: 49 gives 2049, 50 gives 1950.
  return two_digit_year < kLastWindowYear % 100 + 1 ? 2000 + two_digit_year
                                                    : 1900 + two_digit_year;
}

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int month, int year) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
      return 31;
    case 4: case 6: case 9: case 11:
      return 30;
    case 2:
      return is_leap_year(year) ? 29 : 28;
    default:
      return 0;
  }
}

std::optional<CalendarDate> parse_mmddyy(std::string_view date) {
  const std::optional<DateParts> parts = six_digit_parts(date);
  if (!parts) return std::nullopt;
  const CalendarDate calendar{full_year(parts->year), parts->month, parts->day};
  // Also refuses a bad month: month 13 has 0 days, so any day is too large. "022900" passes, as
  // 2000 is a leap year; "022901" does not.
  if (calendar.day < 1 || calendar.day > days_in_month(calendar.month, calendar.year)) {
    return std::nullopt;
  }
  return calendar;
}

bool is_calendar_date(std::string_view date) { return parse_mmddyy(date).has_value(); }

std::optional<CalendarDate> stored_date(std::string_view date) {
  const std::optional<DateParts> parts = six_digit_parts(date);
  if (!parts || parts->month < 1 || parts->month > 12 || parts->day < 1 || parts->day > 31) {
    return std::nullopt;
  }
  return CalendarDate{full_year(parts->year), parts->month, parts->day};
}

bool is_stored_date(std::string_view date) { return stored_date(date).has_value(); }

std::string mmddyy_text(const CalendarDate& date) {
  const int parts[] = {date.month, date.day, date.year % 100};
  std::string text;
  for (int part : parts) {
    text += static_cast<char>('0' + part / 10);
    text += static_cast<char>('0' + part % 10);
  }
  return text;
}

int date_order_key(std::string_view mmddyy) {
  const std::optional<DateParts> parts = six_digit_parts(mmddyy);
  // Sorts before every six-digit text, whose keys start at 19500000.
  if (!parts) return 0;
  // "123199" gives 19991231 and "010100" gives 20000101, so the order holds across the century.
  return full_year(parts->year) * 10000 + parts->month * 100 + parts->day;
}

}  // namespace quorvix

// The dates of a history, in the forms lotteries and their fans write them:
//
//   YYYY-MM-DD, YYYY/MM/DD, YYYY.MM.DD       year first: always year, month, day
//   YYYY-MM-DDThh:mm:ss...                   the same with a time (ignored)
//   DD/MM/YYYY or MM/DD/YYYY (also with "-") year last: the order is decided
//                                            for the whole file
//   DD.MM.YYYY                               year last with dots: day first,
//                                            unless the file shows otherwise
//   DD-Mon-YYYY, DD Mon YYYY, Month D, YYYY  the month named in English
//                                            (Jan or January, any case)
//
// Month and day may have one digit or two; the year has four (a two-digit
// year is refused: which century it means would be a guess). A date written
// with its year last is never read row by row: a file in which some row can
// only be day first (13/06/1982) is day first, one in which some row can only
// be month first (06/19/1982) is month first; one with both, or one where no
// row tells (and the dates have slashes or dashes), is refused as a whole.
// --date-format gives the order of every date written in figures instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/game/calendar.h"
#include "common/history/history_format.h"

namespace quorvix {

// The way a date cell is written.
enum class DateShape : std::uint8_t {
  IsoDash,            // 1982-06-12
  IsoWithTime,        // 1982-06-12T00:00:00.000
  YearFirstSlash,     // 1982/06/12
  YearFirstDot,       // 1982.06.12
  YearLastSlash,      // 12/06/1982 or 06/12/1982
  YearLastDash,       // 12-06-1982 or 06-12-1982
  YearLastDot,        // 12.06.1982
  DayMonthNameDash,   // 12-Jun-1982
  DayMonthNameBlank,  // 12 Jun 1982
  MonthNameDayYear,   // June 12, 1982
};
inline constexpr int kDateShapes = 10;

// A date cell taken apart, its values not yet checked against the calendar.
struct DateCell {
  DateShape shape = DateShape::IsoDash;
  int year = 0;
  // Year first or a named month: the month and the day. Year last in
  // figures: the first part and the second part, as written.
  int first = 0;
  int second = 0;
};

// The cell taken apart, or the reason it is no date in any of the forms.
struct DateCellReading {
  DateCell cell;
  std::string problem;  // empty: `cell` holds the date
};
DateCellReading read_date_cell(std::string_view text);

// A date given on its own (not in a file whose rows decide the order), when
// it is a calendar date in a form that proves its order: year first
// (YYYY-MM-DD and the rest), a month named, or the year last in figures when
// only one order is a date (05/25/2024; 05/06/2024 is none). The year as
// written, which may lie outside the century window.
std::optional<CalendarDate> parse_history_date(std::string_view text);

// A history's dates as its rows give them, and the order of the dates with
// their year last once every row is in.
class HistoryDates {
 public:
  explicit HistoryDates(std::optional<DateOrder> given) : given_(given) {}

  // The date of a row, or the reason it is none. A date whose order the file
  // must decide is `pending`: `date` then holds the year, the first part as
  // its month and the second as its day, for ordered() to put right.
  struct Reading {
    CalendarDate date;
    bool pending = false;
    std::string problem;  // empty: the row has a date the suite can store
  };
  Reading read(std::string_view text, int line);

  // Whether a row left a date pending.
  bool any_pending() const { return pending_line_ != 0; }
  // The order of the pending dates, decided by the rows: throws
  // HistoryFileError when the rows disagree, or when none tells and the
  // dates are not written with dots.
  DateOrder decide();
  // A pending date in the order decided.
  static CalendarDate ordered(CalendarDate pending, DateOrder order);

  // The forms read and, for dates with their year last, why in that order:
  // "DD/MM/YYYY (day first, as line 7 shows: 13/06/1982)". Empty when no
  // row held a date.
  std::string forms_read() const;

 private:
  struct Witness {
    int line = 0;
    std::string text;
  };
  Reading read_pending(const DateCell& cell, std::string_view text, int line);
  std::string shape_text(DateShape shape, DateOrder order) const;
  std::string order_reason() const;

  std::optional<DateOrder> given_;
  std::optional<DateOrder> decided_;
  bool shapes_seen_[kDateShapes] = {};
  Witness day_first_;     // the first row that can only be day first
  Witness month_first_;   // the first row that can only be month first
  int pending_line_ = 0;  // the first row left pending
  std::string pending_text_;
  CalendarDate pending_date_;
  bool only_dots_ = true;  // every pending date is written with dots
};

}  // namespace quorvix

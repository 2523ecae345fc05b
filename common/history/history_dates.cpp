/*
 * Turns date cells into calendar dates in two stages. read_date_cell() scans a cell into its shape
 * and three numbers without asking whether they make a real date; HistoryDates::read() then checks
 * them, or leaves the row pending when the year stands last in figures and no order was given.
 * Pending rows leave their evidence in the object, so decide() must wait until every row is read,
 * and the caller then puts each pending date through ordered(). forms_read() reports the shapes
 * seen and the order, so it belongs after decide(). parse_history_date() uses the first stage
 * alone and judges a single date by itself.
 */
#include "common/history/history_dates.h"

#include <array>
#include <utility>

#include "common/history/history_csv.h"
#include "common/history/history_problems.h"

namespace quorvix {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Reads the text cell by cell: digits, letters, single characters.
class DateScanner {
 public:
  // The scanner holds a view and a position, so the text must outlive it and the pieces it
  // returns, and a copy of it can look ahead without moving the original.
  explicit DateScanner(std::string_view text) : text_(text) {}
  bool at_end() const { return at_ == text_.size(); }
  std::string_view rest() const { return text_.substr(at_); }
  std::string_view digits() { return run(is_digit); }
  std::string_view letters() { return run(is_letter); }
  bool take(char c) {
    if (at_end() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  // One blank or more.
  bool blanks() {
    const std::size_t start = at_;
    while (take(' ')) {
    }
    return at_ > start;
  }
  bool next_is_letter() const { return !at_end() && is_letter(text_[at_]); }
  bool next_is_digit() const { return !at_end() && is_digit(text_[at_]); }
  // The end gives '\0', which equals none of the separators, so a cell that stops after its first
  // figures ends up as no_form().
  char next() const { return at_end() ? '\0' : text_[at_]; }
  // Does not check for the end: call it only when next() has shown a character, or at_ passes the
  // size and at_end() no longer holds.
  void skip() { ++at_; }

 private:
  // Takes the longest run from the current position. It may be empty, and then the position stays,
  // so callers test for empty pieces themselves.
  std::string_view run(bool (*is_part)(char)) {
    const std::size_t start = at_;
    while (!at_end() && is_part(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

// Has no overflow check: the callers test the length first and pass four digits at most.
int value_of(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

constexpr std::array<std::string_view, 12> kMonthNames{
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};

// 1 to 12 for an English month name or its abbreviation of three letters
// ("sept" too), in any case; 0 for any other word.
int month_of_name(std::string_view word) {
  // Lowercases ASCII letters only, then compares whole words: "JUN" and "June" give 6, "Sept"
  // gives 9 through the special case at index 8, and "June1" or "Janu" would give 0.
  std::string name;
  for (char c : word) name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
    const std::string_view full = kMonthNames[i];
    if (name == full || name == full.substr(0, 3) || (i == 8 && name == "sept")) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

// A time after an ISO date: "T" or a blank, then hours and minutes and what
// may follow them (seconds, a fraction, a zone).
bool is_time(std::string_view rest) {
  // The shortest time accepted is like "T1:0". Since the time is ignored, only its first digit, a
  // colon and its set of characters are checked, not the ranges of hours or minutes.
  if (rest.size() < 4 || (rest.front() != 'T' && rest.front() != ' ')) return false;
  rest.remove_prefix(1);
  if (!is_digit(rest.front()) || rest.find(':') == std::string_view::npos) return false;
  return rest.find_first_not_of("0123456789:.+-Z") == std::string_view::npos;
}

DateCellReading no_form(std::string_view text) {
  return {{},
          "the date " + shown_cell(text) +
              " is in none of the forms the import reads (zynmenu --help lists them)"};
}

DateCellReading two_digit_year(std::string_view text) {
  return {{},
          "the date " + shown_cell(text) +
              " has a two-digit year; write the year in full (which century is meant "
              "cannot be told)"};
}

DateCellReading no_month(std::string_view text, std::string_view word) {
  return {{},
          "the date " + shown_cell(text) + " names no month: " + shown_cell(word) +
              " is no English month name or abbreviation"};
}

// The year of a date: four digits, or the reason there are not.
std::optional<DateCellReading> year_problem(std::string_view text, std::string_view year) {
  // Two digits get a message of their own, as the user can mend that by writing the year in full;
  // other lengths are simply no form.
  if (year.size() == 4) return std::nullopt;
  if (year.size() == 2) return two_digit_year(text);
  return no_form(text);
}

// "12-Jun-1982" and "12 Jun 1982", the day read already.
DateCellReading day_month_name_year(std::string_view text, DateScanner& scan, std::string_view day,
                                    char separator) {
  // The scanner already stands on the first letter of the month. The second separator must match
  // the first, so "12-Jun 1982" is no form, while a blank may be a run of blanks.
  const std::string_view word = scan.letters();
  const bool separated = separator == ' ' ? scan.blanks() : scan.take(separator);
  const std::string_view year = scan.digits();
  // The form is judged before the year and the year before the month, so "12-Foo-82" is reported
  // for its two-digit year, not for its month.
  if (!separated || day.size() > 2 || year.empty() || !scan.at_end()) return no_form(text);
  if (auto problem = year_problem(text, year)) return *problem;
  const int month = month_of_name(word);
  if (month == 0) return no_month(text, word);
  const DateShape shape =
      separator == ' ' ? DateShape::DayMonthNameBlank : DateShape::DayMonthNameDash;
  return {{shape, value_of(year), month, value_of(day)}, ""};
}

// "June 12, 1982" (the comma may be left out).
DateCellReading month_name_day_year(std::string_view text, DateScanner& scan) {
  const std::string_view word = scan.letters();
  if (!scan.blanks()) return no_form(text);
  const std::string_view day = scan.digits();
  const bool comma = scan.take(',');
  const bool blank = scan.blanks();
  const std::string_view year = scan.digits();
  // A comma, a blank or both must part day and year: "June 12,1982" and "June 12 1982" pass.
  // Without either, "June 121982" is read as a day of six digits and fails the length test.
  if (day.empty() || day.size() > 2 || !(comma || blank) || year.empty() || !scan.at_end()) {
    return no_form(text);
  }
  if (auto problem = year_problem(text, year)) return *problem;
  const int month = month_of_name(word);
  if (month == 0) return no_month(text, word);
  return {{DateShape::MonthNameDayYear, value_of(year), month, value_of(day)}, ""};
}

DateShape year_first_shape(char separator, bool with_time) {
  if (separator == '/') return DateShape::YearFirstSlash;
  if (separator == '.') return DateShape::YearFirstDot;
  return with_time ? DateShape::IsoWithTime : DateShape::IsoDash;
}

DateShape year_last_shape(char separator) {
  if (separator == '/') return DateShape::YearLastSlash;
  if (separator == '.') return DateShape::YearLastDot;
  return DateShape::YearLastDash;
}

// Three runs of figures: 1982-06-12, 12/06/1982, 12.06.1982.
DateCellReading in_figures(std::string_view text, DateScanner& scan, std::string_view part1) {
  // The caller has made sure that a separator stands here. It must come back before the third
  // part, so "12/06-1982" is no form.
  const char separator = scan.next();
  scan.skip();
  const std::string_view part2 = scan.digits();
  if (part2.empty() || !scan.take(separator)) return no_form(text);
  const std::string_view part3 = scan.digits();
  if (part3.empty()) return no_form(text);
  // Only a dashed date with its year first may have a time after it; for the others, whatever
  // follows the third part makes the cell no form.
  const bool with_time = separator == '-' && part1.size() == 4 && is_time(scan.rest());
  if (!scan.at_end() && !with_time) return no_form(text);
  if (part1.size() == 4 && part2.size() <= 2 && part3.size() <= 2) {
    return {
        {year_first_shape(separator, with_time), value_of(part1), value_of(part2), value_of(part3)},
        ""};
  }
  if (part3.size() == 4 && part1.size() <= 2 && part2.size() <= 2) {
    // The parts keep their written order, as nothing here tells day from month: "13/06/1982" gives
    // first 13 and second 6.
    return {{year_last_shape(separator), value_of(part3), value_of(part1), value_of(part2)}, ""};
  }
  // Reached when no part has four digits in a place a year may take, as in "12/06/82" or
  // "82-06-12".
  if (part1.size() <= 2 && part2.size() <= 2 && part3.size() <= 2) return two_digit_year(text);
  return no_form(text);
}

bool is_year_last_in_figures(DateShape shape) {
  return shape == DateShape::YearLastSlash || shape == DateShape::YearLastDash ||
         shape == DateShape::YearLastDot;
}

bool is_year_first(DateShape shape) {
  return shape == DateShape::IsoDash || shape == DateShape::IsoWithTime ||
         shape == DateShape::YearFirstSlash || shape == DateShape::YearFirstDot;
}

bool is_calendar(const CalendarDate& date) {
  // The month is checked first, so days_in_month() is asked only about months 1 to 12.
  return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= days_in_month(date.month, date.year);
}

// An order in words and as --date-format names it, by DateOrder.
struct OrderNames {
  std::string_view words;
  std::string_view option;
};
// Indexed by the value of DateOrder, so the entries must stay in the order of its enumerators.
constexpr OrderNames kOrderNames[] = {
    {"day, month, year", "DMY"}, {"month, day, year", "MDY"}, {"year, month, day", "YMD"}};

std::string_view order_words(DateOrder order) {
  return kOrderNames[static_cast<int>(order)].words;
}

std::string_view order_option(DateOrder order) {
  return kOrderNames[static_cast<int>(order)].option;
}

bool in_the_window(int year) { return year >= kFirstWindowYear && year <= kLastWindowYear; }

std::string not_in_the_calendar(std::string_view text) {
  return "the date " + std::string(text) + " is not a calendar date";
}

std::string outside_the_window(std::string_view text) {
  return "the date " + std::string(text) + " lies outside " + std::to_string(kFirstWindowYear) +
         " to " + std::to_string(kLastWindowYear) + ", the years the suite can store";
}

HistoryDates::Reading refused(std::string problem) { return {{}, false, std::move(problem)}; }

constexpr std::string_view kBothOrders = "--date-format DMY or --date-format MDY";

}  // namespace

DateCellReading read_date_cell(std::string_view text) {
  if (text.empty()) return {{}, "the date is empty"};
  DateScanner scan(text);
  if (scan.next_is_letter()) return month_name_day_year(text, scan);
  const std::string_view part1 = scan.digits();
  if (part1.empty()) return no_form(text);
  const char separator = scan.next();
  // Looks past the separator with a copy. If a letter follows, the copy goes on to read the named
  // month; if not, `scan` still stands on the separator, where in_figures() expects it.
  if (separator == ' ' || (separator == '-' && !scan.at_end())) {
    // 12 Jun 1982, 12-Jun-1982 (a dash and figures is a date in figures).
    DateScanner after = scan;
    after.skip();
    if (separator == ' ') after.blanks();
    if (after.next_is_letter()) return day_month_name_year(text, after, part1, separator);
  }
  if (separator != '-' && separator != '/' && separator != '.') return no_form(text);
  return in_figures(text, scan, part1);
}

std::optional<CalendarDate> parse_history_date(std::string_view text) {
  const DateCellReading reading = read_date_cell(text);
  if (!reading.problem.empty()) return std::nullopt;
  const CalendarDate date{reading.cell.year, reading.cell.first, reading.cell.second};
  // With the year first or the month named, first and second are already month and day, so the
  // calendar check alone decides.
  if (!is_year_last_in_figures(reading.cell.shape)) {
    return is_calendar(date) ? std::optional(date) : std::nullopt;
  }
  const CalendarDate day_first = HistoryDates::ordered(date, DateOrder::DayMonthYear);
  const bool is_day_first = is_calendar(day_first);
  // For 05/25/2024, day first would need a month 25 and fails while month first holds, so the
  // answer is 25 May. For 05/06/2024 both hold, and for 31/31/2024 neither does: no date.
  if (is_day_first == is_calendar(date)) return std::nullopt;  // neither order, or both
  return is_day_first ? day_first : date;
}

HistoryDates::Reading HistoryDates::read(std::string_view text, int line) {
  const DateCellReading reading = read_date_cell(text);
  if (!reading.problem.empty()) return refused(reading.problem);
  const DateCell& cell = reading.cell;
  const bool year_last = is_year_last_in_figures(cell.shape);
  CalendarDate date{cell.year, cell.first, cell.second};
  // Without a given order, this row alone cannot settle the date, so the checks below are left to
  // read_pending().
  if (year_last && !given_) return read_pending(cell, text, line);
  // A date with its month named is in neither group, so a given order neither turns it round nor
  // refuses it.
  if (given_ && (year_last || is_year_first(cell.shape))) {
    // DMY and MDY fit only dates with the year last, YMD only those with it first. Under DMY,
    // "1982-06-12" is refused rather than read in another order.
    const bool fits =
        year_last ? *given_ != DateOrder::YearMonthDay : *given_ == DateOrder::YearMonthDay;
    if (!fits) {
      return refused("the date " + std::string(text) + " is year " +
                     (year_last ? "last" : "first") + ", not " +
                     std::string(order_words(*given_)) + " as --date-format " +
                     std::string(order_option(*given_)) + " says");
    }
    if (year_last) date = ordered(date, *given_);
  }
  if (!is_calendar(date)) return refused(not_in_the_calendar(text));
  if (!in_the_window(date.year)) return refused(outside_the_window(text));
  // Marked only once the date has passed every check, so refused rows do not show up in
  // forms_read().
  shapes_seen_[static_cast<int>(cell.shape)] = true;
  return {date, false, ""};
}

HistoryDates::Reading HistoryDates::read_pending(const DateCell& cell, std::string_view text,
                                                 int line) {
  const CalendarDate pending{cell.year, cell.first, cell.second};
  const bool day_first = is_calendar(ordered(pending, DateOrder::DayMonthYear));
  const bool month_first = is_calendar(ordered(pending, DateOrder::MonthDayYear));
  // A date that is wrong in both orders, such as 31/31/1982, can be refused at once, and so can
  // its year, which does not depend on the order.
  if (!day_first && !month_first) return refused(not_in_the_calendar(text));
  if (!in_the_window(cell.year)) return refused(outside_the_window(text));
  if (day_first != month_first) {
    Witness& witness = day_first ? day_first_ : month_first_;
    if (witness.line == 0) witness = {line, std::string(text)};
  }
  // The first pending row is kept whatever it proves, for decide() to quote when no row settles
  // the order.
  if (pending_line_ == 0) {
    pending_line_ = line;
    pending_text_ = text;
    pending_date_ = pending;
  }
  shapes_seen_[static_cast<int>(cell.shape)] = true;
  // A single pending date with slashes or dashes clears this for good, and with it the day-first
  // default for dots.
  only_dots_ = only_dots_ && cell.shape == DateShape::YearLastDot;
  return {pending, true, ""};
}

DateOrder HistoryDates::decide() {
  // Past this check the rows prove one order at most. As each pending date is valid in at least
  // one order, and those valid in only one are witnesses, all of them are calendar dates in the
  // order chosen below, by proof or by default.
  if (day_first_.line != 0 && month_first_.line != 0) {
    // The error is placed at the later row, where the contradiction first shows, and quotes the
    // earlier one too.
    const bool day_later = day_first_.line > month_first_.line;
    const Witness& later = day_later ? day_first_ : month_first_;
    const Witness& earlier = day_later ? month_first_ : day_first_;
    // Compares addresses: `later` and `earlier` refer to the members themselves, so a copied
    // Witness would always be called month first.
    const auto order_of = [&](const Witness& w) {
      return &w == &day_first_ ? " (day first)" : " (month first)";
    };
    throw HistoryFileError(
        {later.line, "the rows disagree on the order of the dates: line " +
                         std::to_string(earlier.line) + " has " + earlier.text + order_of(earlier) +
                         " and line " + std::to_string(later.line) + " has " + later.text +
                         order_of(later) + "; correct the file, or give the order with " +
                         std::string(kBothOrders)});
  }
  if (day_first_.line != 0) {
    decided_ = DateOrder::DayMonthYear;
  } else if (month_first_.line != 0 || !only_dots_) {
    // No witness for either order, and some date has slashes or dashes: the message shows the
    // first pending date read both ways.
    if (month_first_.line == 0) {
      throw HistoryFileError(
          {pending_line_,
           "the date " + pending_text_ + " may be day first (" +
               iso_date(ordered(pending_date_, DateOrder::DayMonthYear)) + ") or month first (" +
               iso_date(ordered(pending_date_, DateOrder::MonthDayYear)) +
               "), and no row of the file tells which (none has a day above 12); give the "
               "order with " +
               std::string(kBothOrders)});
    }
    decided_ = DateOrder::MonthDayYear;
  } else {
    decided_ = DateOrder::DayMonthYear;  // dots, as the countries that write them do
  }
  return *decided_;
}

CalendarDate HistoryDates::ordered(CalendarDate pending, DateOrder order) {
  // Swaps the two parts: 13/06/1982, pending as month 13 and day 6, becomes month 6 and day 13.
  // Any other order leaves the date as it is, since pending dates are held month first. Apply it
  // once only, as a second swap would undo the first.
  if (order == DateOrder::DayMonthYear) return {pending.year, pending.day, pending.month};
  return pending;
}

std::string HistoryDates::shape_text(DateShape shape, DateOrder order) const {
  // The order changes only the text of the three shapes with the year last.
  const bool day_first = order == DateOrder::DayMonthYear;
  switch (shape) {
    case DateShape::IsoDash:
      return "YYYY-MM-DD";
    case DateShape::IsoWithTime:
      return "YYYY-MM-DD with a time";
    case DateShape::YearFirstSlash:
      return "YYYY/MM/DD";
    case DateShape::YearFirstDot:
      return "YYYY.MM.DD";
    case DateShape::YearLastSlash:
      return day_first ? "DD/MM/YYYY" : "MM/DD/YYYY";
    case DateShape::YearLastDash:
      return day_first ? "DD-MM-YYYY" : "MM-DD-YYYY";
    case DateShape::YearLastDot:
      return day_first ? "DD.MM.YYYY" : "MM.DD.YYYY";
    case DateShape::DayMonthNameDash:
      return "DD-Mon-YYYY";
    case DateShape::DayMonthNameBlank:
      return "DD Mon YYYY";
    case DateShape::MonthNameDayYear:
      // Leaves the switch for the return below it, which a shape added without a case would reach
      // as well.
      break;
  }
  return "Month D, YYYY";
}

std::string HistoryDates::order_reason() const {
  // A given order comes first, since read() then leaves no row pending and there are no witnesses
  // to quote.
  if (given_) return " (--date-format " + std::string(order_option(*given_)) + ")";
  if (!decided_) return "";
  const bool day_first = *decided_ == DateOrder::DayMonthYear;
  const Witness& witness = day_first ? day_first_ : month_first_;
  const std::string first = day_first ? "day first" : "month first";
  // decide() settles on an order without a witness only for day first, when every pending date has
  // dots.
  if (witness.line == 0) return " (" + first + ", as dates with dots are written)";
  return " (" + first + ", as line " + std::to_string(witness.line) + " shows: " + witness.text +
         ")";
}

std::string HistoryDates::forms_read() const {
  // The fallback serves files with no year-last dates, whose text does not depend on it. Called
  // before decide(), it would show pending dates as month first with no reason.
  const DateOrder order = given_ ? *given_ : decided_.value_or(DateOrder::MonthDayYear);
  std::string forms;
  int count = 0;
  bool year_last = false;
  // Goes by the order of the enum, not of the rows, so kDateShapes must equal the number of
  // shapes. ISO dates and slashes together give "YYYY-MM-DD and DD/MM/YYYY", with the reason for
  // the order after the last form.
  for (int i = 0; i < kDateShapes; ++i) {
    if (!shapes_seen_[i]) continue;
    const auto shape = static_cast<DateShape>(i);
    year_last = year_last || is_year_last_in_figures(shape);
    forms += (count++ == 0 ? "" : " and ") + shape_text(shape, order);
  }
  return year_last ? forms + order_reason() : forms;
}

}  // namespace quorvix

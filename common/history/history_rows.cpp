#include "common/history/history_rows.h"

#include <charconv>

#include "common/files/lineform.h"

namespace quorvix {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The value of 1 to `most` digits, the whole of `text`.
std::optional<int> digits_value(std::string_view text, std::size_t most) {
  if (text.empty() || text.size() > most) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!is_digit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The year, month and day of a date cell of either form, whatever their
// values: YYYY-MM-DD or MM/DD/YYYY, month and day of one or two digits.
struct DateFields {
  int year = 0;
  int month = 0;
  int day = 0;
};

std::optional<DateFields> date_fields(std::string_view cell) {
  for (const char separator : {'-', '/'}) {
    const std::size_t first = cell.find(separator);
    if (first == std::string_view::npos) continue;
    const std::size_t second = cell.find(separator, first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::string_view parts[] = {
        cell.substr(0, first), cell.substr(first + 1, second - first - 1), cell.substr(second + 1)};
    // ISO: year, month, day; the other: month, day, year.
    const bool iso = separator == '-';
    const std::string_view year = parts[iso ? 0 : 2];
    const std::optional<int> month = digits_value(parts[iso ? 1 : 0], 2);
    const std::optional<int> day = digits_value(parts[iso ? 2 : 1], 2);
    const std::optional<int> year_value = digits_value(year, 4);
    if (year.size() != 4 || !year_value || !month || !day) return std::nullopt;
    return DateFields{*year_value, *month, *day};
  }
  return std::nullopt;
}

// A number cell: its value, or the reason it is none of the game's.
struct NumberCell {
  int value = 0;
  std::string problem;
};

NumberCell read_number_cell(std::string_view column, std::string_view cell, int lowest,
                            int highest) {
  NumberCell result;
  int value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  const bool digits = cell.find_first_not_of("0123456789") == std::string_view::npos;
  if (!digits || end != cell.data() + cell.size()) {
    result.problem = std::string(column) + " is " + shown_field(cell) + ", not a whole number";
  } else if (error == std::errc::result_out_of_range || value < lowest || value > highest) {
    result.problem = std::string(column) + " is " + std::string(cell) + ", outside " +
                     std::to_string(lowest) + " to " + std::to_string(highest);
  }
  result.value = value;
  return result;
}

std::string date_problem(std::string_view cell) {
  if (cell.empty()) return "the date is empty";
  if (!date_fields(cell)) {
    return "the date " + shown_field(cell) + " is not in the form YYYY-MM-DD or MM/DD/YYYY";
  }
  const std::optional<CalendarDate> date = parse_history_date(cell);
  if (!date) return "the date " + std::string(cell) + " is not a calendar date";
  return "the date " + std::string(cell) + " lies outside " + std::to_string(kFirstWindowYear) +
         " to " + std::to_string(kLastWindowYear) + ", the years the suite can store";
}

constexpr const char* kMainColumns[] = {"n1", "n2", "n3", "n4", "n5", "n6"};

// The problem of a bonus cell of the row, or "". `has` tells whether the game
// has this bonus number; `value` gets it (0 for none).
std::string check_bonus(std::string_view column, std::string_view cell, bool has,
                        const HistoryGame& game, const Drawing& drawing, int& value) {
  value = 0;
  if (cell.empty()) return "";
  const NumberCell number = read_number_cell(column, cell, 0, game.highest);
  if (!number.problem.empty()) return number.problem;
  if (number.value == 0) return "";
  if (!has) {
    return std::string(column) + " is " + std::to_string(number.value) +
           (column == "bonus" ? ", but the game draws no bonus number"
                              : ", but the game draws no second bonus number");
  }
  for (int main : drawing.main) {
    if (main == number.value) {
      return std::string(column) + " is " + std::to_string(number.value) +
             ", one of the six main numbers";
    }
  }
  value = number.value;
  return "";
}

}  // namespace

HistoryGame history_game(const GameSetup& setup) {
  return {.highest = setup.highest, .bonus = game_bonus_positions(setup)};
}

int bonus_count(const HistoryGame& game) {
  return (game.bonus.first ? 1 : 0) + (game.bonus.second ? 1 : 0);
}

BonusPositions bonus_positions_of_count(int count) {
  return {.first = count >= 1, .second = count >= 2};
}

std::optional<CalendarDate> parse_history_date(std::string_view cell) {
  const std::optional<DateFields> fields = date_fields(cell);
  if (!fields || fields->day < 1 || fields->day > days_in_month(fields->month, fields->year)) {
    return std::nullopt;
  }
  return CalendarDate{fields->year, fields->month, fields->day};
}

RowCheck check_history_row(const HistoryRow& row, const HistoryGame& game) {
  RowCheck check;
  const std::optional<CalendarDate> date = parse_history_date(row.date);
  if (!date || date->year < kFirstWindowYear || date->year > kLastWindowYear) {
    check.problem = date_problem(row.date);
    return check;
  }
  check.drawing.date = mmddyy_text(*date);
  for (std::size_t i = 0; i < row.main.size(); ++i) {
    const std::string_view column = kMainColumns[i];
    if (row.main[i].empty()) {
      check.problem = std::string(column) + " is empty";
      return check;
    }
    const NumberCell number = read_number_cell(column, row.main[i], 1, game.highest);
    if (!number.problem.empty()) {
      check.problem = number.problem;
      return check;
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (check.drawing.main[j] == number.value) {
        check.problem = "the number " + std::to_string(number.value) + " is both " +
                        kMainColumns[j] + " and " + std::string(column);
        return check;
      }
    }
    check.drawing.main[i] = number.value;
  }
  check.problem =
      check_bonus("bonus", row.bonus, game.bonus.first, game, check.drawing, check.drawing.bonus1);
  if (!check.problem.empty()) return check;
  check.problem = check_bonus("bonus2", row.bonus2, game.bonus.second, game, check.drawing,
                              check.drawing.bonus2);
  if (!check.problem.empty()) return check;
  if (check.drawing.bonus1 != 0 && check.drawing.bonus1 == check.drawing.bonus2) {
    check.problem = "bonus and bonus2 are both " + std::to_string(check.drawing.bonus1);
  }
  return check;
}

}  // namespace quorvix

/*
 * Turns the option texts held in ParsedArguments into checked values. Each reader looks its option
 * up by name and treats an absent one as unset, or as an empty list for the repeatable ones, so a
 * caller can tell "not given" from a given value. Text that breaks the option's rule goes to
 * refuse_value, which throws a UsageError showing it; nothing is corrected or defaulted here.
 * history_format_value gathers the four readers that describe the layout of a history file.
 */
#include "app/command_values.h"

#include <string>

#include "common/files/config.h"
#include "common/history/column_names.h"
#include "common/history/history_cells.h"
#include "common/history/history_problems.h"

namespace quorvix {
namespace {

// The whole number `text` stands for, when it is one from `lowest` to `highest`.
std::optional<int> number_in(const std::string& text, int lowest, int highest) {
  // Digits only, so a sign, a space or a decimal point is refused, and at most three of them, so
  // stoi can neither throw nor overflow. Leading zeros count towards the length: "070" is 70, but
  // "0070" is refused.
  if (text.empty() || text.size() > 3 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int value = std::stoi(text);
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

// Marked noreturn because callers such as delimiter_value end on this call without a return of
// their own.
[[noreturn]] void refuse_value(std::string_view option, const std::string& value,
                               std::string_view rule) {
  throw UsageError("--" + std::string(option) + " " + shown_cell(value) + ": " + std::string(rule));
}

std::optional<int> number_value(const ParsedArguments& arguments, std::string_view option,
                                int lowest, int highest, std::string_view rule) {
  const std::string* text = arguments.value(option);
  if (text == nullptr) return std::nullopt;
  const std::optional<int> value = number_in(*text, lowest, highest);
  if (!value) refuse_value(option, *text, rule);
  return value;
}

// Changes only a to z, whatever the locale; other bytes pass through untouched.
std::string upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::optional<char> delimiter_value(const ParsedArguments& arguments) {
  const std::string* text = arguments.value("delimiter");
  if (text == nullptr) return std::nullopt;
  if (*text == "," || *text == ";") return text->front();
  if (*text == "\t" || upper(*text) == "TAB") return kTab;
  refuse_value("delimiter", *text,
               "the cells of a history are separated by a comma (,), a semicolon (;) or a tab "
               "(tab)");
}

std::optional<DateOrder> date_order_value(const ParsedArguments& arguments) {
  const std::string* text = arguments.value("date-format");
  if (text == nullptr) return std::nullopt;
  const std::string order = upper(*text);
  if (order == "DMY") return DateOrder::DayMonthYear;
  if (order == "MDY") return DateOrder::MonthDayYear;
  if (order == "YMD") return DateOrder::YearMonthDay;
  refuse_value("date-format", *text,
               "the orders are DMY (day first), MDY (month first) and YMD (year first)");
}

std::vector<ColumnChoice> column_values(const ParsedArguments& arguments) {
  std::vector<ColumnChoice> choices;
  for (const std::string& text : arguments.all_values("column")) {
    // Splits at the first =, so a header may itself hold one: n1=A=B gives the field n1 and the
    // header A=B.
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
      refuse_value("column", text, "give FIELD=HEADER, such as --column n1=\"Erste Zahl\"");
    }
    const std::string field_text = text.substr(0, equals);
    const std::optional<HistoryField> field = field_of_option(field_text);
    if (!field) {
      refuse_value("column", text,
                   shown_cell(field_text) +
                       " is no field; the fields are date, n1 to n6, numbers, bonus and bonus2");
    }
    const std::string header = text.substr(equals + 1);
    // Tested in its comparable form, so a header of which comparable_name leaves nothing is
    // refused just like an empty one.
    if (comparable_name(header).empty()) {
      refuse_value("column", text, "give the header of the column after the =");
    }
    // Compares with the choices accepted so far, so that a field has one column and a column one
    // field. The headers are compared in comparable form but stored as typed.
    for (const ColumnChoice& earlier : choices) {
      if (earlier.field == *field) {
        refuse_value("column", text, std::string(field_name(*field)) + " is given a column twice");
      }
      if (comparable_name(earlier.header) == comparable_name(header)) {
        refuse_value("column", text,
                     "the column " + shown_cell(header) + " is given for " +
                         std::string(field_name(earlier.field)) + " already");
      }
    }
    choices.push_back({*field, header});
  }
  return choices;
}

// Unlike a column choice, a header named twice is not refused here.
std::vector<std::string> ignore_values(const ParsedArguments& arguments) {
  std::vector<std::string> ignored = arguments.all_values("ignore");
  for (const std::string& header : ignored) {
    if (comparable_name(header).empty()) {
      refuse_value("ignore", header, "give the header of the column to leave out");
    }
  }
  return ignored;
}

}  // namespace

std::optional<DriveLetter> drive_value(const ParsedArguments& arguments) {
  const std::string* text = arguments.value("drive");
  if (text == nullptr) return std::nullopt;
  const DriveLetter letter(*text);
  if (!letter.is_accepted()) refuse_value("drive", *text, "the data drive is A, B or C");
  return letter;
}

std::optional<int> highest_value(const ParsedArguments& arguments) {
  return number_value(arguments, "highest", kFewestGameNumbers, kMostGameNumbers,
                      "the highest number of a game lies from 29 to 70");
}

std::optional<int> bonus_value(const ParsedArguments& arguments) {
  return number_value(arguments, "bonus", 0, 2, "a drawing has 0, 1 or 2 bonus numbers");
}

// The initialisers run in the order written, so with several bad options the delimiter is reported
// before the date format, and that before the columns.
HistoryFormat history_format_value(const ParsedArguments& arguments) {
  return {.delimiter = delimiter_value(arguments),
          .date_order = date_order_value(arguments),
          .columns = column_values(arguments),
          .ignored = ignore_values(arguments)};
}

}  // namespace quorvix

/*
 * Turns parsed options into a checked request, in two stages. The first needs only the arguments:
 * it settles which drawings are meant, rejects options that do not belong with that choice, and
 * then converts each value. The second runs once the drive's game is known and builds a drawing
 * from the typed numbers, testing them against the game's range and its count of bonus numbers.
 * Both stages report a problem by throwing at the first one found, so a returned request or
 * drawing has passed the tests of its stage.
 */
#include "app/check_request.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/command_values.h"
#include "common/files/lineform.h"
#include "common/game/game_rules.h"
#include "common/history/history_dates.h"

namespace quorvix {
namespace {

// The flag marks options that take a value. Those are read below through value(), the plain
// switches through has().
constexpr std::array kCheckOptions{
    OptionSpec{"bet", true},  OptionSpec{"drive", true},   OptionSpec{"latest"},
    OptionSpec{"date", true}, OptionSpec{"numbers", true}, OptionSpec{"bonus", true},
    OptionSpec{"history"},    OptionSpec{"last", true},    OptionSpec{"csv"},
};

// The options that choose the drawings; at most one of them.
constexpr std::array<std::string_view, 4> kChoices{"latest", "date", "numbers", "history"};

// Being noreturn, this lets callers dereference their optional right after the check that calls
// it.
[[noreturn]] void refuse_value(std::string_view option, const std::string& value,
                               std::string_view rule) {
  throw UsageError("--" + std::string(option) + " " + shown_field(value) + ": " +
                   std::string(rule));
}

// Both queries are made so that callers need not know whether an option is a switch or carries a
// value.
bool given(const ParsedArguments& arguments, std::string_view option) {
  return arguments.has(option) || arguments.value(option) != nullptr;
}

// A whole number of one to three digits.
std::optional<int> small_number(std::string_view text) {
  // The digit test rules out signs and spaces, and the length limit keeps std::stoi within int.
  // "007" gives 7 and "0" is accepted here; the range of the game is tested later.
  if (text.empty() || text.size() > 3 ||
      text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return std::stoi(std::string(text));
}

// Whole numbers joined by commas: "3,11,12".
std::optional<std::vector<int>> number_list(std::string_view text) {
  std::vector<int> numbers;
  for (;;) {
    // For "3,11" the comma is at 1: "3" is stored, two characters are dropped, and "11" is read
    // with no comma left, which ends the loop. An empty piece fails in small_number, so "", "3,"
    // and "3,,5" are all refused.
    const std::size_t comma = text.find(',');
    const std::optional<int> number = small_number(text.substr(0, comma));
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    if (comma == std::string_view::npos) return numbers;
    text.remove_prefix(comma + 1);
  }
}

CheckAgainst chosen_drawings(const ParsedArguments& arguments) {
  std::vector<std::string_view> chosen;
  for (std::string_view choice : kChoices) {
    if (given(arguments, choice)) chosen.push_back(choice);
  }
  // The choices were collected in the order of kChoices, so the message names the first two in
  // that order, not in the order typed.
  if (chosen.size() > 1) {
    throw UsageError("--" + std::string(chosen[0]) + " and --" + std::string(chosen[1]) +
                     " both choose the drawings to check against; give one of them");
  }
  if (chosen.empty() || chosen[0] == "latest") return CheckAgainst::Latest;
  if (chosen[0] == "date") return CheckAgainst::Date;
  if (chosen[0] == "numbers") return CheckAgainst::Numbers;
  return CheckAgainst::History;
}

CalendarDate date_value(const std::string& text) {
  const std::optional<CalendarDate> date = parse_history_date(text);
  if (!date || date->year < kFirstWindowYear || date->year > kLastWindowYear) {
    refuse_value("date", text, "a date is YYYY-MM-DD, from 1950 to 2049");
  }
  return *date;
}

std::vector<int> main_numbers_value(const std::string& text) {
  const std::optional<std::vector<int>> numbers = number_list(text);
  constexpr std::string_view kRule = "six different numbers, joined by commas";
  // The optional is tested first because the size may be read only when the list was parsed.
  if (!numbers || numbers->size() != 6) refuse_value("numbers", text, kRule);
  for (auto at = numbers->begin(); at != numbers->end(); ++at) {
    // The search covers only the numbers before `at`, and returns `at` itself when none is equal.
    // In 3,11,3 the third entry finds the first and is refused. Values are compared, not text, so
    // 3 and 03 count as the same number.
    if (std::find(numbers->begin(), at, *at) != at) refuse_value("numbers", text, kRule);
  }
  return *numbers;
}

std::vector<int> bonus_value(const std::string& text) {
  const std::optional<std::vector<int>> numbers = number_list(text);
  // number_list returns at least one number when it succeeds, so only the upper limit needs
  // testing. Zeros and repeats are left to check_typed_drawing.
  if (!numbers || numbers->size() > 2) {
    refuse_value("bonus", text, "one or two bonus numbers, joined by a comma (0: none drawn)");
  }
  return *numbers;
}

int last_value(const std::string& text) {
  // Nine digits reach at most 999,999,999, which fits a 32-bit int. The result is tested first
  // below, so std::stoi never sees text that is not a number.
  const bool digits = !text.empty() && text.size() <= 9 &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits || std::stoi(text) < 1) {
    refuse_value("last", text, "the latest drawings checked are 1 or more");
  }
  return std::stoi(text);
}

std::string drive_game(const DriveLetter& drive) {
  return std::string("the game of drive ") + drive.upper();
}

}  // namespace

std::span<const OptionSpec> check_options() { return kCheckOptions; }

CheckRequest check_request(const ParsedArguments& arguments) {
  if (!arguments.operands.empty()) {
    throw UsageError("check takes no FILE ('" + arguments.operands.front() +
                     "'); name a saved bet with --bet FILE");
  }
  CheckRequest request;
  request.against = chosen_drawings(arguments);
  // The pairing rules run before any value is converted, so a misplaced --bonus is reported as
  // misplaced even if its value is malformed too.
  if (given(arguments, "bonus") && request.against != CheckAgainst::Numbers) {
    throw UsageError("--bonus goes with --numbers");
  }
  if (given(arguments, "last") && request.against != CheckAgainst::History) {
    throw UsageError("--last goes with --history");
  }
  if (const std::string* bet = arguments.value("bet")) request.bet_file = *bet;
  request.drive = drive_value(arguments);
  // At most one choice of drawings got past chosen_drawings, so a date and a list of numbers are
  // never both filled in.
  if (const std::string* date = arguments.value("date")) request.date = date_value(*date);
  if (const std::string* numbers = arguments.value("numbers")) {
    request.numbers = main_numbers_value(*numbers);
  }
  if (const std::string* bonus = arguments.value("bonus")) request.bonus = bonus_value(*bonus);
  if (const std::string* last = arguments.value("last")) request.last = last_value(*last);
  request.csv = arguments.has("csv");
  return request;
}

Drawing check_typed_drawing(const CheckRequest& request, const GameSetup& game,
                            const DriveLetter& drive) {
  // The date is not set here; the caller marks the drawing as typed, and the reports go by that
  // mark.
  Drawing drawing;
  for (std::size_t i = 0; i < drawing.main.size(); ++i) {
    // Meant for a request with --numbers, whose list holds six numbers. With a shorter list at()
    // throws instead of reading past the end.
    const int number = request.numbers.at(i);
    if (!is_game_number(game, number)) {
      throw UsageError("--numbers: " + std::to_string(number) + " is not a number of " +
                       drive_game(drive) + " (1 to " + std::to_string(game.highest) + ")");
    }
    drawing.main[i] = number;
  }
  const BonusPositions positions = bonus_positions_of_code(game.bonus_code);
  // The count is 0, 1 or 2 and doubles as the index into kDraws. Fewer bonus numbers than the game
  // draws are accepted; only a surplus is refused.
  const std::size_t drawn = (positions.first ? 1u : 0u) + (positions.second ? 1u : 0u);
  if (request.bonus.size() > drawn) {
    constexpr std::array<std::string_view, 3> kDraws{"no bonus number", "1 bonus number",
                                                     "2 bonus numbers"};
    throw UsageError("--bonus: " + drive_game(drive) + " draws " + std::string(kDraws[drawn]));
  }
  for (std::size_t i = 0; i < request.bonus.size(); ++i) {
    const int number = request.bonus[i];
    // Zero means no bonus number was drawn and passes all three tests in this loop, so "0,0" is
    // valid while "7,7" is refused at its second number.
    if (number != 0 && !is_game_number(game, number)) {
      throw UsageError("--bonus: " + std::to_string(number) + " is not a number of " +
                       drive_game(drive) + " (1 to " + std::to_string(game.highest) +
                       ", or 0 for none)");
    }
    // This compares with the finished drawing, so the loop that fills the main numbers has to run
    // first.
    if (number != 0 && std::ranges::find(drawing.main, number) != drawing.main.end()) {
      throw UsageError("--bonus: " + std::to_string(number) + " is one of the six numbers");
    }
    if (i == 1 && number != 0 && number == request.bonus[0]) {
      throw UsageError("--bonus: " + std::to_string(number) + " is given twice");
    }
  }
  // A bonus number that was not typed leaves its field as Drawing initialises it.
  if (!request.bonus.empty()) drawing.bonus1 = request.bonus[0];
  if (request.bonus.size() > 1) drawing.bonus2 = request.bonus[1];
  return drawing;
}

}  // namespace quorvix

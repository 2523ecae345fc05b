// What `zynmenu check` is asked, from its arguments: which bet, which
// drive, against which drawings, and in which form. Whatever can be checked
// without the suite directory is checked here: a bad argument is a
// UsageError that names the option and the value. Numbers typed for a
// drawing are checked against the drive's game once it is known
// (check_typed_drawing).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/option_parser.h"
#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/files/drive_letter.h"
#include "common/game/calendar.h"

namespace quorvix {

// The drawings a bet is checked against.
enum class CheckAgainst {
  Latest,   // the latest drawing of the database (the default)
  Date,     // every drawing of a date
  Numbers,  // a drawing typed on the command line
  History,  // every drawing, or the latest N of them
};

struct CheckRequest {
  std::optional<std::string> bet_file;  // --bet; the suite's checkbet.zyn when unset
  std::optional<DriveLetter> drive;
  CheckAgainst against = CheckAgainst::Latest;
  CalendarDate date{};       // Date
  std::vector<int> numbers;  // Numbers: the six main numbers as given
  std::vector<int> bonus;    // Numbers: none, one or two bonus numbers (0: none drawn)
  std::optional<int> last;   // History: only the latest N drawings
  bool csv = false;
};

// The options of `zynmenu check`.
std::span<const OptionSpec> check_options();

// Throws UsageError for an operand, two choices of drawings (--latest,
// --date, --numbers, --history), --bonus without --numbers, --last without
// --history, or a value that is not of its form: a date YYYY-MM-DD (or
// MM/DD/YYYY) from 1950 to 2049; six different whole numbers joined by
// commas; one or two bonus numbers; --last a number from 1.
CheckRequest check_request(const ParsedArguments& arguments);

// The drawing --numbers and --bonus give, checked against the game of the
// drive (`drive` names it in the messages): main numbers from 1 to N, no
// more bonus numbers than the game draws, each 0 to N and none among the
// main numbers, two bonus numbers different unless 0. Throws UsageError.
Drawing check_typed_drawing(const CheckRequest& request, const GameSetup& game,
                            const DriveLetter& drive);

}  // namespace quorvix

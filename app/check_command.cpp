/*
 * Runs one check from arguments to printed text. The arguments are turned into a request before
 * the suite is touched; the drive's game setup then supplies the highest number and the bonus
 * positions that the bet, the database and the report all use. The request next selects one of two
 * paths: single drawings compared game by game, or the date-sorted history condensed into a
 * record. Both paths return a finished string, which is written in one go, so a refusal on the way
 * leaves no partial report on the output.
 */
#include "app/check_command.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/check_report.h"
#include "app/check_request.h"
#include "app/command_suite.h"
#include "app/option_parser.h"
#include "common/bets/bet_record.h"
#include "common/bets/checked_bet.h"
#include "common/bets/saved_bet.h"
#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/files/file_error.h"
#include "common/game/drawing_order.h"
#include "common/game/game_rules.h"
#include "common/history/history_csv.h"
#include "common/history/import_history.h"

namespace quorvix {
namespace {

// The saved bet the request names, with the wheel of its system. A file the
// user named is named as given in its messages, not as a file of the suite.
ShownBet read_bet(const SuiteDir& suite, const CheckRequest& request, int highest) {
  SavedBet bet;
  std::string name;
  if (request.bet_file) {
    name = *request.bet_file;
    try {
      bet = read_saved_bet_file(name, name, highest);
    } catch (const FormatError& error) {
      // run_command adds the suite directory to the message of a FormatError but prints a
      // CommandRefused as it stands, so the change of type keeps that directory out of a message
      // about the user's own file.
      throw CommandRefused(error.what());
    }
  } else {
    name = std::string(kSavedBetFile);
    try {
      // A FormatError is deliberately not caught on this branch: it travels up to run_command,
      // which says in which suite directory the damaged file lies.
      bet = read_saved_bet(suite, highest);
    } catch (const FileNotFound&) {
      throw CommandRefused("no bet is saved (" + name + " is missing in the suite directory " +
                           suite.root().string() +
                           "): save one in PLACE YOUR BETS, or name one with --bet FILE");
    }
  }
  CheckedBet checked = with_wheel(suite, std::move(bet));
  // The games must be taken before the return below, which moves the checked bet into the result.
  std::vector<GameNumbers> games = checked.games();
  return {.name = name, .bet = std::move(checked), .games = std::move(games)};
}

// `what` is put straight after "drawing", so it is either empty or starts with its own space, as
// in " of 2024-05-01".
[[noreturn]] void refuse_no_drawing(const DriveLetter& drive, const std::string& what) {
  throw CommandRefused(std::string("drive ") + drive.upper() + " holds no drawing" + what +
                       " to check the bet against");
}

// The drawings a check (not a history) is made against: the drawing typed,
// when there is one.
std::vector<CheckedDrawing> drawings_to_check(const CheckRequest& request,
                                              const DrawingDatabase& database,
                                              const std::optional<Drawing>& typed,
                                              const DriveLetter& drive) {
  // The false marks the drawing as not recorded; the reports then print "drawing typed" or an
  // empty date cell instead of reading its date.
  if (typed) return {{*typed, false}};
  switch (request.against) {
    case CheckAgainst::Date: {
      // Stored dates are compared as text, so the requested date is first put into the same form.
      const std::string date = mmddyy_text(request.date);
      std::vector<CheckedDrawing> found;
      for (const Drawing& drawing : database.read_all().drawings) {
        if (drawing.date == date) found.push_back({drawing, true});
      }
      if (found.empty()) refuse_no_drawing(drive, " of " + iso_date(request.date));
      return found;
    }
    // Numbers has already returned through `typed`, and History is handled by history_output. They
    // are named here so that the switch covers the whole enum without a default.
    case CheckAgainst::Latest:
    case CheckAgainst::Numbers:
    case CheckAgainst::History:
      break;
  }
  const std::optional<Drawing> latest = latest_drawing(database);
  if (!latest) refuse_no_drawing(drive, "");
  return {{*latest, true}};
}

std::string check_output(const CheckRequest& request, const ShownBet& bet,
                         const DrawingDatabase& database, const std::optional<Drawing>& typed,
                         const DriveLetter& drive, BonusPositions bonus) {
  const std::vector<CheckedDrawing> drawings = drawings_to_check(request, database, typed, drive);
  return request.csv ? check_csv(bet, drawings, bonus) : check_text(bet, drawings, bonus);
}

std::string history_output(const CheckRequest& request, const ShownBet& bet,
                           const DrawingDatabase& database, const DriveLetter& drive,
                           BonusPositions bonus) {
  std::vector<Drawing> drawings = database.read_all().drawings;
  if (drawings.empty()) refuse_no_drawing(drive, "");
  // Sorting comes before the cut below: last() takes elements from the end, which are the latest
  // drawings only in date order. The report also reads its first and last dates from the two ends.
  sort_by_date(drawings);
  // The span only views the local vector, so the record and its text have to be built before this
  // function returns.
  std::span<const Drawing> checked(drawings);
  // With 30 drawings, --last 10 keeps the final ten, while --last 30 or --last 50 checks all 30
  // and the report omits "the latest". The size test is also what keeps last() from being asked
  // for more elements than the span holds, which would be undefined.
  const bool latest_only =
      request.last && static_cast<std::size_t>(*request.last) < drawings.size();
  if (latest_only) checked = checked.last(static_cast<std::size_t>(*request.last));
  const BetRecord record = bet_record(bet.bet, checked, bonus);
  if (request.csv) return record_csv(record, bonus);
  return record_text(bet, record, {.drive = drive, .drawings = checked, .latest_only = latest_only},
                     bonus);
}

}  // namespace

int run_check(std::span<const std::string> arguments, const CommandStreams& streams,
              const CommandSetting& setting) {
  const CheckRequest request = check_request(parse_options(arguments, check_options()));

  const CommandSuite suite(setting, "check");
  const DriveLetter drive = drive_or_active(suite.suite(), request.drive);
  const GameSetup game = read_setup(suite.suite(), drive.setup_file());
  if (!game_is_set_up(game)) {
    throw CommandRefused(std::string("drive ") + drive.upper() +
                         " is not set up yet: it has no game to check a bet against");
  }
  // Typed numbers outside the game are a bad argument, before any other file is read.
  std::optional<Drawing> typed;
  if (request.against == CheckAgainst::Numbers) typed = check_typed_drawing(request, game, drive);
  const BonusPositions bonus = bonus_positions_of_code(game.bonus_code);
  const ShownBet bet = read_bet(suite.suite(), request, game.highest);
  const DrawingDatabase database(suite.suite(), drive, game.highest);
  const std::string text = request.against == CheckAgainst::History
                               ? history_output(request, bet, database, drive, bonus)
                               : check_output(request, bet, database, typed, drive, bonus);
  // The flush pushes buffered text out now, so that a failed write shows in the stream state
  // tested next instead of going unnoticed behind a successful exit status.
  streams.out << text << std::flush;
  if (!streams.out) throw FileError("the standard output cannot be written");
  return kExitDone;
}

}  // namespace quorvix

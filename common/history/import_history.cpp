#include "common/history/import_history.h"

#include <string>
#include <utility>

#include "common/files/drawings.h"
#include "common/files/file_error.h"
#include "common/files/setup_files.h"
#include "common/game/game_rules.h"

namespace quorvix {
namespace {

// The record of a game set up by the import, as SYSTEM SETUP writes it for a
// new database: the drive, the bonus answers (N and code 0 for none), no
// drawings yet, the highest number.
GameSetup new_game_setup(const DriveLetter& drive, const ImportRequest& request) {
  if (!request.highest || !request.bonus_count) throw DriveNotSetUp(drive);
  const int bonus = *request.bonus_count;
  return GameSetup{drive, bonus > 0 ? "Y" : "N", std::to_string(bonus), 0, *request.highest};
}

void require_same_game(const GameSetup& setup, const ImportRequest& request) {
  const HistoryGame game = history_game(setup);
  const int highest = request.highest.value_or(setup.highest);
  const int bonus = request.bonus_count.value_or(bonus_count(game));
  if (highest == setup.highest && bonus == bonus_count(game)) return;
  throw GameDisagrees(setup,
                      game_text({.highest = highest, .bonus = bonus_positions_of_count(bonus)}));
}

// The drive's record. A drive whose setup file is missing counts as a drive
// not set up: the import sets its game up and keeps the drawings it holds.
GameSetup drive_record(const SuiteDir& suite, const DriveLetter& letter) {
  try {
    return read_setup(suite, letter.setup_file());
  } catch (const FileNotFound&) {
    return GameSetup{letter, "N", "0", 0, 0};
  }
}

// The drawings recorded on the drive. A drive that is being set up may have
// no database yet; one it has is kept, checked against the new game.
std::vector<Drawing> recorded_drawings(const DrawingDatabase& database, bool being_set_up) {
  try {
    return database.read_all().drawings;
  } catch (const FileNotFound&) {
    if (!being_set_up) throw;
    return {};
  }
}

}  // namespace

DriveNotSetUp::DriveNotSetUp(const DriveLetter& drive)
    : std::runtime_error(std::string("drive ") + drive.upper() +
                         " is not set up yet: its game has no highest number") {}

GameDisagrees::GameDisagrees(const GameSetup& setup, const std::string& what)
    : std::runtime_error(std::string("drive ") + setup.drive.upper() + " is set up for " +
                         game_text(history_game(setup)) + ", not " + what) {}

DriveLetter active_drive(const SuiteDir& suite) {
  const DriveLetter active = read_drive_letter(suite);
  return active.is_accepted() ? active : DriveLetter("A");
}

DriveLetter drive_or_active(const SuiteDir& suite, const std::optional<DriveLetter>& drive) {
  return drive ? *drive : active_drive(suite);
}

ImportOutcome import_history(const SuiteDir& suite, PieceReader history,
                             const ImportRequest& request) {
  const DriveLetter active_letter = active_drive(suite);
  const DriveLetter letter = request.drive.value_or(active_letter);
  const bool active = letter.drive() == active_letter.drive();
  suite.require_drive(letter);
  GameSetup setup = drive_record(suite, letter);
  // The record is written to this drive's files, so it names this drive.
  if (!setup.drive.is_accepted() || setup.drive.drive() != letter.drive()) setup.drive = letter;
  const bool set_up = !game_is_set_up(setup);
  if (set_up) {
    setup = new_game_setup(letter, request);
  } else {
    require_same_game(setup, request);
  }
  const HistoryGame game = history_game(setup);
  HistoryTable table = read_history(std::move(history), request.format, game, request.limits);
  ImportOutcome outcome;
  outcome.ignored_columns = std::move(table.ignored_columns);
  outcome.date_forms = std::move(table.date_forms);
  const DrawingDatabase database(suite, setup);
  outcome.plan = plan_import(std::move(table), game, recorded_drawings(database, set_up),
                             request.rules, request.limits.drawings);
  outcome.setup = setup;
  outcome.set_up = set_up;
  if (outcome.plan.refused()) return outcome;
  outcome.setup.drawings = static_cast<int>(outcome.plan.drawings.size());
  if (request.dry_run || !(outcome.plan.changes() || set_up)) return outcome;

  // The database first: should a later write fail, the same import run again
  // finds every row recorded and writes the setup files, and the main menu's
  // recount mends the count meanwhile.
  database.write_all(outcome.setup, outcome.plan.drawings);
  if (active) {
    save_setup(suite, outcome.setup);
    write_flag(suite, kSortFlagFile, kNoSortPending);
  } else {
    write_setup(suite, letter.setup_file(), outcome.setup);
  }
  outcome.written = true;
  return outcome;
}

ImportOutcome import_history(const SuiteDir& suite, std::string_view history,
                             const ImportRequest& request) {
  return import_history(suite, pieces_of_text(history), request);
}

}  // namespace quorvix

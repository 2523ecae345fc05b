// Importing a history into the database of a data drive, and what the rest
// of the suite then reads: the database rewritten whole and atomically in
// time order (its header carrying the new count), the drive's setup file
// with that count, and, when it is the suite's active drive, setup.zyn and
// the sort flag 0 (nothing pending: the file is in time order). A drive whose
// game is not set up yet (or whose setup file is missing) is set up as SYSTEM
// SETUP sets up a new database, keeping the drawings it holds.
// Nothing at all is written when the import is refused, changes nothing, or
// is a dry run.
//
// The caller holds the suite's lock (SuiteLock) meanwhile.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/config.h"
#include "common/files/drive_letter.h"
#include "common/files/suite_dir.h"
#include "common/files/textfile.h"
#include "common/history/history_format.h"
#include "common/history/history_game.h"
#include "common/history/history_reader.h"
#include "common/history/import_plan.h"

namespace quorvix {

struct ImportRequest {
  // The drive; unset: the active drive (drive.zyn; none chosen yet is A).
  std::optional<DriveLetter> drive;
  // The game the history is for: sets up a drive that is not set up yet, and
  // must agree with the game of a drive that is. Either may be left out for
  // a drive that is set up.
  std::optional<int> highest;      // 29 to 70
  std::optional<int> bonus_count;  // 0, 1 or 2
  HistoryFormat format;
  ImportRules rules;
  // Read and check everything as an import does, and write nothing.
  bool dry_run = false;
  HistoryLimits limits;
};

struct ImportOutcome {
  ImportPlan plan;
  GameSetup setup;      // the drive's record as written (or as it would be, or stands when refused)
  bool set_up = false;  // the import set (or would set) the drive's game up
  bool written = false;  // the database and setup files were written
  std::vector<std::string> ignored_columns;  // as messages name them
  std::string date_forms;                    // the forms of the dates read
};

// The drive is not set up (its highest number is below 29) and the request
// does not give the game.
struct DriveNotSetUp : std::runtime_error {
  explicit DriveNotSetUp(const DriveLetter& drive);
};

// The request gives a game other than the one the drive is set up for.
struct GameDisagrees : std::runtime_error {
  GameDisagrees(const GameSetup& setup, const std::string& what);
};

// The active drive of drive.zyn ("A" when it names none, which counts as A).
DriveLetter active_drive(const SuiteDir& suite);
// The drive a command means: the one given, else the active drive.
DriveLetter drive_or_active(const SuiteDir& suite, const std::optional<DriveLetter>& drive);

// Reads the drive's setup, the history (for the drive's game) and the
// drive's database, plans the import and, unless it is refused or a dry
// run, writes the result. Throws DriveNotSetUp, GameDisagrees,
// HistoryFileError (the history cannot be read as a whole),
// DatabaseTooLarge, and FileError (DriveNotReady for a drive whose folder is
// missing, FormatError for a damaged setup file or database) before anything
// is written.
ImportOutcome import_history(const SuiteDir& suite, PieceReader history,
                             const ImportRequest& request);
ImportOutcome import_history(const SuiteDir& suite, std::string_view history,
                             const ImportRequest& request);

}  // namespace quorvix

// zynmenu export: the drive's drawings, in the order of its database, as a
// history in CSV: to standard output, or to a file replaced atomically (a
// crash leaves the old file or the new one whole), never one of the suite
// directory's own. A date an older version of the suite stored though the
// month lacks the day (31 February) is written as it stands, and each such
// drawing is named on the error output.
#include <algorithm>
#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/command_suite.h"
#include "app/command_values.h"
#include "app/history_commands.h"
#include "app/option_parser.h"
#include "app/usage.h"
#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/files/file_error.h"
#include "common/files/textfile.h"
#include "common/game/calendar.h"
#include "common/game/game_rules.h"
#include "common/history/history_csv.h"
#include "common/history/import_history.h"

namespace quorvix {
namespace {

constexpr std::array kExportOptions{OptionSpec{"drive", true}};

// The drive's drawings. A drive not set up yet may have no database: that
// is said in the suite's terms rather than as a missing file.
std::vector<Drawing> recorded_drawings(const SuiteDir& suite, const DriveLetter& letter,
                                       const GameSetup& setup) {
  try {
    return DrawingDatabase(suite, letter, setup.highest).read_all().drawings;
  } catch (const FileNotFound&) {
    if (game_is_set_up(setup)) throw;
    throw CommandRefused(std::string("drive ") + letter.upper() +
                         " is not set up yet: it has no database to export");
  }
}

// Each drawing whose stored date is not in the calendar, by the line it
// stands on (the suite writes one drawing a line, after the header line).
void warn_of_dates_not_in_the_calendar(const std::vector<Drawing>& drawings,
                                       const std::string& database, std::ostream& err) {
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    if (is_calendar_date(drawings[i].date)) continue;
    err << kCommandName << ": " << database << ", line " << i + 2 << ": the date "
        << iso_date_of(drawings[i].date)
        << " is not in the calendar; it is exported as it stands, and an import refuses it "
           "until the date is corrected\n";
  }
}

// Whether `path` lies in the folder `root` (or is it), links followed.
bool lies_in(const std::filesystem::path& path, const std::filesystem::path& root) {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
  if (error) return false;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(root, error);
  if (error) return false;
  const auto [folder_end, target_at] =
      std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
  return folder_end == folder.end();
}

// The suite directory holds the suite's own files: an export over one of
// them (the database itself) would destroy it.
void refuse_suite_file(const std::string& file, const SuiteDir& suite) {
  if (!lies_in(std::filesystem::absolute(file), suite.root())) return;
  throw CommandRefused(file + " lies in the suite directory " + suite.root().string() +
                       ", which holds the suite's own files; export to a file outside it");
}

// An export reads a suite: a suite directory that is not there has nothing
// to export (and is not made for it).
void require_suite_directory(const CommandSetting& setting) {
  // A missing data folder is told first, as every command tells it.
  static_cast<void>(setting.installed_data.path());
  std::error_code error;
  if (std::filesystem::is_directory(setting.suite_root, error)) return;
  throw CommandRefused("nothing to export: there is no suite directory " +
                       setting.suite_root.string() +
                       " (QUORVIX_HOME, or the default, names where the suite keeps its files)");
}

}  // namespace

int run_export(std::span<const std::string> arguments, const CommandStreams& streams,
               const CommandSetting& setting) {
  const ParsedArguments parsed = parse_options(arguments, kExportOptions);
  if (parsed.operands.size() > 1) {
    throw UsageError("export writes one FILE; '" + parsed.operands[1] + "' is one too many");
  }
  const std::optional<DriveLetter> drive = drive_value(parsed);
  require_suite_directory(setting);

  const CommandSuite suite(setting, "export");
  const bool to_output = parsed.operands.empty() || parsed.operands.front() == "-";
  if (!to_output) refuse_suite_file(parsed.operands.front(), suite.suite());
  const DriveLetter letter = drive_or_active(suite.suite(), drive);
  const GameSetup setup = read_setup(suite.suite(), letter.setup_file());
  const std::vector<Drawing> drawings = recorded_drawings(suite.suite(), letter, setup);
  warn_of_dates_not_in_the_calendar(drawings, DrawingDatabase(suite.suite(), letter).name(),
                                    streams.err);
  const std::string text =
      history_csv(drawings, history_columns(game_bonus_positions(setup), drawings));

  if (to_output) {
    streams.out << text << std::flush;
    if (!streams.out) throw FileError("the standard output cannot be written");
    return kExitDone;
  }
  const std::string& file = parsed.operands.front();
  replace_file(file, text);
  streams.out << file << ": " << drawings.size()
              << (drawings.size() == 1 ? " drawing" : " drawings") << " of drive " << letter.upper()
              << " written\n";
  return kExitDone;
}

}  // namespace quorvix

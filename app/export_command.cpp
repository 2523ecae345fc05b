// zynmenu export: the drive's drawings, in the order of its database, as a
// history in CSV: to standard output, or to a file replaced atomically (a
// crash leaves the old file or the new one whole). A date an older version
// of the suite stored though the month lacks the day (31 February) is
// written as it stands, and each such drawing is named on the error output.
#include <array>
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

}  // namespace

int run_export(std::span<const std::string> arguments, const CommandStreams& streams,
               const CommandSetting& setting) {
  const ParsedArguments parsed = parse_options(arguments, kExportOptions);
  if (parsed.operands.size() > 1) {
    throw UsageError("export writes one FILE; '" + parsed.operands[1] + "' is one too many");
  }
  const std::optional<DriveLetter> drive = drive_value(parsed);

  const CommandSuite suite(setting, "export");
  const DriveLetter letter = drive_or_active(suite.suite(), drive);
  const GameSetup setup = read_setup(suite.suite(), letter.setup_file());
  const std::vector<Drawing> drawings = recorded_drawings(suite.suite(), letter, setup);
  warn_of_dates_not_in_the_calendar(drawings, DrawingDatabase(suite.suite(), letter).name(),
                                    streams.err);
  const std::string text =
      history_csv(drawings, history_columns(game_bonus_positions(setup), drawings));

  if (parsed.operands.empty() || parsed.operands.front() == "-") {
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

// zynmenu export: the drive's drawings, in the order of its database, as a
// history in CSV: to standard output, or to a file replaced atomically (a
// crash leaves the old file or the new one whole).
#include <array>
#include <ostream>
#include <string>

#include "app/command_suite.h"
#include "app/command_values.h"
#include "app/history_commands.h"
#include "app/option_parser.h"
#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/files/file_error.h"
#include "common/files/textfile.h"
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

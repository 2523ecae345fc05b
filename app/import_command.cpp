// zynmenu import: reads the history, checks every row against the drive's
// game and its recorded drawings, and writes the result only when no row is
// bad; every bad row is reported as "FILE:LINE: reason" (the first
// kProblemsShown of them, then how many more).
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <string>

#include "app/command_suite.h"
#include "app/command_values.h"
#include "app/history_commands.h"
#include "app/option_parser.h"
#include "app/usage.h"
#include "common/files/file_error.h"
#include "common/history/history_csv.h"
#include "common/history/import_history.h"

namespace quorvix {
namespace {

// How many problems are listed one by one; the rest are only counted. Enough
// to see what is wrong with a file, not so many that the summary scrolls away.
constexpr int kProblemsShown = 20;

constexpr std::array kImportOptions{
    OptionSpec{"drive", true},
    OptionSpec{"highest", true},
    OptionSpec{"bonus", true},
    OptionSpec{"replace"},
};

constexpr std::string_view kStandardInput = "-";

std::string whole_stream(std::istream& in) {
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The history the user named. A folder, or a file that cannot be opened or
// read, is a FileError naming it.
std::string read_history_file(const std::string& file) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) {
    throw FileError(file + ": is a folder, not a history");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileError(file + ": cannot be opened (" + std::strerror(errno) + ")");
  std::string text = whole_stream(in);
  if (in.bad()) throw FileError(file + ": cannot be read (" + std::strerror(errno) + ")");
  return text;
}

// "1 drawing", "2 drawings".
std::string counted(int count, std::string_view thing) {
  return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

void report_refusal(const ImportPlan& plan, const std::string& source, std::ostream& err) {
  int shown = 0;
  for (const LineProblem& problem : plan.problems) {
    if (shown++ == kProblemsShown) break;
    err << source << ":" << problem.line << ": " << problem.reason << "\n";
  }
  const int total = static_cast<int>(plan.problems.size());
  if (total > kProblemsShown) {
    err << source << ": " << total - kProblemsShown << " more not shown\n";
  }
  const int conflicts = plan.conflicts();
  const int bad = total - conflicts;
  std::string what;
  if (bad > 0) what = counted(bad, "bad row");
  if (conflicts > 0) what += (what.empty() ? "" : " and ") + counted(conflicts, "conflict");
  err << kCommandName << ": nothing imported (" << what << "); the database is unchanged\n";
  if (conflicts > 0) {
    err << kCommandName
        << ": a conflict is a date recorded with other numbers; --replace lets the file's "
           "drawing replace the recorded one\n";
  }
}

void report_import(const ImportOutcome& outcome, const std::string& source, std::ostream& out) {
  const ImportPlan& plan = outcome.plan;
  out << source << ": " << counted(plan.read, "drawing") << " read, " << plan.added << " added, "
      << plan.skipped << " skipped as already present, " << plan.replaced << " replaced; drive "
      << outcome.setup.drive.upper();
  if (outcome.set_up) out << ", set up for " << game_text(history_game(outcome.setup)) << ",";
  out << (outcome.written ? " now holds " : " holds ")
      << counted(static_cast<int>(plan.drawings.size()), "drawing") << "\n";
}

}  // namespace

int run_import(std::span<const std::string> arguments, const CommandStreams& streams,
               const CommandSetting& setting) {
  const ParsedArguments parsed = parse_options(arguments, kImportOptions);
  if (parsed.operands.size() != 1) {
    throw UsageError(parsed.operands.empty()
                         ? "import needs the FILE to read (- for standard input)"
                         : "import reads one FILE; '" + parsed.operands[1] + "' is one too many");
  }
  const ImportRequest request{.drive = drive_value(parsed),
                              .highest = highest_value(parsed),
                              .bonus_count = bonus_value(parsed),
                              .rules = {.replace = parsed.has("replace")}};
  const std::string& file = parsed.operands.front();
  const bool from_input = file == kStandardInput;
  const std::string source = from_input ? "(standard input)" : file;
  const std::string text = from_input ? whole_stream(streams.in) : read_history_file(file);

  HistoryTable history;
  try {
    history = read_history_csv(text);
  } catch (const HistoryHeaderError& error) {
    streams.err << source << ":" << error.problem.line << ": " << error.problem.reason << "\n"
                << kCommandName << ": nothing imported; the database is unchanged\n";
    return kExitRefused;
  }

  const CommandSuite suite(setting, "import");
  ImportOutcome outcome;
  try {
    outcome = import_history(suite.suite(), history, request);
  } catch (const DriveNotSetUp& error) {
    throw CommandRefused(std::string(error.what()) +
                         "; give its game with --highest N --bonus 0|1|2");
  } catch (const GameDisagrees& error) {
    throw CommandRefused(std::string(error.what()) + " (SYSTEM SETUP changes the game of a drive)");
  }
  if (outcome.plan.refused()) {
    report_refusal(outcome.plan, source, streams.err);
    return kExitRefused;
  }
  report_import(outcome, source, streams.out);
  return kExitDone;
}

}  // namespace quorvix

// zynmenu import: reads the history as a stream, checks every row against
// the drive's game and its recorded drawings, and writes the result only when
// no row is bad (and it is no dry run); every bad row is reported as
// "FILE:LINE: reason" (the first kProblemsNamed of them, then how many more).
#include <array>
#include <istream>
#include <ostream>
#include <string>

#include "app/command_suite.h"
#include "app/command_values.h"
#include "app/history_commands.h"
#include "app/option_parser.h"
#include "app/usage.h"
#include "common/files/file_error.h"
#include "common/files/textfile.h"
#include "common/history/history_problems.h"
#include "common/history/import_history.h"
#include "common/text/printable.h"

namespace quorvix {
namespace {

// The flags after a name say whether the option takes a value and, for column and ignore, that it
// may come more than once.
constexpr std::array kImportOptions{
    OptionSpec{"drive", true},
    OptionSpec{"highest", true},
    OptionSpec{"bonus", true},
    OptionSpec{"replace"},
    OptionSpec{"dry-run"},
    OptionSpec{"delimiter", true},
    OptionSpec{"date-format", true},
    OptionSpec{"column", true, true},
    OptionSpec{"ignore", true, true},
};

constexpr std::string_view kStandardInput = "-";

// Standard input in pieces, as a file is read.
PieceReader pieces_of_stream(std::istream& in) {
  // The reader keeps a reference to the stream, so the stream must outlive it.
  return [&in](char* into, std::size_t size) -> std::size_t {
    in.read(into, static_cast<std::streamsize>(size));
    // A short last piece sets eofbit and failbit, which is the normal end, so only bad() counts as
    // a failure. gcount then gives what arrived: 10 bytes asked for in pieces of 4 come as 4, 4, 2
    // and then 0.
    if (in.bad()) throw FileError("the standard input cannot be read");
    return static_cast<std::size_t>(in.gcount());
  };
}

// "1 drawing", "2 drawings".
std::string counted(int count, std::string_view thing) {
  return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

// Needs a refused plan: with neither bad rows nor conflicts the summary would have empty brackets.
void report_refusal(const ImportPlan& plan, const std::string& source, std::ostream& err) {
  for (const LineProblem& problem : plan.problems.named()) {
    err << source << ":" << problem.line << ": " << problem.reason << "\n";
  }
  // The total counts the problems beyond the named ones too: with 25 in all and 20 named, the line
  // says 5 more not shown.
  const int total = plan.problems.total();
  const int named = static_cast<int>(plan.problems.named().size());
  if (total > named) err << source << ": " << total - named << " more not shown\n";
  // Conflicts are part of the total, so they are taken off to get the bad rows: 5 problems with 2
  // conflicts among them read "3 bad rows and 2 conflicts".
  const int conflicts = plan.problems.conflicts();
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

void report_import(const ImportOutcome& outcome, bool dry_run, const std::string& source,
                   std::ostream& out) {
  const ImportPlan& plan = outcome.plan;
  out << source << ": " << counted(plan.read, "drawing") << " read";
  // The rows are mentioned only when their number differs from that of the drawings, as in "12
  // drawings read (from 14 rows)".
  if (plan.rows != plan.read) out << " (from " << counted(plan.rows, "row") << ")";
  out << ", " << plan.added << " added, " << plan.skipped << " skipped as already present, "
      << plan.replaced << " replaced; drive " << outcome.setup.drive.upper();
  if (outcome.set_up) {
    out << (dry_run ? ", to be set up for " : ", set up for ")
        << game_text(history_game(outcome.setup)) << ",";
  }
  // The dry run is tested first, as its figure is what the plan would leave, not what is stored.
  // Without one, "now holds" needs a write, and a plain "holds" means the import wrote nothing.
  out << (dry_run           ? " would hold "
          : outcome.written ? " now holds "
                            : " holds ")
      << counted(static_cast<int>(plan.drawings.size()), "drawing");
  if (!outcome.date_forms.empty()) out << "; dates read as " << outcome.date_forms;
  if (!outcome.ignored_columns.empty()) {
    out << "; ignored columns: ";
    for (std::size_t i = 0; i < outcome.ignored_columns.size(); ++i) {
      out << (i == 0 ? "" : ", ") << outcome.ignored_columns[i];
    }
  }
  if (dry_run) out << "; a dry run: nothing was written";
  out << "\n";
}

// Checks the option values before run_import opens the file or locks the suite, so a bad one ends
// the command as a UsageError with nothing touched.
ImportRequest request_of(const ParsedArguments& parsed) {
  return {.drive = drive_value(parsed),
          .highest = highest_value(parsed),
          .bonus_count = bonus_value(parsed),
          .format = history_format_value(parsed),
          .rules = {.replace = parsed.has("replace")},
          .dry_run = parsed.has("dry-run"),
          .limits = {}};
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
  const ImportRequest request = request_of(parsed);
  const std::string& file = parsed.operands.front();
  const bool from_input = file == kStandardInput;
  // Only for messages; the file is opened by the name as given.
  const std::string source = from_input ? "(standard input)" : printable(file);
  // Opened first: a file that is missing or no regular file (a FIFO would
  // never end) is named before anything else is done.
  PieceReader history = from_input ? pieces_of_stream(streams.in) : open_for_reading(file);

  // Lives to the end of the function, so the lock covers the import and its report.
  const CommandSuite suite(setting, "import");
  ImportOutcome outcome;
  try {
    // Errors that stop the whole import arrive as exceptions, whereas rows refused one by one come
    // back inside outcome.plan and are dealt with after the try.
    outcome = import_history(suite.suite(), std::move(history), request);
  } catch (const HistoryFileError& error) {
    // Reported here rather than thrown on, because it carries a line number and takes the
    // FILE:LINE: form.
    streams.err << source << ":" << error.problem.line << ": " << error.problem.reason << "\n"
                << kCommandName << ": nothing imported; the database is unchanged\n";
    return kExitRefused;
  } catch (const DriveNotSetUp& error) {
    throw CommandRefused(std::string(error.what()) +
                         "; give its game with --highest N --bonus 0|1|2");
  } catch (const GameDisagrees& error) {
    throw CommandRefused(std::string(error.what()) + " (SYSTEM SETUP changes the game of a drive)");
  } catch (const DatabaseTooLarge& error) {
    throw CommandRefused(std::string(error.what()) + "; nothing imported");
  }
  if (outcome.plan.refused()) {
    report_refusal(outcome.plan, source, streams.err);
    return kExitRefused;
  }
  report_import(outcome, request.dry_run, source, streams.out);
  return kExitDone;
}

}  // namespace quorvix

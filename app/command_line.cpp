#include "app/command_line.h"

#include <exception>
#include <ostream>
#include <string>

#include "app/check_command.h"
#include "app/command_suite.h"
#include "app/history_commands.h"
#include "app/option_parser.h"
#include "app/printout_commands.h"
#include "app/usage.h"
#include "common/files/file_error.h"
#include "common/text/printable.h"

namespace quorvix {
namespace {

// Whether --help or -h stands among the options of a command (before any "--").
bool asks_for_help(std::span<const std::string> arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") return false;
    if (argument == "--help" || argument == "-h") return true;
  }
  return false;
}

int dispatch(std::span<const std::string> arguments, const CommandStreams& streams,
             const CommandSetting& setting) {
  if (arguments.empty()) throw UsageError("no command given");
  const std::string& command = arguments.front();
  const std::span<const std::string> rest = arguments.subspan(1);
  // As GNU programs do, --help and --version answer whatever follows them;
  // --help (or -h) among a command's options answers before they are checked.
  const bool command_named = command == "import" || command == "export" || command == "check" ||
                             command == "printouts" || command == "print";
  if (command == "--help" || command == "-h" || (command_named && asks_for_help(rest))) {
    streams.out << help_text();
    return kExitDone;
  }
  if (command == "import") return run_import(rest, streams, setting);
  if (command == "export") return run_export(rest, streams, setting);
  if (command == "check") return run_check(rest, streams, setting);
  if (command == "printouts") return run_printouts(rest, streams, setting);
  if (command == "print") return run_print(rest, streams, setting);
  if (command == "--version") {
    streams.out << version_text();
    return kExitDone;
  }
  if (command.starts_with('-')) {
    const std::string option = command.substr(0, command.find('='));
    if (option == "--help" || option == "--version") {
      throw UsageError("option '" + option + "' takes no value");
    }
    throw UsageError("unknown option '" + option + "'");
  }
  throw UsageError("unknown command '" + command +
                   "' (the commands are import, export, check, printouts and print)");
}

// Messages carry file names, arguments and cells from outside: they reach
// the terminal escaped.
int refuse(std::ostream& err, const std::string& message) {
  err << kCommandName << ": " << printable_lines(message) << "\n";
  return kExitRefused;
}

}  // namespace

int run_command(std::span<const std::string> arguments, const CommandStreams& streams,
                const CommandSetting& setting) {
  try {
    return dispatch(arguments, streams, setting);
  } catch (const UsageError& error) {
    streams.err << kCommandName << ": " << printable_lines(error.what()) << "\n" << usage_hint();
    return kExitUsage;
  } catch (const FormatError& error) {
    // A damaged file is named as it lies in the suite directory; say where that is.
    return refuse(streams.err, in_suite_directory(error.what(), setting.suite_root));
  } catch (const std::exception& error) {
    // CommandRefused, FileError: each carries its own message.
    return refuse(streams.err, error.what());
  }
}

}  // namespace quorvix

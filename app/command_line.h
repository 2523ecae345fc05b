// zynmenu's command line: with arguments, zynmenu does one job and ends
// instead of starting the suite: --help, --version, `import` (a drawing
// history in CSV into a drive's database), `export` (a drive's drawings as
// CSV), `check` (the saved bet against recorded drawings), `printouts` (the
// printouts, newest first) and `print` (one sent to the print command
// again). Messages go to `err` as "zynmenu: ...", a bad row as "FILE:LINE:
// reason"; the help, the version, an export, the summary of an import, a
// check and the printouts go to `out`.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>

#include "app/data_folder.h"
#include "common/printer/print_command.h"

namespace quorvix {

inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;  // refused or failed: nothing changed
inline constexpr int kExitUsage = 2;    // an unknown option or a bad argument

// What the command takes from outside: where the suite lives, and the print
// command (`print`'s; none when QUORVIX_PRINT_COMMAND is not set).
struct CommandSetting {
  std::filesystem::path suite_root;      // as the suite finds it (suite_root_from)
  DataFolder installed_data;             // the installed data/ a first start copies
  PrintCommand print_command{};
};

struct CommandStreams {
  std::istream& in;  // `import -` reads it
  std::ostream& out;
  std::ostream& err;
};

// Runs the command `arguments` (without the program's name; at least one)
// and returns the exit status. An import, an export or a check takes the
// lock of the suite directory first (it is refused while the suite runs) and
// installs what a first start installs.
int run_command(std::span<const std::string> arguments, const CommandStreams& streams,
                const CommandSetting& setting);

}  // namespace quorvix

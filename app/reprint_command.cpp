// zynmenu print FILE | --last: a printout of the suite's printouts folder
// sent to the print command again, as the suite sends each printout when it
// is made. FILE is a name of that folder as the screens and `printouts` show
// it; other files are not the suite's to print.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ostream>
#include <string>
#include <system_error>

#include "app/command_suite.h"
#include "app/option_parser.h"
#include "app/printout_commands.h"
#include "common/files/file_error.h"
#include "common/files/suite_dir.h"
#include "common/printer/print_command.h"
#include "common/printer/printer.h"
#include "common/printer/printout_list.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;

constexpr std::array kPrintOptions{OptionSpec{"last", false}};

std::string error_text(int error) { return std::generic_category().message(error); }

// The printout the arguments name: FILE, or the newest with --last.
fs::path chosen_printout(const ParsedArguments& parsed, const fs::path& folder) {
  if (!parsed.has("last")) return printout_named(folder, parsed.operands.front());
  const std::vector<Printout> printouts = list_printouts(folder);
  if (printouts.empty()) {
    throw CommandRefused("there are no printouts in " + folder.string() + " yet");
  }
  return printouts.front().path;
}

// The printout opened for reading, never waiting on what is not a regular file.
class OpenPrintout {
 public:
  explicit OpenPrintout(const fs::path& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
    if (fd_ < 0) throw FileError(path.string() + " cannot be opened: " + error_text(errno));
    struct stat status {};
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
      ::close(fd_);
      throw FileError(path.string() + " is not a regular file");
    }
  }
  ~OpenPrintout() { ::close(fd_); }
  OpenPrintout(const OpenPrintout&) = delete;
  OpenPrintout& operator=(const OpenPrintout&) = delete;

  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

int run_print(std::span<const std::string> arguments, const CommandStreams& streams,
              const CommandSetting& setting) {
  const ParsedArguments parsed = parse_options(arguments, kPrintOptions);
  if (parsed.has("last") && !parsed.operands.empty()) {
    throw UsageError("print takes a FILE or --last, not both");
  }
  if (!parsed.has("last") && parsed.operands.empty()) {
    throw UsageError("print needs the FILE of a printout, or --last for the newest");
  }
  if (parsed.operands.size() > 1) {
    throw UsageError("print sends one FILE; '" + parsed.operands[1] + "' is one too many");
  }
  if (!is_set(setting.print_command)) {
    throw CommandRefused(
        "no print command is set: set QUORVIX_PRINT_COMMAND to a command that prints what it "
        "reads on its standard input, such as QUORVIX_PRINT_COMMAND=lp (CUPS)");
  }
  const fs::path folder = SuiteDir(setting.suite_root).printouts();
  const fs::path path = chosen_printout(parsed, folder);
  const std::string shown = (folder.filename() / path.filename()).generic_string();
  const OpenPrintout printout(path);
  std::string output;
  try {
    output = run_print_command(setting.print_command, printout.fd());
  } catch (const PrinterNotReady& error) {
    throw CommandRefused(shown + " was not printed: " + error.what());
  }
  streams.out << output;
  if (!output.empty() && output.back() != '\n') streams.out << "\n";
  streams.out << shown << ": sent to " << setting.print_command.text << "\n";
  return kExitDone;
}

}  // namespace quorvix

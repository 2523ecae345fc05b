// zynmenu: starts the suite at ZYNMENU on the terminal; with arguments, does
// the job of its command line instead (app/command_line.h) and ends.
//
// The installed data that a new suite directory is filled from is found
// beside the program's own file, or where QUORVIX_DATA_DIR says
// (app/data_folder.h); a missing one is reported with every place looked at,
// before anything is made.
//
// The suite directory is locked before anything is installed or shown: a
// second copy on the same directory is refused with a message on stderr, and
// the terminal is never touched. Every way out restores the terminal before
// anything is said: the terminal backend lives inside the run, so it is gone
// before an error is reported on stderr. Standard input, output and error
// are always open (on /dev/null when they were closed), so that no file the
// suite opens can take their place. Exit codes: 0 when the suite ends, 1
// after an error, 130 after SIGINT, SIGTERM or SIGHUP.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/command_suite.h"
#include "app/data_folder.h"
#include "app/programs.h"
#include "common/console/console.h"
#include "common/console/terminal_backend.h"
#include "common/files/file_error.h"
#include "common/files/suite_dir.h"
#include "common/files/suite_lock.h"
#include "common/files/suite_start.h"
#include "common/printer/file_print_device.h"
#include "common/printer/print_command.h"

namespace quorvix {
namespace {

constexpr int kExitError = 1;
constexpr int kExitSignal = 130;

// Opens each of descriptors 0 to 2 that is closed on /dev/null, so that the
// next file opened (the suite's lock file, a database) never becomes
// standard output and receives what is written there. /dev/null is opened
// for reading only: a write to a standard stream that was closed fails, and
// the command says so, rather than vanishing. Returns false when one cannot
// be opened.
bool keep_standard_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor: `fd` itself, the ones below it being open.
    if (::open("/dev/null", O_RDONLY) != fd) return false;
  }
  return true;
}

int report(const std::string& message) {
  std::fprintf(stderr, "quorvix: %s\n", message.c_str());
  return kExitError;
}

DataFolder installed_data() {
  return find_data_folder(std::getenv(kDataDirVariable.data()), own_program_file());
}

void run_suite(const SuiteDir& suite) {
  const std::filesystem::path data = installed_data().path();
  SuiteLock lock(suite);
  prepare_suite_directory(data, suite);
  FilePrintDevice printer(suite.printouts(), system_clock(),
                          print_command_from(std::getenv("QUORVIX_PRINT_COMMAND")));
  ProgramRegistry registry = make_program_registry();
  TerminalBackend backend(TerminalOptions{pause_step_from(std::getenv("QUORVIX_PAUSE_STEP_US"))});
  Console console(backend);
  SuiteContext context{console, suite, printer, system_clock()};
  Runner(context, registry).run(ProgramName::Zynmenu);
}

SuiteDir suite_from_environment() {
  return SuiteDir(suite_root_from(std::getenv("QUORVIX_HOME"), std::getenv("XDG_DATA_HOME"),
                                  std::getenv("HOME")));
}

int run() {
  const SuiteDir suite = suite_from_environment();
  try {
    run_suite(suite);
  } catch (const FormatError& error) {
    // A damaged file is named as it lies in the suite directory; say where that is.
    return report(in_suite_directory(error.what(), suite.root()));
  }
  return EXIT_SUCCESS;
}

int run_command_line(const std::vector<std::string>& arguments) {
  const CommandSetting setting{
      .suite_root = suite_from_environment().root(),
      .installed_data = installed_data(),
      .print_command = print_command_from(std::getenv("QUORVIX_PRINT_COMMAND"))};
  return run_command(arguments, {std::cin, std::cout, std::cerr}, setting);
}

}  // namespace
}  // namespace quorvix

int main(int argc, char** argv) {
  using namespace quorvix;
  if (!keep_standard_descriptors()) return kExitError;
  try {
    if (argc > 1) return run_command_line(std::vector<std::string>(argv + 1, argv + argc));
    return run();
  } catch (const ConsoleStop&) {
    return kExitSignal;
  } catch (const std::exception& error) {
    // TerminalError, ProgramMissing, file errors: each carries its own message.
    return report(error.what());
  } catch (...) {
    return report("the suite ended on an unexpected error.");
  }
}

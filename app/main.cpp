// zynmenu: starts the suite at ZYNMENU on the terminal.
//
// Every way out restores the terminal before anything is said: the terminal
// backend lives inside run_suite(), so it is gone before main() reports an
// error on stderr. Exit codes: 0 when the suite ends, 1 after an error, 130
// after SIGINT, SIGTERM or SIGHUP.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/programs.h"
#include "common/console/console.h"
#include "common/console/terminal_backend.h"
#include "common/files/suite_dir.h"
#include "common/printer/file_print_device.h"

namespace quorvix {
namespace {

constexpr int kExitError = 1;
constexpr int kExitSignal = 130;

void run_suite() {
  SuiteDir suite(suite_root_from(std::getenv("QUORVIX_HOME"), std::getenv("XDG_DATA_HOME"),
                                 std::getenv("HOME")));
  install_missing_files(QUORVIX_INSTALL_DATA, suite);
  FilePrintDevice printer(suite.printouts(), system_clock());
  ProgramRegistry registry = make_program_registry();
  TerminalBackend backend(TerminalOptions{pause_step_from(std::getenv("QUORVIX_PAUSE_STEP_US"))});
  Console console(backend);
  SuiteContext context{console, suite, printer, system_clock()};
  Runner(context, registry).run(ProgramName::Zynmenu);
}

int report(const char* message) {
  std::fprintf(stderr, "quorvix: %s\n", message);
  return kExitError;
}

}  // namespace
}  // namespace quorvix

int main() {
  using namespace quorvix;
  try {
    run_suite();
  } catch (const ConsoleStop&) {
    return kExitSignal;
  } catch (const std::exception& error) {
    // TerminalError, ProgramMissing, file errors: each carries its own message.
    return report(error.what());
  } catch (...) {
    return report("the suite ended on an unexpected error.");
  }
  return EXIT_SUCCESS;
}

// zynmenu: starts the suite at ZYNMENU on the terminal.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/programs.h"
#include "common/console/console.h"
#include "common/console/terminal_backend.h"
#include "common/files/suite_dir.h"
#include "common/printer/printer.h"

int main() {
  using namespace quorvix;
  try {
    SuiteDir suite(suite_root_from(std::getenv("QUORVIX_HOME"), std::getenv("XDG_DATA_HOME"),
                                   std::getenv("HOME")));
    install_missing_files(QUORVIX_INSTALL_DATA, suite);
    FilePrintDevice printer(suite.printouts(), system_clock());
    ProgramRegistry registry = make_program_registry();
    TerminalBackend backend(TerminalOptions{pause_step_from_environment()});
    Console console(backend);
    SuiteContext context{console, suite, printer, system_clock()};
    Runner(context, registry).run(ProgramName::Zynmenu);
  } catch (const ConsoleStop&) {
    return 130;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quorvix: %s\n", error.what());
    return 1;
  }
  return 0;
}

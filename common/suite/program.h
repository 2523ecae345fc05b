// The programs of the suite and the hand-over between them. A program is a
// class whose members are its run-wide variables, built fresh each time it
// starts; run() shows its screens and returns the program to hand control to,
// or End. Only the files and the console screen survive a hand-over.
//
// How a program is laid out (menu/menu_program.cpp is the model):
//
// - Its state: the run-wide variables are members of one class, local to its
//   .cpp; the runner builds a new object at every start, so each start begins
//   afresh and nothing survives but the files and the screen. No globals.
// - Its screens are steps: an enum of the steps, one member function per
//   screen that shows it and returns the next step, and a loop in run() over
//   them. The restart point (the program's menu) is the step the others go
//   back to; the steps that leave the program name the program handed to.
// - Its files through common/: the configuration and flag files and the
//   drawing database (common/files), the printer through print_with_trap()
//   and its prompt through ask_printer_ready() (common/ui); it draws only
//   through the console and the toolkit, never on the terminal.
// - Its error trap: the steps run inside the program's ErrorTrap
//   (common/ui/error_trap.h) from the point where the program arms it; an
//   error then shows the program's own screen and leads to the step it names.
//   Before that, an error leaves run() and ends the suite with its message.
// - Its hand-over: run() returns the ProgramName of the next program.
// - Its registration: the folder's header <lower-case title>.h declares
//   std::unique_ptr<Program> make_<lower-case title>(SuiteContext&), and the
//   folder's CMakeLists.txt is the one call
//       quorvix_add_program(quorvix_database_listing PROGRAMS ZYNSTAT2)
//
//   class Zynstat2 final : public Program {
//    public:
//     explicit Zynstat2(SuiteContext& context) : context_(context) {}
//
//     ProgramName run() override {
//       Step step = Step::Menu;
//       while (step != Step::Leave) step = perform(step);
//       write_flag(context_.suite, kSortFlagFile, 0);
//       return ProgramName::Zynnew2;
//     }
//
//    private:
//     enum class Step { Menu, ScreenListing, PrintedListing, Leave };
//
//     Step perform(Step step) {
//       switch (step) {
//         case Step::Menu: return menu();
//         case Step::ScreenListing: return screen_listing();
//         case Step::PrintedListing: return printed_listing();
//         case Step::Leave: break;
//       }
//       return Step::Leave;
//     }
//     Step menu();            // the restart point: a step per item chosen
//     Step screen_listing();  // ... and back to Step::Menu
//     Step printed_listing() {
//       draw_print_screen();
//       if (!ask_printer_ready(context_.console, kPrompt)) return Step::Menu;
//       print_with_trap(context_.console, context_.printer, "database listing", kNotReady,
//                       [&](Printer& printer) { print_listing(printer); });
//       return Step::Menu;
//     }
//
//     SuiteContext& context_;
//     GameSetup setup_;       // read at the start, kept for the run
//   };
//
//   std::unique_ptr<Program> make_database_listing_program(SuiteContext& context) {
//     return std::make_unique<Zynstat2>(context);
//   }
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "common/console/console.h"
#include "common/files/suite_dir.h"
#include "common/printer/printer.h"
#include "common/suite/clock.h"
#include "common/suite/random.h"

namespace quorvix {

enum class ProgramName {
  End,
  Zynmenu,
  Zynnew,
  Zynnew2,
  Zynnew3,
  Zynnew5,
  Zynstat1,
  Zynstat2,
  Zynstat3,
  Zynsort,
  Zynwheel,
};

// "ZYNMENU" ... "ZYNWHEEL"; "END" for End.
std::string_view program_title(ProgramName name);
// The program a name stands for, compared without regard to case.
std::optional<ProgramName> program_from_name(std::string_view name);

// What every program is given: the console, the suite directory, the printer,
// the clock and the maker of its random numbers. Owned by the caller of the
// runner; outlives every program.
struct SuiteContext {
  Console& console;
  const SuiteDir& suite;
  PrintDevice& printer;
  Clock clock;
  // A program that draws random numbers makes its generator once, at its
  // start, and keeps it for its run: each start begins from the same state.
  RandomFactory make_random = make_suite_random;
};

class Program {
 public:
  virtual ~Program() = default;
  // Runs the program from its beginning; returns the next program or End.
  virtual ProgramName run() = 0;
};

// The one factory of the programs: a new object of the program class P, built
// from the context for one run. P is declared in its folder's header and
// defined in its .cpp, which instantiates this for it
// (common/suite/make_program.h); the table of programs and the tests name it
// by its class, make_program<SortProgram>.
template <typename P>
std::unique_ptr<Program> make_program(SuiteContext& context);

}  // namespace quorvix

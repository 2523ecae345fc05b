// The programs of the suite and the hand-over between them. A program is a
// class whose members are its run-wide variables, built fresh each time it
// starts; run() shows its screens and returns the program to hand control to,
// or End. Only the files and the console screen survive a hand-over.
//
// What every program has:
//
// - Its state: the run-wide variables are members of its class, which its
//   .cpp defines, local to that file; the runner builds a new object at every
//   start (make_program below), so each start begins afresh. No globals.
// - Its files through common/: the configuration and flag files and the
//   drawing database (common/files), its printouts through the one print-job
//   helper of common/ui; it draws only through the console and the toolkit,
//   never on the terminal.
// - Its error trap (common/ui/error_trap.h): from the point where the program
//   arms it, an error shows the program's own screen, and a key leads where
//   the program says. Before that, an error leaves run() and ends the suite
//   with its message.
// - Its hand-over: run() returns the ProgramName of the next program.
//
// A program has one of two shapes:
//
// - A menu program made of steps: an enum of its steps, one member function
//   per screen that shows it and returns the next step, and a loop over them
//   in run(), each step inside the trap. The restart point (the program's
//   menu) is the step the others go back to; the steps that leave name the
//   program handed to. ZYNMENU (menu/menu_program.cpp: its trap armed by the
//   first load of the database), ZYNNEW2 (analysis/analysis_program.cpp:
//   armed from the start), ZYNWHEEL (wheel/wheel_program.cpp: a trap for
//   each step, showing its failure panel, or the screen of the trap a
//   printout or CHECK YOUR BETS armed) and ZYNSTAT2
//   (charts/database_listing/database_listing_program.cpp: its steps inside
//   the chart frame).
// - A straight-through program inside its trap: run() goes once through the
//   program's screens inside the trap, and the hand-back follows however they
//   ended. ZYNSORT (sort/sort_program.cpp); ZYNNEW (bank/bank_program.cpp),
//   whose pass shows the bank screen again after each action until the user
//   returns; and the charts ZYNSTAT1, ZYNNEW3, ZYNNEW5 and ZYNSTAT3
//   (charts/<name>/<name>_program.cpp), whose screens run inside the chart
//   frame (charts/frame/chart_program.h), which also writes the sort flag
//   where the chart's rules say.
//
// Its registration: the folder's header declares the class, its .cpp
// instantiates make_program for it, and app/programs.cpp names it with its
// title (README.md, "Adding a program", says what the build needs).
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

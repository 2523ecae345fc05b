// The programs of the suite and the hand-over between them. A program is a
// class whose members are its run-wide variables, built fresh each time it
// starts; run() shows its screens and returns the program to hand control to,
// or End. Only the files and the console screen survive a hand-over.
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

}  // namespace quorvix

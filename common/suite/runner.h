// The hand-over runner: constructs the named program, runs it, takes the name
// it returns, and repeats until End.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "common/suite/program.h"

namespace quorvix {

using ProgramFactory = std::function<std::unique_ptr<Program>(SuiteContext&)>;

// The programs a build holds, by name.
class ProgramRegistry {
 public:
  void add(ProgramName name, ProgramFactory factory);
  // Takes a program out (the tests' build without it); nothing when it is not there.
  void remove(ProgramName name);
  // Null when the program is not part of this build.
  const ProgramFactory* find(ProgramName name) const;

 private:
  std::map<ProgramName, ProgramFactory> factories_;
};

// Control was handed to a program this build does not hold.
struct ProgramMissing : std::runtime_error {
  explicit ProgramMissing(ProgramName name);
  ProgramName program;
};

class Runner {
 public:
  Runner(SuiteContext& context, const ProgramRegistry& registry)
      : context_(context), registry_(registry) {}

  // Runs `first`, then each program handed control to, until End. Throws
  // ProgramMissing for a program not in the registry. `on_start`, when given,
  // is told each program as it starts (the tests keep the hand-over trail).
  void run(ProgramName first, const std::function<void(ProgramName)>& on_start = {});

 private:
  SuiteContext& context_;
  const ProgramRegistry& registry_;
};

}  // namespace quorvix

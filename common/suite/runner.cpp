/*
 * Keeps a table of program factories and drives the hand-over loop, where each program's return
 * value picks the next factory.
 */
#include "common/suite/runner.h"

#include <string>

namespace quorvix {

void ProgramRegistry::add(ProgramName name, ProgramFactory factory) {
  // Adding a name again replaces its factory.
  factories_[name] = std::move(factory);
}

void ProgramRegistry::remove(ProgramName name) { factories_.erase(name); }

// The pointer leads into the map: it survives adding other programs but not removing this one.
const ProgramFactory* ProgramRegistry::find(ProgramName name) const {
  auto found = factories_.find(name);
  return found == factories_.end() ? nullptr : &found->second;
}

ProgramMissing::ProgramMissing(ProgramName name)
    : std::runtime_error("The program " + std::string(program_title(name)) +
                         " is not part of this build of the suite."),
      program(name) {}

void Runner::run(ProgramName first, const std::function<void(ProgramName)>& on_start) {
  ProgramName next = first;
  while (next != ProgramName::End) {
    const ProgramFactory* factory = registry_.find(next);
    if (factory == nullptr) throw ProgramMissing(next);
    // Called after the lookup, so a missing program throws without being announced.
    if (on_start) on_start(next);
    // The program object lives for one run only: nothing survives it but files
    // and the screen.
    next = (*factory)(context_)->run();
  }
}

}  // namespace quorvix

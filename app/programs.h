// Every program this build holds, for the runner. The program folders register
// their programs with quorvix_add_program() in their CMakeLists.txt; the table
// of those programs is generated from that (app/program_table.h.in).
#pragma once

#include <memory>

#include "common/suite/runner.h"

namespace quorvix {

// One program of the build: its name and the factory its folder's header declares.
struct ProgramEntry {
  ProgramName name;
  std::unique_ptr<Program> (*make)(SuiteContext& context);
};

// A registry of every program of the build.
ProgramRegistry make_program_registry();

}  // namespace quorvix

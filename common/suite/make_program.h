// The definition of make_program (common/suite/program.h), for a program's
// own .cpp: there its class is complete, and the one line
//
//   template std::unique_ptr<Program> make_program<SortProgram>(SuiteContext&);
//
// makes its factory. Every other file names the program by its class alone.
#pragma once

#include <memory>

#include "common/suite/program.h"

namespace quorvix {

template <typename P>
std::unique_ptr<Program> make_program(SuiteContext& context) {
  return std::make_unique<P>(context);
}

}  // namespace quorvix

#include "app/programs.h"

// Each program folder that joins the build defines QUORVIX_HAS_<LIBRARY> for
// this file (see app/CMakeLists.txt) and registers its program below.

namespace quorvix {

ProgramRegistry make_program_registry() {
  ProgramRegistry registry;
  return registry;
}

}  // namespace quorvix

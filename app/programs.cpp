#include "app/programs.h"

#include "app/program_table.h"

namespace quorvix {

ProgramRegistry make_program_registry() {
  ProgramRegistry registry;
  for (const ProgramEntry& program : kBuiltPrograms) registry.add(program.name, program.make);
  return registry;
}

}  // namespace quorvix

// SYSTEM SETUP's choice D: how to back up the drawing database.
#pragma once

#include "common/console/console.h"

namespace quorvix {

// Shows the instructions and waits for a key.
void show_backup_instructions(Console& console);

}  // namespace quorvix

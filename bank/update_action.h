// The update action of the bank: for a date the user types, each drawing of
// that date is shown in turn and its date, its numbers or both can be
// changed; a changed drawing keeps its place in the file.
#pragma once

#include "bank/bank_run.h"

namespace quorvix {

// Runs until the user leaves it; control then goes back to the bank screen.
void run_update_action(const BankRun& bank);

}  // namespace quorvix

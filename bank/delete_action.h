// The delete action of the bank: for a date the user types, each drawing of
// that date is shown in turn and can be deleted.
#pragma once

#include "bank/bank_run.h"

namespace quorvix {

// Runs until the user leaves it; control then goes back to the bank screen.
void run_delete_action(const BankRun& bank);

}  // namespace quorvix

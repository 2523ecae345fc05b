// The add action of the bank: drawings typed key by key, checked for a date
// already recorded, confirmed, appended to the database and listed.
#pragma once

#include "bank/bank_run.h"

namespace quorvix {

// Runs until the user leaves it; control then goes back to the bank screen.
void run_add_action(const BankRun& bank);

}  // namespace quorvix

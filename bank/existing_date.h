// The add action's check for a drawing date already recorded: one rewrite
// pass over the database in which the first drawing of the date, if any,
// leads to the question whether the new drawing shall replace it.
#pragma once

#include <string>

#include "bank/bank_run.h"

namespace quorvix {

struct ExistingDate {
  bool exists = false;
  bool replace = false;       // the user lets the new drawing replace the old one
  bool another_date = false;  // not replaced, and the user wants to type another date
};

// Every drawing is kept by this pass, the one of the date too: a drawing the
// user lets the new one replace leaves the file only when the add action
// stores the new one, so abandoning the entry loses nothing.
ExistingDate check_existing_date(const BankRun& bank, const GameSetup& header,
                                 const std::string& date);

}  // namespace quorvix

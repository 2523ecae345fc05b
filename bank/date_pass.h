// The pass the add, update and delete actions make for a date the user
// typed: one rewrite of the database in which each drawing of that date is
// offered to the action's dialogue and every other drawing is kept.
#pragma once

#include <functional>
#include <string>

#include "bank/bank_run.h"

namespace quorvix {

// Rewrites the database under a fresh `header`; each drawing dated `date`
// goes to `offer`, which decides what is written for it. Returns whether any
// drawing had the date.
bool offer_drawings_of(const BankRun& bank, const GameSetup& header, const std::string& date,
                       const std::function<RewriteDecision(const Drawing&)>& offer);

}  // namespace quorvix

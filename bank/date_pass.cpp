/*
 * Turns a date search into a single rewrite, so the caller's offer runs in the middle of the pass,
 * once for each matching drawing.
 */
#include "bank/date_pass.h"

namespace quorvix {

bool offer_drawings_of(const BankRun& bank, const GameSetup& header, const std::string& date,
                       const std::function<RewriteDecision(const Drawing&)>& offer) {
  bool found = false;
  bank.database().rewrite(header, [&](const Drawing& drawing) {
    if (drawing.date != date) return RewriteDecision::keep();
    // Set before the offer decides, so a drawing that is then dropped still counts as found.
    found = true;
    return offer(drawing);
  });
  return found;
}

}  // namespace quorvix

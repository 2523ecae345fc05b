// The search of CHECK FOR WINNERS: which drawings of the database hold three
// or more of a set of numbers among their six main numbers, and the report
// line each one prints: its date, the numbers that hit in the order searched
// and, when bonus numbers take part, the last search number that is one of
// its bonus numbers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/drawings.h"

namespace quorvix {

struct WinnerSearch {
  std::vector<int> numbers;  // S(1..n), 3 to 18 different numbers, in the order typed
  bool bonus = false;        // bonus numbers take part (the bonus mode is not "3")
};

// The fewest hits a drawing reported has.
inline constexpr int kFewestWinningHits = 3;

// The report line of a drawing that holds at least three search numbers
// among its main numbers; nullopt for any other. 21 blanks (28 when bonus
// numbers take no part), the date "01/05/89", 4 blanks, each hit as two
// digits and a blank, blanks that line up the lines of fewer than six hits,
// then "   BONUS: 40" when a search number is one of its bonus numbers.
std::optional<std::string> winner_line(const Drawing& drawing, const WinnerSearch& search);

// The drawings of the database after the first `skipped`, front to back
// (each one read and checked), searched; `report` is given each report line.
// Returns the lines reported. Throws what the database's reader throws.
int search_winners(const DrawingDatabase& database, int skipped, const WinnerSearch& search,
                   const std::function<void(std::string_view line)>& report);

}  // namespace quorvix

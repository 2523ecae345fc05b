// The rules that keep a database whole when a history is imported into it:
// every row is checked first; a drawing of the history equal to a recorded
// one (the same date, the same six main numbers in any order, the same bonus
// numbers of the game) is skipped; a drawing whose date is recorded with
// other numbers is a conflict, unless the import may replace the drawings of
// that date. Any bad row or conflict refuses the whole import. Otherwise the
// result is the recorded drawings (those of a replaced date changed in
// place) and the new ones, put in time order (equal dates keeping their
// order).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "common/files/drawings.h"
#include "common/history/history_game.h"
#include "common/history/history_problems.h"
#include "common/history/history_reader.h"

namespace quorvix {

struct ImportPlan {
  // The database after the import, in time order (empty when refused).
  std::vector<Drawing> drawings;
  int read = 0;      // the drawings of the history
  int rows = 0;      // the rows that gave them (and the bad rows)
  int added = 0;     // drawings whose date is new
  int skipped = 0;   // drawings already recorded
  int replaced = 0;  // drawings that replaced those recorded for their date
  // Bad rows and conflicts, by line. Any: the import is refused.
  ProblemList problems;

  bool refused() const { return !problems.empty(); }
  // Whether the import changes the recorded drawings.
  bool changes() const { return added > 0 || replaced > 0; }
};

struct ImportRules {
  // A drawing whose date is recorded with other numbers replaces every
  // drawing recorded for that date, with all the history's drawings of that
  // date (otherwise it is a conflict).
  bool replace = false;
};

// The database would hold more drawings than it may.
struct DatabaseTooLarge : std::runtime_error {
  DatabaseTooLarge(std::size_t drawings, std::size_t most);
};

// Throws DatabaseTooLarge when the result would hold more than `most_drawings`.
ImportPlan plan_import(HistoryTable history, const HistoryGame& game, std::vector<Drawing> recorded,
                       ImportRules rules, std::size_t most_drawings = HistoryLimits{}.drawings);

// Whether two drawings are one: the same date, main numbers and bonus
// numbers of the game.
bool same_drawing(const Drawing& a, const Drawing& b, BonusPositions bonus);

}  // namespace quorvix

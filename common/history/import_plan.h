// The rules that keep a database whole when a history is imported into it:
// every row is checked first; a row equal to a recorded drawing (the same
// date, the same six main numbers in any order, the same bonus numbers of
// the game) is skipped; a row whose date is recorded with other numbers is a
// conflict, unless the import may replace that drawing; two rows of one date
// with other numbers contradict each other. Any bad row or conflict refuses
// the whole import. Otherwise the result is the recorded drawings (replaced
// ones changed in place) and the new ones, put in time order (equal dates
// keeping their order).
#pragma once

#include <vector>

#include "common/files/drawings.h"
#include "common/history/history_csv.h"
#include "common/history/history_rows.h"

namespace quorvix {

struct ImportPlan {
  // The database after the import, in time order (empty when refused).
  std::vector<Drawing> drawings;
  int read = 0;      // the lines that should hold a drawing
  int added = 0;     // rows whose date is new
  int skipped = 0;   // rows already recorded (or repeated in the history)
  int replaced = 0;  // rows that replaced the drawing recorded for their date
  // Bad rows and conflicts, by line. Any: the import is refused.
  std::vector<LineProblem> problems;

  bool refused() const { return !problems.empty(); }
  // Whether the import changes the recorded drawings.
  bool changes() const { return added > 0 || replaced > 0; }
  int conflicts() const;
};

struct ImportRules {
  // A row whose date is recorded with other numbers replaces every drawing
  // recorded for that date (otherwise it is a conflict).
  bool replace = false;
};

ImportPlan plan_import(const HistoryTable& history, const HistoryGame& game,
                       std::vector<Drawing> recorded, ImportRules rules);

// Whether two drawings are one: the same date, main numbers and bonus
// numbers of the game.
bool same_drawing(const Drawing& a, const Drawing& b, BonusPositions bonus);

}  // namespace quorvix

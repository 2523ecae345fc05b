// A drive's drawings as a history in CSV, the form `zynmenu export` writes
// and `zynmenu import` reads back to the same database: a header row naming
// the columns date, n1 to n6 and the bonus columns of the game, then one row
// per drawing, ISO dates, LF line ends. What the plain form cannot carry has
// columns of its own, written only when a drawing needs them: kept_bonus and
// kept_bonus2 for a bonus number recorded while the game drew it (the game
// has dropped it since), and drawing_of_date (1, 2, ...) for a date that
// more than one drawing has.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/files/drawings.h"
#include "common/game/calendar.h"
#include "common/game/game_rules.h"

namespace quorvix {

// The columns of a history beside date and n1 to n6.
struct HistoryColumns {
  bool bonus = false;
  bool bonus2 = false;
  bool kept_bonus = false;
  bool kept_bonus2 = false;
  bool drawing_of_date = false;
};

// "1998-01-31".
std::string iso_date(const CalendarDate& date);
// A stored date MMDDYY in that form, through the century window: "013198"
// gives "1998-01-31", and "023189", stored by an older version of the suite,
// "1989-02-31" as it stands (text that is no stored date stays as it is).
std::string iso_date_of(std::string_view mmddyy);

// The columns a history of the drawings needs: the game's bonus columns, a
// kept-bonus column for a bonus position the game lacks but a drawing holds
// a number in (nothing recorded is left out), and drawing_of_date when two
// drawings share a date.
HistoryColumns history_columns(BonusPositions game, const std::vector<Drawing>& drawings);

// The history of `drawings`, in their order: the header row, then one row per
// drawing with its ISO date (through the century window), its main numbers
// as stored and, in the columns given, its bonus numbers (a blank cell for
// 0) and its place among the drawings of its date. LF line ends.
std::string history_csv(const std::vector<Drawing>& drawings, HistoryColumns columns);

}  // namespace quorvix

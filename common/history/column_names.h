// The columns of a history and the names lotteries and their fans give them.
// A header name is compared without regard to case, blanks, "_", "-" and
// "#", so "Winning Number 1", "winning_number_1" and "WINNING NUMBER #1" are
// one name. The table:
//
//   date         date, draw date, drawing date, date drawn, datum,
//                ziehungsdatum, fecha
//   n1 .. n6     n1, ball 1, number 1, num 1, number drawn 1, drawn number 1,
//                winning number 1, main number 1, zahl 1, lottozahl 1,
//                gewinnzahl 1 (and so on to 6)
//   numbers      numbers, winning numbers, numbers drawn, drawn numbers,
//                main numbers, balls, lottozahlen, gewinnzahlen: the six
//                main numbers in one cell
//   bonus        bonus, bonus 1, bonus number, bonus ball, supplementary,
//                supplementary 1, supplementary number, supp 1, zusatzzahl,
//                additional number
//   bonus2       bonus 2, bonus number 2, bonus ball 2, supplementary 2,
//                supplementary number 2, supp 2
//   (extra)      any of the n1 names with 7 or more, any of the bonus names
//                with 3 or more, superzahl, super number, powerball, mega
//                ball: a number the suite's games do not draw
//
// and two names of the suite's own export: kept bonus, kept bonus2 (a bonus
// number recorded while the game drew it, kept since the game dropped it)
// and drawing of date (which of the drawings of one date a row is).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvix {

enum class HistoryField {
  Date,
  N1,
  N2,
  N3,
  N4,
  N5,
  N6,
  Numbers,        // the six main numbers in one cell
  Bonus,          // bonus number 1
  Bonus2,         // bonus number 2
  KeptBonus,      // bonus number 1, also in a game that no longer draws it
  KeptBonus2,     // bonus number 2, likewise
  DrawingOfDate,  // 1, 2, ...: the drawings of one date, in order
  ExtraNumber,    // a number the game does not draw
};
inline constexpr std::size_t kHistoryFields = 14;

// The main number field n1 to n6 of a position 0 to 5.
HistoryField main_field(int position);

// The name of a field in messages, in the export and for --column: "date",
// "n3", "numbers", "bonus2", "kept_bonus", "drawing_of_date".
std::string_view field_name(HistoryField field);

// A header name as it is compared: lower case, without blanks, "_", "-" and "#".
std::string comparable_name(std::string_view header);

// The field the names table gives a header name, if any.
std::optional<HistoryField> field_of_header(std::string_view header);

// The field --column names: date, n1 to n6, numbers, bonus or bonus2 (in any
// case); unset for any other.
std::optional<HistoryField> field_of_option(std::string_view name);

}  // namespace quorvix

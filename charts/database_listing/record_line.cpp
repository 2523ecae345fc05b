/*
 * Lays out a listing row and its header in fixed columns. Each piece carries its own leading
 * blanks, so a piece's column follows from the lengths of those before it. Widening one gap moves
 * everything to its right, and the header literals, spaced by hand, must then be changed to match.
 */
#include "charts/database_listing/record_line.h"

#include <algorithm>

#include "common/game/drawing_text.h"
#include "common/text/numtext.h"

namespace quorvix {
namespace {

// The last column of the label "COUNT", and the column the date starts in.
constexpr int kCountLabelEnd = 11;
constexpr std::size_t kDateColumn = 23;

std::string three_places(int value) { return picture_text("###", static_cast<float>(value)); }

bool shows_bonus(const Drawing& drawing, std::string_view bonus_code) {
  if (bonus_code == "1") return drawing.bonus1 != 0;
  if (bonus_code == "2") return drawing.bonus1 != 0 || drawing.bonus2 != 0;
  return false;
}

// On paper the six numbers end in column 68, so one bonus number takes columns 75 to 77 and a pair
// takes 73 to 78.
std::string bonus_gap(std::string_view bonus_code, ListingMedium medium) {
  if (medium == ListingMedium::Screen) return std::string(2, ' ');
  return std::string(bonus_code == "2" ? 4 : 6, ' ');
}

}  // namespace

RecordLine record_line(int position, int listed, const Drawing& drawing,
                       std::string_view bonus_code, ListingMedium medium) {
  RecordLine line;
  const int places = count_places(listed, 3);
  // Three or four places leave seven blanks; five leave 11 - 5 = 6, so the count still ends in
  // column 11.
  const int blanks = std::min(7, kCountLabelEnd - places);
  line.count = std::string(static_cast<std::size_t>(blanks), ' ') + count_text(position, places);
  // Fills up to column 22: a count of 7 + 3 characters gets 12 blanks, one of 7 + 4 or 6 + 5 gets
  // 11.
  line.date = std::string(kDateColumn - 1 - line.count.size(), ' ') +
              date_with_slashes(drawing.date);
  line.numbers = std::string(medium == ListingMedium::Screen ? 9 : 10, ' ');
  for (std::size_t i = 0; i < drawing.main.size(); ++i) {
    line.numbers += three_places(drawing.main[i]);
    if (i + 1 < drawing.main.size()) line.numbers += "  ";
  }
  if (shows_bonus(drawing, bonus_code)) {
    line.bonus = bonus_gap(bonus_code, medium) + three_places(drawing.bonus1);
    if (bonus_code == "2") line.bonus += three_places(drawing.bonus2);
  }
  return line;
}

ColumnHeader column_header(std::string_view bonus_code, ListingMedium medium) {
  const bool bonus = bonus_code == "1" || bonus_code == "2";
  if (medium == ListingMedium::Screen) {
    if (!bonus) return {"      COUNT             DATE                   NUMBERS DRAWN", ""};
    return {"      COUNT             DATE                   NUMBERS DRAWN       ", "   BONUS"};
  }
  if (!bonus) return {"      COUNT             DATE                    NUMBERS DRAWN", ""};
  // The printout uses the text field alone, so on paper the bonus label has to be part of it.
  return {"      COUNT             DATE                    NUMBERS DRAWN            BONUS", ""};
}

}  // namespace quorvix

/*
 * Scans the drawing database in file order and turns each drawing with enough hits into a report
 * line. The reader is sequential: the header is read first, and skipped records are still read,
 * since that is what moves it on.
 */
#include "wheel/winner_search.h"

#include <algorithm>
#include <array>

#include "common/game/drawing_text.h"
#include "common/game/hits.h"

namespace quorvix {
namespace {

// After the hits of a line of three, four or five: the blanks that line up
// what follows (none after six).
constexpr std::array<int, 7> kBlanksAfterHits{0, 0, 0, 7, 4, 1, 0};

}  // namespace

std::optional<std::string> winner_line(const Drawing& drawing, const WinnerSearch& search) {
  std::string hits;
  int hit_count = 0;
  int bonus_hit = 0;
  for (int number : search.numbers) {
    if (has_main_number(drawing, number)) {
      hits += two_digits(number) + " ";
      ++hit_count;
    }
    // A 0 among the numbers must not match a bonus field that holds 0.
    if (search.bonus && number != 0 && (number == drawing.bonus1 || number == drawing.bonus2)) {
      bonus_hit = number;
    }
  }
  // A bonus hit does not count towards this minimum.
  if (hit_count < kFewestWinningHits) return std::nullopt;
  std::string line(search.bonus ? 21 : 28, ' ');
  line += date_with_slashes(drawing.date) + "    " + hits;
  // Three hits take 9 characters plus 7 blanks, four 12 plus 4, five 15 plus 1: 16 each time.
  const auto lined_up = static_cast<std::size_t>(std::min(hit_count, 6));
  line += std::string(static_cast<std::size_t>(kBlanksAfterHits[lined_up]), ' ');
  if (bonus_hit != 0) line += "   BONUS: " + two_digits(bonus_hit);
  return line;
}

int search_winners(const DrawingDatabase& database, int skipped, const WinnerSearch& search,
                   const std::function<void(std::string_view line)>& report) {
  DrawingReader reader = database.open();
  reader.read_header();
  int record = 0;
  int reported = 0;
  while (!reader.at_end()) {
    const Drawing drawing = reader.read_drawing();
    // With 3 skipped, record 4 is the first examined.
    if (++record <= skipped) continue;
    if (const std::optional<std::string> line = winner_line(drawing, search)) {
      report(*line);
      ++reported;
    }
  }
  return reported;
}

}  // namespace quorvix

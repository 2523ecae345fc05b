#include "common/ui/range_question.h"

#include <cmath>

#include "common/console/keys.h"
#include "common/text/numtext.h"
#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

constexpr int kRow = 12;
constexpr int kFieldColumn = 68;

constexpr int kCountPlaces = 3;

// Shows the question; returns the column where the answer is typed. A count of
// 1,000 or more is shown in full and makes the question longer by the places
// it adds ("4210", one more; 99,999, two more): the rest of the question and
// the answer move right by as many columns.
int show_question(Console& console, int recorded) {
  const std::string count = count_text(recorded, kCountPlaces);
  console.color(kBlueOnWhite);
  console.put(kRow, 8,
              " Select 10 To " + count + " Drawings For Analysis or <ENTER> for All:      ");
  return kFieldColumn + static_cast<int>(count.size()) - kCountPlaces;
}

bool leaves(const std::string& text, bool x_leaves) {
  if (text == std::string(1, kEscChar)) return true;
  return x_leaves && (text == "x" || text == "X");
}

void show_wrong_entry(Console& console, Colours blanks) {
  show_timed_message(console, {.row = 14,
                               .column = 27,
                               .text = " WRONG ENTRY - TRY AGAIN! ",
                               .colours = kRedOnWhite,
                               .pause = 6000,
                               .blank_width = 0});
  console.color(blanks);
  blank_rows(console, kRow, 21, 1, kColumns);
}

}  // namespace

std::optional<DrawingRange> drawing_range_of(const std::string& text, int recorded) {
  const float value = text_to_number(text);
  if (value == 0.0f) return DrawingRange{recorded, str_text(static_cast<float>(recorded))};
  // A count of drawings is whole: 12.5 is refused rather than rounded.
  if (value < kFewestDrawingsInRange || value > static_cast<float>(recorded) ||
      value != std::floor(value)) {
    return std::nullopt;
  }
  return DrawingRange{static_cast<int>(value), text};
}

std::optional<DrawingRange> ask_drawing_range(Console& console, const RangeQuestion& question) {
  for (;;) {
    const int field_column = show_question(console, question.recorded);
    const std::string text = line_input_field(console, kRow, field_column);
    if (leaves(text, question.x_leaves)) return std::nullopt;
    if (std::optional<DrawingRange> range = drawing_range_of(text, question.recorded)) {
      return range;
    }
    show_wrong_entry(console, question.wrong_blanks);
  }
}

}  // namespace quorvix

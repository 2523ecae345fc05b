/*
 * Draws the screen parts that show one drawing, each function setting its own colours first.
 * show_in_record_box draws the box, empties its row and leaves the text to show_drawing_row. The
 * copy it returns has the hidden bonus numbers zeroed, so a caller that saves it drops them.
 */
#include "bank/record_view.h"

#include "common/game/drawing_text.h"
#include "common/ui/box.h"
#include "common/ui/title_frame.h"

namespace quorvix {
namespace {

constexpr int kDateColumn = 43;
constexpr int kFirstNumberColumn = 52;
constexpr int kNumberSpacing = 3;
constexpr int kBonus1Column = 70;
constexpr int kBonus2Column = 73;

}  // namespace

void draw_action_frame(Console& console, Colours colours, int border) {
  console.color(colours.fg, colours.bg, border);
  console.cls();
  draw_title_frame(console, {.notice = kNotice});
}

Drawing show_in_record_box(Console& console, const Drawing& drawing, Colours box,
                           BonusPositions shown) {
  console.color(box);
  draw_box(console, 6, 41, 8, 76);
  // Clears columns 42 to 75, inside the border; show_drawing_row writes nothing at a hidden bonus
  // position and so clears no old digits there.
  console.blanks(7, 42, 34);
  Drawing kept = with_bonus_positions(drawing, shown);
  show_drawing_row(console, 7, kept, kRecordDate, shown);
  return kept;
}

void show_drawing_row(Console& console, int row, const Drawing& drawing, Colours date_colours,
                      BonusPositions shown) {
  console.color(date_colours);
  console.put(row, kDateColumn, date_with_slashes(drawing.date));
  console.color(kBrightWhiteOnBlack);
  for (int i = 0; i < 6; ++i) {
    console.put(row, kFirstNumberColumn + i * kNumberSpacing, two_digits(drawing.main[i]));
  }
  console.color(kLightGreenOnBlack);
  if (shown.first) console.put(row, kBonus1Column, two_digits(drawing.bonus1));
  if (shown.second) console.put(row, kBonus2Column, two_digits(drawing.bonus2));
}

}  // namespace quorvix

// The parts the action screens of the bank share: the title frame, the
// ESC hint, the record box and one drawing shown on a row in the record layout (date in
// columns 43-50, main numbers from column 52 every three columns, bonus
// numbers in columns 70 and 73).
#pragma once

#include "bank/game_rules.h"
#include "common/console/console.h"
#include "common/files/drawings.h"

namespace quorvix {

inline constexpr const char* kProductTitle = "Quorvix (tm)";
inline constexpr const char* kNotice = " Quorvix (tm) Lottery Tracking ";

// Clears the screen in `colours` (and the border) and draws the title box
// from (2,17) to (4,63) with the notice over its top edge and the product
// title at (23,19).
void draw_action_frame(Console& console, Colours colours, int border);

// "(Press ESC To EXIT)" at (22,32) in the current colours for a pause of
// 6000 steps, then blanked.
void show_exit_hint(Console& console);

// The record box from (6,41) to (8,76) in `box` colours, its inner row
// blanked and the drawing shown there with its date in 12 on 0. Returns the
// drawing as the screen keeps it: 0 in each bonus position not `shown`.
Drawing show_in_record_box(Console& console, const Drawing& drawing, Colours box,
                           BonusPositions shown);

// The drawing on `row`: its date in `date_colours`, the main numbers in 15 on
// 0, the bonus positions shown in 10 on 0.
void show_drawing_row(Console& console, int row, const Drawing& drawing, Colours date_colours,
                      BonusPositions shown);

}  // namespace quorvix

// The parts the action screens of the bank share: the title frame, the ESC
// hint, the record box and one drawing shown on a row in the record layout
// (date in columns 43-50, main numbers from column 52 every three columns,
// bonus numbers in columns 70 and 73).
#pragma once

#include "common/console/console.h"
#include "common/files/drawings.h"
#include "common/game/game_rules.h"
#include "common/ui/colours.h"

namespace quorvix {

inline constexpr const char* kNotice = " Quorvix (tm) Lottery Tracking ";

// A drawing's date as the record box and the list of added drawings show it.
inline constexpr Colours kRecordDate{.fg = colour::kLightRed, .bg = colour::kBlack};

// Clears the screen in `colours` (and the border) and draws the title frame
// (common/ui/title_frame.h) with the bank's notice over its top edge.
void draw_action_frame(Console& console, Colours colours, int border);

// The record box from (6,41) to (8,76) in `box` colours, its inner row
// blanked and the drawing shown there with its date in kRecordDate. Returns
// the drawing as the screen keeps it: 0 in each bonus position not `shown`.
Drawing show_in_record_box(Console& console, const Drawing& drawing, Colours box,
                           BonusPositions shown);

// The drawing on `row`: its date in `date_colours`, the main numbers in
// bright white on black, the bonus positions shown in light green on black.
void show_drawing_row(Console& console, int row, const Drawing& drawing, Colours date_colours,
                      BonusPositions shown);

}  // namespace quorvix

// ZYNNEW2's own screens outside the charts: the loading line, the cyan frame
// with its black panel, the nine-item analysis menu, and the screen of a data
// file it cannot use.
#pragma once

#include "common/console/console.h"
#include "common/ui/error_trap.h"
#include "common/ui/menu.h"

namespace quorvix {

enum class AnalysisItem {
  ScreenTrend = 1,
  SpotTrend,
  Statistics,
  SkipHit,
  HitSequence,
  Occurrence,
  RepeatingSets,
  Listing,
  MainMenu,
};

// The screen cleared in the current colours and "Loading Menu....." at (22, 2).
void show_loading_line(Console& console);

// ZYNSORT's message blanked from rows 21 and 22 of the screen it left, after
// a sort; the colours for the menu set.
void remove_sort_message(Console& console);

// The frame, repainted in cyan: the box with its title bar, the black panel
// for the menu, the arrow hint, the notice, the title and the product title.
void draw_analysis_frame(Console& console);

// The analysis menu with its bar on item 1, for the panel of the frame.
HighlightMenu analysis_menu(Console& console);

// The frame's top, "SEARCHING HIGH and LOW Cannot Use Its Data Files:" and
// the way back to the main menu; the error's text goes on the white band of
// analysis_failure_message().
void paint_analysis_failure(Console& console);

// Where a failure screen of ZYNNEW2 writes the error's text: up to four lines
// on a white band.
MessageArea analysis_failure_message();

}  // namespace quorvix

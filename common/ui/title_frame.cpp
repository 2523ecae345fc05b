/*
 * Draws the title frame and the timed ESC hint.
 */
#include "common/ui/title_frame.h"

#include "common/text/brand.h"
#include "common/ui/box.h"

namespace quorvix {

void draw_title_frame(Console& console, const TitleFrame& frame) {
  draw_box(console, 2, 17, 4, frame.right);
  console.put(2, frame.notice_column, frame.notice);
  // Set after the box and notice, which keep the caller's colours; these colours stay current on
  // return.
  if (frame.title_colours) console.color(*frame.title_colours);
  console.put(frame.title_row, frame.title_column, kProductTitleMark);
}

void show_exit_hint(Console& console, const ExitHint& hint) {
  console.put(hint.row, hint.column, hint.text);
  console.pause(hint.pause);
  console.blanks(hint.row, hint.column, hint.blanks);
}

}  // namespace quorvix

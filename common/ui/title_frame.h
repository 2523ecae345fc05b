// The title frame most screens of the suite open with, and the ESC hint they
// show below it: a double-line box from (2, 17) to (4, right) with the
// program's notice over its top edge and the product title near the foot of
// the screen; "(Press ESC To EXIT)" at (22, 32) for a pause, then blanked.
//
//   repaint_screen(console, kYellowOnBlack);
//   draw_title_frame(console, {.notice = kNotice, .title_column = 18});
//   console.put(3, 23, "LOTTERY NUMBERS - STATISTICS CHART");
//   show_exit_hint(console);
#pragma once

#include <optional>
#include <string_view>

#include "common/console/console.h"

namespace quorvix {

struct TitleFrame {
  int right = 63;  // the box's right column
  std::string_view notice{};
  int notice_column = 22;
  // The product title "Quorvix (tm)", in its own colours when given.
  int title_row = 23;
  int title_column = 19;
  std::optional<Colours> title_colours{};
};

// The box, the notice and the product title, in the current colours (the
// title in its own when given); the caller has painted the screen.
void draw_title_frame(Console& console, const TitleFrame& frame = {});

struct ExitHint {
  int row = 22;
  int column = 32;
  std::string_view text = "(Press ESC To EXIT)";
  long pause = 6000;
  int blanks = 19;  // written over it after the pause
};

// The hint in the current colours for its pause, then its blanks.
void show_exit_hint(Console& console, const ExitHint& hint = {});

}  // namespace quorvix

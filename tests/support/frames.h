// Double-line boxes and the title frame the screens open with, checked whole:
// every corner, edge and tee in its glyph and its colours, so a test states a
// box by where it stands, not cell by cell as bytes. On failure the checks
// print the whole screen (checks.h).
//
//   EXPECT_TRUE(shows_box(s.screen(), {.top = 9, .left = 20, .bottom = 13, .right = 60},
//                         kYellowOnCyan));
//   EXPECT_TRUE(shows_title_frame(s.screen(), {.notice = " (c) 2026 Kestrava, Inc. ",
//                                              .colours = kLightGreenOnBrown,
//                                              .title = "PLACE YOUR BETS - SYSTEM SELECTION",
//                                              .title_column = 23,
//                                              .title_colours = kLightCyanOnBrown}));
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "common/console/screen.h"

namespace quorvix::testing {

struct Box {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  // Text written over the top edge (a notice), in the box's colours.
  std::string_view notice{};
  int notice_column = 0;
  // The rows of its inner lines (a title bar's): ╠ ═ ╣.
  std::vector<int> dividers{};
};

// Whether the screen shows the box: ╔ ═ ╗ on its top row (the notice in its
// place), ║ down both sides, ╠ ═ ╣ on each divider row, ╚ ═ ╝ on its bottom
// row, all in `colours`.
::testing::AssertionResult shows_box(const Screen& screen, const Box& box, Colours colours);

// The title frame (common/ui/title_frame.h): the box from (2, 17) to
// (4, right) with the notice over its top edge, the screen's title on row 3
// and the product title "Quorvix (tm)" near the foot of the screen.
struct TitleFrameLook {
  int right = 63;
  std::string_view notice{};
  int notice_column = 22;
  Colours colours{};  // the box and the notice
  std::string_view title{};
  int title_column = 0;
  Colours title_colours{};
  int product_row = 23;
  int product_column = 19;
  // The product title's colours when they are not the box's.
  std::optional<Colours> product_colours{};
};

::testing::AssertionResult shows_title_frame(const Screen& screen, const TitleFrameLook& frame);

}  // namespace quorvix::testing

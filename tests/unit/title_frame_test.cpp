// The title frame and the ESC hint the screens open with.
#include "common/ui/title_frame.h"

#include <gtest/gtest.h>

#include "common/console/scripted_backend.h"
#include "tests/support/checks.h"
#include "tests/support/frames.h"

namespace quorvix {
namespace {

using testing::shows;

TEST(TitleFrame, BoxNoticeAndProductTitleWhereTheScreenSays) {
  ScriptedBackend backend;
  Console console(backend);
  console.color(kLightGreenOnBlack);
  // Only the product title takes title_colours. The box and the notice come out in the light green
  // set on the console just before, so that call has to precede the drawing.
  draw_title_frame(console, {.right = 64, .notice = " notice ", .title_colours = kYellowOnBlack});
  EXPECT_TRUE(testing::shows_title_frame(console.screen(), {.right = 64,
                                                            .notice = " notice ",
                                                            .colours = kLightGreenOnBlack,
                                                            .product_colours = kYellowOnBlack}));
}

TEST(TitleFrame, TheExitHintStandsForItsPauseAndIsBlanked) {
  ScriptedBackend backend;
  // Snapshots must be on before the hint is shown, because it blanks itself before returning.
  backend.keep_pause_snapshots(true);
  Console console(backend);
  console.color(kBrightWhiteOnBlue);
  show_exit_hint(console);
  EXPECT_TRUE(shows(backend.screen_at_pause(0), 22, 32, "(Press ESC To EXIT)", kBrightWhiteOnBlue));
  // Read before the second hint, so the 6000 steps belong to the first one alone.
  EXPECT_EQ(backend.pause_steps(), 6000);
  // 19 is the length of "(Press ESC To EXIT)", so the default blanking covers the whole text.
  EXPECT_TRUE(shows(console.screen(), 22, 32, std::string(19, ' ')));
  show_exit_hint(console, {.text = "Press ESC To Exit", .blanks = 20});
  EXPECT_TRUE(shows(backend.screen_at_pause(1), 22, 32, "Press ESC To Exit"));
}

}  // namespace
}  // namespace quorvix

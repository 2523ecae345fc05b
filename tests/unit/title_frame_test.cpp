// The title frame and the ESC hint the screens open with.
#include <gtest/gtest.h>

#include "common/console/scripted_backend.h"
#include "common/ui/title_frame.h"
#include "tests/support/checks.h"

namespace quorvix {
namespace {

using testing::shows;

TEST(TitleFrame, BoxNoticeAndProductTitleWhereTheScreenSays) {
  ScriptedBackend backend;
  Console console(backend);
  console.color(kLightGreenOnBlack);
  draw_title_frame(console, {.right = 64, .notice = " notice ", .title_colours = kYellowOnBlack});
  EXPECT_TRUE(shows(console.screen(), 2, 17, "\xC9\xCD\xCD\xCD\xCD", kLightGreenOnBlack));
  EXPECT_TRUE(shows(console.screen(), 2, 22, " notice ", kLightGreenOnBlack));
  EXPECT_TRUE(shows(console.screen(), 2, 64, "\xBB"));
  EXPECT_TRUE(shows(console.screen(), 3, 17, "\xBA"));
  EXPECT_TRUE(shows(console.screen(), 3, 64, "\xBA"));
  EXPECT_TRUE(shows(console.screen(), 4, 64, "\xBC", kLightGreenOnBlack));
  EXPECT_TRUE(shows(console.screen(), 23, 19, "Quorvix (tm)", kYellowOnBlack));
}

TEST(TitleFrame, TheExitHintStandsForItsPauseAndIsBlanked) {
  ScriptedBackend backend;
  backend.keep_pause_snapshots(true);
  Console console(backend);
  console.color(kBrightWhiteOnBlue);
  show_exit_hint(console);
  EXPECT_TRUE(shows(backend.screen_at_pause(0), 22, 32, "(Press ESC To EXIT)", kBrightWhiteOnBlue));
  EXPECT_EQ(backend.pause_steps(), 6000);
  EXPECT_TRUE(shows(console.screen(), 22, 32, std::string(19, ' ')));
  show_exit_hint(console, {.text = "Press ESC To Exit", .blanks = 20});
  EXPECT_TRUE(shows(backend.screen_at_pause(1), 22, 32, "Press ESC To Exit"));
}

}  // namespace
}  // namespace quorvix

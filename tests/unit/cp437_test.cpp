// The code page of the screens and the pause-step setting of the terminal.
#include "common/console/cp437.h"

#include <gtest/gtest.h>

#include <set>

#include "common/console/terminal_backend.h"

namespace quorvix {
namespace {

TEST(Cp437, EveryByteShowsAsAPrintableCharacterAndTypedCharactersMapBack) {
  std::set<char32_t> seen;
  for (int byte = 0; byte < 256; ++byte) {
    char32_t shown = cp437_to_unicode(static_cast<unsigned char>(byte));
    EXPECT_FALSE(shown < 0x20 || (shown >= 0x7F && shown < 0xA0)) << "byte " << byte;
    if (byte == 0 || byte == 32 || byte == 255) continue;  // the blanks
    EXPECT_TRUE(seen.insert(shown).second) << "byte " << byte << " shares its glyph";
    EXPECT_EQ(unicode_to_cp437(shown), static_cast<unsigned char>(byte)) << "byte " << byte;
  }
}

TEST(Cp437, TheGlyphsOfTheScreens) {
  const std::pair<unsigned char, char32_t> cases[] = {
      {201, U'╔'}, {187, U'╗'}, {200, U'╚'}, {188, U'╝'}, {205, U'═'}, {186, U'║'},
      {204, U'╠'}, {185, U'╣'}, {206, U'╬'}, {254, U'■'}, {8, U'◘'},   {18, U'↕'},
      {176, U'░'}, {178, U'▓'}, {219, U'█'}, {179, U'│'}, {192, U'└'}, {196, U'─'},
      {197, U'┼'}, {180, U'┤'}, {95, U'_'},  {65, U'A'},
  };
  for (auto [byte, glyph] : cases) EXPECT_EQ(cp437_to_unicode(byte), glyph) << int(byte);
  EXPECT_EQ(unicode_to_cp437(U'€'), std::nullopt);
}

TEST(PauseStep, IsAWholeNumberOfMicrosecondsOrTheDefault) {
  const std::pair<const char*, long> cases[] = {
      {nullptr, 500}, {"0", 0}, {"750", 750}, {"-5", 500}, {"12abc", 500}, {"", 500}, {" 5", 500},
  };
  for (auto [text, step] : cases) EXPECT_EQ(pause_step_from(text), step) << (text ? text : "unset");
}

// A loop of polls and pauses waits in the terminal library for what its
// pauses fell short of a turn; a poll without a pause before it never waits.
TEST(IdlePoll, WaitsForTheRestOfATurnOnlyAfterAPause) {
  struct Case {
    bool paused;
    long since_last_poll_ms;
    long wait_ms;
  };
  const Case cases[] = {
      {false, 0, 0},
      {false, 1000, 0},
      {true, 0, kIdleCycleMs},
      {true, 20, kIdleCycleMs - 20},
      {true, kIdleCycleMs, 0},
      {true, 1500, 0},  // a pause step of 500 us: a turn of the splash takes 1.5 s
  };
  for (const Case& c : cases) {
    EXPECT_EQ(idle_poll_wait_ms(c.paused, c.since_last_poll_ms), c.wait_ms)
        << c.paused << " " << c.since_last_poll_ms;
  }
}

}  // namespace
}  // namespace quorvix

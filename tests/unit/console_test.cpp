// The console model: where text lands, colours, clearing, scrolling, keys.
#include "common/console/console.h"

#include <gtest/gtest.h>

#include "common/console/scripted_backend.h"
#include "tests/support/checks.h"

namespace quorvix {
namespace {

using testing::shows;

// The backend is declared before the console because members are built in the order of their
// declaration, and the console is built from the backend.
struct ConsoleFixture : ::testing::Test {
  ScriptedBackend backend;
  Console console{backend};
  const Screen& screen() const { return console.screen(); }
};

TEST_F(ConsoleFixture, PutWritesAtRowAndColumnFromOneAndKeepsTheCursorAfterTheText) {
  console.put(3, 10, "HELLO");
  EXPECT_TRUE(shows(screen(), 3, 9, " HELLO "));
  EXPECT_EQ(console.screen().cursor_row(), 3);
  // Five characters from column 10 fill columns 10 to 14, which leaves the cursor in column 15.
  EXPECT_EQ(console.screen().cursor_column(), 15);
}

TEST_F(ConsoleFixture, PrintWithoutContinueMovesToColumnOneOfTheNextRow) {
  console.locate(5, 20);
  console.print("AB");
  // The second argument keeps the cursor behind the text; without it, as in the call before, print
  // ends the line.
  console.print("CD", true);
  EXPECT_TRUE(shows(screen(), 5, 20, "AB"));
  EXPECT_TRUE(shows(screen(), 6, 1, "CD"));
}

TEST_F(ConsoleFixture, TextPastColumnEightyRunsOnToTheNextRow) {
  console.put(1, 79, "XYZ");
  EXPECT_TRUE(shows(screen(), 1, 79, "XY"));
  EXPECT_TRUE(shows(screen(), 2, 1, "Z"));
}

TEST_F(ConsoleFixture, ALineFillingRowEightyThenEndedMovesDownOneRowOnly) {
  console.locate(1, 1);
  // The 80 characters fill row 1 to its last column, and the end of the line must not add a second
  // step down. Otherwise a full line would be followed by an empty row and "next" would land on
  // row 3.
  console.print(std::string(80, '#'));
  console.print("next", true);
  EXPECT_TRUE(shows(screen(), 2, 1, "next"));
}

TEST_F(ConsoleFixture, EndingALineOnRowTwentyFiveScrollsTheScreenUp) {
  console.put(2, 1, "second");
  console.locate(25, 1);
  // The line end on the last row moves every row up by one: row 2 becomes row 1, and "bottom"
  // itself ends on row 24. The cursor stays on row 25, now free for the next line.
  console.print("bottom");
  EXPECT_TRUE(shows(screen(), 1, 1, "second"));
  EXPECT_TRUE(shows(screen(), 24, 1, "bottom"));
  EXPECT_EQ(console.screen().cursor_row(), 25);
}

TEST_F(ConsoleFixture, TextCarriesTheCurrentColoursAndBlinkingForegrounds) {
  console.color(kBlinkingLightGreenOnBlue);
  console.put(4, 4, "_");
  EXPECT_TRUE(shows(screen(), 4, 4, "_", kBlinkingLightGreenOnBlue));
  // A cell keeps the plain colour and the blinking apart, so fg compares equal to light green
  // without the blink.
  const Cell& cell = console.screen().at(4, 4);
  EXPECT_EQ(cell.fg, colour::kLightGreen);
  EXPECT_TRUE(cell.blink);
}

TEST_F(ConsoleFixture, ClearFillsEveryCellWithBlanksInTheBackgroundAndHomesTheCursor) {
  console.put(10, 10, "text");
  // The third colour is the border, which is checked after the clearing together with the
  // background.
  console.color(colour::kBrightWhite, colour::kBlue, colour::kBlue);
  console.cls();
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      ASSERT_EQ(console.screen().at(r, c).glyph, ' ');
      ASSERT_EQ(console.screen().at(r, c).bg, colour::kBlue);
    }
  }
  EXPECT_EQ(console.screen().cursor_row(), 1);
  EXPECT_EQ(console.screen().cursor_column(), 1);
  EXPECT_EQ(console.screen().border(), colour::kBlue);
}

TEST_F(ConsoleFixture, EveryByteIsAGlyphSoControlCharactersNeverActAsControls) {
  // The length is passed so that the string is exactly these 8 bytes, one for each of columns 1 to
  // 8. The carriage return is the fifth byte and so must be the glyph in column 5.
  console.put(7, 1, std::string("\x1b[2J\r\n\x07\x08", 8));
  EXPECT_EQ(console.screen().at(7, 1).glyph, 0x1b);
  EXPECT_EQ(console.screen().at(7, 5).glyph, '\r');
  EXPECT_EQ(console.screen().at(7, 8).glyph, 0x08);
  EXPECT_EQ(console.screen().cursor_row(), 7);
}

TEST_F(ConsoleFixture, PositionsOutsideTheGridAreClampedNotACrash) {
  // Row and column are clamped separately to the nearest edge: 0 becomes 1, and 99 becomes row 25
  // or column 80.
  console.put(0, 0, "a");
  console.put(99, 99, "b");
  EXPECT_EQ(console.screen().at(1, 1).glyph, 'a');
  EXPECT_EQ(console.screen().at(25, 80).glyph, 'b');
}

TEST(ScriptedBackend, CountsPausesAndSoundsAndStopsWhenTheScriptIsUsedUp) {
  ScriptedBackend backend("a<Idle><Down>");
  Console console(backend);
  // Pause steps add up over the calls, 3500 and 500 to 4000, and take no key from the script.
  console.pause(3500);
  console.beep();
  console.pause(500);
  console.buzz();
  EXPECT_EQ(console.inkey(), "a");
  // The idle entry makes this one poll come back empty, as if no key had been pressed.
  EXPECT_EQ(console.inkey(), "");
  EXPECT_EQ(console.wait_key(), kDownKey);
  // With no key left a waiting read throws, so a program under test ends instead of waiting
  // forever.
  EXPECT_THROW(console.wait_key(), ConsoleStop);
  EXPECT_EQ(backend.pause_steps(), 4000);
  EXPECT_EQ(backend.beeps(), 1);
  EXPECT_EQ(backend.buzzes(), 1);
}

TEST(ScriptedBackend, AWaitingReadPassesOverIdlePolls) {
  ScriptedBackend backend("<Idle><Idle>x");
  Console console(backend);
  EXPECT_EQ(console.wait_key(), "x");
}

TEST(ScriptedBackend, KeepsTheScreenAsItWasAtEachPause) {
  ScriptedBackend backend;
  // Snapshots have to be switched on before the pause that is to be looked at.
  backend.keep_pause_snapshots(true);
  Console console(backend);
  console.put(12, 28, "INVALID");
  console.pause(3500);
  console.blanks(12, 28, 7);
  ASSERT_EQ(backend.pauses_recorded(), 1u);
  // Columns count from 1 and the row's text from 0, so column 28 is index 27. The snapshot still
  // shows the word although the blanks have since wiped it from the live screen.
  EXPECT_EQ(backend.screen_at_pause(0).row_text(12).substr(27, 7), "INVALID");
  EXPECT_EQ(console.screen().row_text(12).substr(27, 7), "       ");
}

// A script in key notation and the keys it must yield, in order.
struct KeyCase {
  const char* script;
  std::vector<Key> keys;
};

class KeyNotation : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyNotation, ParsesToTheKeysTheProgramsRead) {
  std::vector<Key> parsed;
  for (const ScriptedKey& key : parse_key_script(GetParam().script)) parsed.push_back(key.key);
  EXPECT_EQ(parsed, GetParam().keys);
}

// A "<" opens a name and is therefore written <lt>, while ">" outside a name stands for itself.
// The key for <Char:0> is built with a length, because a plain literal would end at the zero byte
// and give an empty key.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyNotation,
    ::testing::Values(
        KeyCase{"49<Enter>", {"4", "9", "\r"}},
        KeyCase{"<Up><Down><Left><Right>",
                {extended_key(72), extended_key(80), extended_key(75), extended_key(77)}},
        KeyCase{"<Esc><Bs><Tab><Space>", {"\x1b", "\b", "\t", " "}},
        KeyCase{"<F1><F10><F12><Home><PgDn>",
                {extended_key(59), extended_key(68), extended_key(static_cast<char>(134)),
                 extended_key(71), extended_key(81)}},
        KeyCase{"<lt>a>", {"<", "a", ">"}},
        KeyCase{"<Char:200><Char:0>", {"\xC8", std::string(1, '\0')}},
        KeyCase{"", {}}));

TEST(KeyNotation, RejectsUnknownNamesAndUnclosedBrackets) {
  EXPECT_THROW(parse_key_script("<Nope>"), std::invalid_argument);
  EXPECT_THROW(parse_key_script("ab<Enter"), std::invalid_argument);
  // A character code has to fit one byte, so 256 is the first value refused.
  EXPECT_THROW(parse_key_script("<Char:256>"), std::invalid_argument);
}

TEST(KeyNotation, NamesRoundTrip) {
  // These are the spellings key_name itself produces: a named key gets its name, a plain letter
  // stays bare, and byte 200 falls back to its number.
  for (const char* script : {"<Enter>", "<Down>", "<F11>", "a", "<lt>", "<Char:200>", "<Esc>"}) {
    auto keys = parse_key_script(script);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(key_name(keys[0].key), script);
  }
}

}  // namespace
}  // namespace quorvix

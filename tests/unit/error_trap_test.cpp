// The error trap: the program's own error screen with the error's text
// masked and cut to fit, the step it goes back to, errors let out before
// the trap is armed, and the screen of a trap armed in the failing step.
#include "common/ui/error_trap.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/console/scripted_backend.h"
#include "common/files/file_error.h"
#include "common/printer/printer.h"
#include "common/ui/colours.h"

namespace quorvix {
namespace {

TEST(ErrorText, IsMaskedToPrintableCharacters) {
  EXPECT_EQ(masked("a/numbers.zyn, line 12: the date \"139982\" is not a date"),
            "a/numbers.zyn, line 12: the date \"139982\" is not a date");
  // Carriage return, line feed, escape, DEL and the byte 0xE9 each become one '?', so the length
  // stays the same. The printable rest of the escape sequence, "[2J", is kept: without its escape
  // character a terminal shows it as plain text.
  EXPECT_EQ(masked("bad\r\nline\x1b[2J\x7f\xe9"), "bad??line?[2J??");
}

struct WrapCase {
  const char* name;
  std::string text;
  std::size_t width;
  // The most lines the result may have. "one two three four" at width 9 needs all 3: "one two
  // three" would be 13 wide and "three four" 10, one too many.
  std::size_t lines;
  std::vector<std::string> expected;
};

class WrappedLines : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrappedLines, CutAtBlanksAndShortenedWhereTheTextDoesNotFit) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(wrapped_lines(c.text, c.width, c.lines), c.expected);
  for (const std::string& line : wrapped_lines(c.text, c.width, c.lines)) {
    EXPECT_LE(line.size(), c.width) << line;
  }
}

// In FoldersOfThePath the result is 43 wide; keeping the share folder as well would make it 49,
// over the 47 allowed. Empty text gives no lines, not one empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrappedLines,
    ::testing::Values(
        WrapCase{"Fits", "setupb.zyn has no header line", 40, 1, {"setupb.zyn has no header line"}},
        WrapCase{"AtBlanks", "one two three four", 9, 3, {"one two", "three", "four"}},
        WrapCase{"WordLongerThanTheLine", "abcdefghij", 4, 3, {"abcd", "efgh", "ij"}},
        // The folders at the front of a path give way first.
        WrapCase{"FoldersOfThePath",
                 "/home/user/.local/share/quorvix/b/numbers.zyn: cannot be opened",
                 47,
                 1,
                 {".../quorvix/b/numbers.zyn: cannot be opened"}},
        // Then the middle: the start and the reason stay.
        WrapCase{"Middle",
                 "numbers.zyn, line 12: the date \"1399821234567\" is not a date",
                 40,
                 1,
                 {"numbers.zyn,...9821234567\" is not a date"}},
        WrapCase{"Empty", "", 40, 1, {}}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// Members are built in the order they stand, so the backend must come before the console that
// works on it.
struct Trap : ::testing::Test {
  ScriptedBackend backend;
  Console console{backend};
  ErrorScreen screen{
      .paint =
          [](Console& c) {
            c.color(kLightCyanOnBlack);
            c.cls();
            c.put(12, 14, "Data File Not Found");
            c.color(kYellowOnBlack);
          },
      .message = {
          .row = 16, .column = 2, .width = 78, .colours = kLightCyanOnBlack, .centred = true}};
};

TEST_F(Trap, ShowsTheProgramsScreenWithTheErrorsTextAndGoesBackWhereTheKeySays) {
  backend.add_keys("<Esc>");
  ErrorTrap trap(console, screen);
  // run<int> catches the step's exception, paints the screen, writes the message, reads a key and
  // returns what the second function makes of it: 1 for Esc, 2 for another key.
  const int next = trap.run<int>([]() -> int { throw FormatError("a/numbers.zyn, line 3: bad"); },
                                 [](const Key& key) { return is_esc(key) ? 1 : 2; });
  EXPECT_EQ(next, 1);
  EXPECT_EQ(console.screen().row_text(12).substr(13, 19), "Data File Not Found");
  const std::string text = "a/numbers.zyn, line 3: bad";
  // The message field starts at column 2 and is 78 wide; the text is 26 long, so (78 - 26) / 2 =
  // 26 columns stay free before it and it starts at column 28. Columns count from 1 and row_text
  // from 0, hence column - 1.
  const int column = 2 + (78 - static_cast<int>(text.size())) / 2;
  EXPECT_EQ(console.screen().row_text(16).substr(column - 1, text.size()), text);
  EXPECT_EQ(console.screen().at(16, column).fg, colour::kLightCyan);
  EXPECT_EQ(console.colours(), kYellowOnBlack) << "the colours the screen left";
}

TEST_F(Trap, ReturnsTheStepsOwnResultWhenNothingGoesWrong) {
  ErrorTrap trap(console, screen);
  EXPECT_EQ(trap.run<int>([] { return 7; }, [](const Key&) { return 0; }), 7);
  // No key is scripted and no event may have reached the backend: the trap neither paints nor
  // reads when the step succeeds.
  EXPECT_TRUE(backend.events().empty());
}

TEST_F(Trap, LetsTheErrorOutUntilItIsArmedAlsoByTheStepThatFails) {
  ErrorTrap trap(console, screen, /*armed=*/false);
  EXPECT_THROW(trap.run<int>([]() -> int { throw FileError("x"); }, [](const Key&) { return 0; }),
               FileError);
  backend.add_keys("<Enter>");
  EXPECT_EQ(trap.run<int>(
                [&]() -> int {
                  // The armed state must be looked at when the exception arrives, not when the
                  // step starts, as the step arms the trap itself.
                  trap.arm();
                  throw FileError("x");
                },
                [](const Key&) { return 3; }),
            3);
}

// A trap whose screen is looked up when the error comes shows the screen of
// the trap the failing step armed.
TEST_F(Trap, ShowsTheScreenArmedWhenTheErrorComes) {
  ErrorScreen armed_later{.paint = [](Console& c) { c.put(12, 29, " Printer is Not Ready. "); },
                          .message = {.row = 16, .column = 8, .width = 66}};
  std::optional<ErrorScreen> armed;
  // Both variables are captured by reference, so the lambda sees what the step assigns. A screen
  // fetched at construction would be the fixture's "Data File Not Found".
  ErrorTrap trap(console, [&] { return armed ? *armed : screen; });
  backend.add_keys(" ");
  trap.run<int>(
      [&]() -> int {
        armed = armed_later;
        throw PrinterNotReady("printer not ready at line 5");
      },
      [](const Key&) { return 0; });
  EXPECT_EQ(console.screen().row_text(12).substr(28, 23), " Printer is Not Ready. ");
  EXPECT_EQ(console.screen().row_text(16).substr(7, 27), "printer not ready at line 5");
}

}  // namespace
}  // namespace quorvix

// The key vocabulary and the two-digit number field, through the scripted
// console: which keys each cell accepts, what ESC does, the value of the two
// keys and how an accepted number is shown again.
#include <gtest/gtest.h>

#include "common/console/keys.h"
#include "common/console/scripted_backend.h"
#include "common/ui/two_digit_field.h"
#include "tests/support/checks.h"

namespace quorvix {
namespace {

TEST(KeyVocabulary, DigitsYesNoLettersInEitherCase) {
  EXPECT_TRUE(is_digit_key("0"));
  EXPECT_TRUE(is_digit_key("9"));
  EXPECT_FALSE(is_digit_key("a"));
  EXPECT_FALSE(is_digit_key("\r"));
  EXPECT_FALSE(is_digit_key(""));
  // An extended key built from '5' is not the digit 5: the code of an arrow or function key must
  // not pass for a typed character.
  EXPECT_FALSE(is_digit_key(extended_key('5')));
  EXPECT_TRUE(is_yes("Y"));
  EXPECT_TRUE(is_yes("y"));
  EXPECT_FALSE(is_yes("n"));
  EXPECT_FALSE(is_yes("\x1b"));
  EXPECT_TRUE(is_no("N"));
  EXPECT_TRUE(is_no("n"));
  EXPECT_FALSE(is_no("Y"));
  EXPECT_TRUE(is_letter_key("X", 'x'));
  EXPECT_TRUE(is_letter_key("x", 'X'));
  EXPECT_FALSE(is_letter_key("y", 'x'));
  EXPECT_FALSE(is_letter_key("", 'x'));
  EXPECT_TRUE(is_one_of("b", "aAbBcC"));
  EXPECT_FALSE(is_one_of("d", "aAbBcC"));
  EXPECT_FALSE(is_one_of(kDownKey, "aAbBcC"));
  EXPECT_EQ(lower("E"), 'e');
  EXPECT_EQ(lower("e"), 'e');
  EXPECT_EQ(lower("7"), '7');
  // An extended key gives '\0', so comparing the result with a letter fails as it should.
  EXPECT_EQ(lower(kUpKey), '\0');
}

// One run of the field: the keys typed, the style that says which of them a cell takes, and how
// the field must end.
struct FieldCase {
  const char* name;
  const char* keys;
  TwoDigitStyle style;
  TwoDigitEnd end;
  int value;              // Accepted only
  const char* redisplay;  // Accepted only
  const char* cells;      // the two cells afterwards
};

class TwoDigit : public ::testing::TestWithParam<FieldCase> {};

constexpr TwoDigitStyle kPlain{.row = 5, .column = 10};
constexpr TwoDigitStyle kEscEchoed{.row = 5, .column = 10, .keys = {.esc = EscKey::Echoed}};
// The reverse of the plain style, in which Enter is refused as a first key and accepted as a
// second.
constexpr TwoDigitStyle kEnterFirstDigitSecond{
    .row = 5, .column = 10, .first = {.enter = true}, .second = {.enter = false}};
constexpr TwoDigitStyle kXFirst{.row = 5, .column = 10, .first = {.others = "Xx"}};
// An X in the second cell ends the field as Left but is shown, where Esc would leave the mark
// standing: "4X" against "4_".
constexpr TwoDigitStyle kXLeaves{.row = 5, .column = 10, .second_leaves = "Xx"};

TEST_P(TwoDigit, TakesTwoKeysCheckedAsTheyCome) {
  const FieldCase& c = GetParam();
  ScriptedBackend backend(c.keys);
  Console console(backend);
  const TwoDigitEntry entry = two_digit_field(console, c.style);
  EXPECT_EQ(entry.end, c.end);
  EXPECT_EQ(console.screen().row_text(5).substr(9, 2), c.cells);
  if (c.end == TwoDigitEnd::Accepted) {
    EXPECT_EQ(entry.value, c.value);
    EXPECT_EQ(entry.redisplay(), c.redisplay);
    // A single digit with Enter leaves "7 " in the cells; the redisplay writes "07" over it, so
    // the screen agrees with the value.
    show_redisplay(console, c.style, entry);
    EXPECT_EQ(console.screen().row_text(5).substr(9, 2), c.redisplay);
  }
  // Each script ends with the key that ends the field. A field that stopped early would leave keys
  // over, and one that read on would run out of script and throw ConsoleStop.
  EXPECT_TRUE(backend.script_used_up()) << "no key read after the field ended";
}

// Enter or X as a first key makes the whole entry worth 0, whatever digit follows: Enter then 9
// shows " 9" and x then 5 shows "x5", yet both have the value 0 and are shown again as "00".
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoDigit,
    ::testing::Values(
        FieldCase{"TwoDigits", "49", kPlain, TwoDigitEnd::Accepted, 49, "49", "49"},
        FieldCase{"LeadingZero", "07", kPlain, TwoDigitEnd::Accepted, 7, "07", "07"},
        FieldCase{"DigitAndEnter", "7<Enter>", kPlain, TwoDigitEnd::Accepted, 7, "07", "7 "},
        FieldCase{"ZeroAndEnter", "0<Enter>", kPlain, TwoDigitEnd::Accepted, 0, "00", "0 "},
        // A first key that is not accepted ends the field at once, shown.
        FieldCase{"LetterFirst", "a", kPlain, TwoDigitEnd::Invalid, 0, "", "a "},
        FieldCase{"EnterFirst", "<Enter>", kPlain, TwoDigitEnd::Invalid, 0, "", "  "},
        FieldCase{"LetterSecond", "4a", kPlain, TwoDigitEnd::Invalid, 0, "", "4a"},
        // ESC leaves unechoed, or is echoed as a blank and refused.
        FieldCase{"EscFirstLeaves", "<Esc>", kPlain, TwoDigitEnd::Left, 0, "", "_ "},
        FieldCase{"EscSecondLeaves", "4<Esc>", kPlain, TwoDigitEnd::Left, 0, "", "4_"},
        FieldCase{"EscEchoedFirst", "<Esc>", kEscEchoed, TwoDigitEnd::Invalid, 0, "", "  "},
        FieldCase{"EscEchoedSecond", "4<Esc>", kEscEchoed, TwoDigitEnd::Invalid, 0, "", "4 "},
        // The highest number of a game: Enter may come first, a digit must follow.
        FieldCase{"EnterThenDigit", "<Enter>9", kEnterFirstDigitSecond, TwoDigitEnd::Accepted, 0,
                  "00", " 9"},
        FieldCase{"DigitThenEnterRefused", "4<Enter>", kEnterFirstDigitSecond, TwoDigitEnd::Invalid,
                  0, "", "4 "},
        // X as a first key is taken, and is worth 0.
        FieldCase{"XFirst", "x5", kXFirst, TwoDigitEnd::Accepted, 0, "00", "x5"},
        FieldCase{"XSecondLeaves", "4X", kXLeaves, TwoDigitEnd::Left, 0, "", "4X"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(TwoDigitField, MarksAndEchoesInItsColoursOnItsBackground) {
  // One key only, so the second read throws ConsoleStop and the screen is caught in mid-entry,
  // with the digit echoed in the first cell and the mark waiting in the second.
  ScriptedBackend backend("4");
  Console console(backend);
  // A colour unlike the field's is set first, so cells drawn in the console's current colours
  // would fail the checks.
  console.color(kYellowOnBlack);
  const TwoDigitStyle style{.row = 11,
                            .column = 24,
                            .background = colour::kCyan,
                            .keys = {.mark = colour::blinking(colour::kRed), .echo = colour::kRed}};
  EXPECT_THROW(two_digit_field(console, style), ConsoleStop);
  const Cell& echo = console.screen().at(11, 24);
  EXPECT_EQ(echo.glyph, '4');
  EXPECT_EQ(testing::colours_of(echo), kRedOnCyan);
  const Cell& mark = console.screen().at(11, 25);
  EXPECT_EQ(mark.glyph, '_');
  EXPECT_EQ(testing::colours_of(mark), kBlinkingRedOnCyan);
}

}  // namespace
}  // namespace quorvix

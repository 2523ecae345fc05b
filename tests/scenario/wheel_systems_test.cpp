// The system selection screen: its twenty choices cell by cell, letters in
// either case, the message for any other key, and ESC back to the bet menu.
#include "common/bets/systems.h"
#include "tests/scenario/wheel_fixture.h"

namespace quorvix {
namespace {

using namespace testing::wheel;
using testing::RunEnd;
using testing::Scenario;

constexpr Colours kScreen = kLightGreenOnBrown;
constexpr Colours kLabel = kLightCyanOnBrown;
constexpr Colours kLetterBox = kRedOnWhite;

TEST(WheelSystemSelection, ShowsTheTwentySystemsWhereTheScreenPutsThem) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keys(kHot);
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.screen().border(), colour::kBrown);
  EXPECT_TRUE(testing::shows_title_frame(s.screen(), {.notice = kNotice,
                                                      .colours = kScreen,
                                                      .title = "PLACE YOUR BETS - SYSTEM SELECTION",
                                                      .title_column = 23,
                                                      .title_colours = kLabel}));
  EXPECT_TRUE(s.shows(9, 9, "  FULL SYSTEMS:", kYellowOnBrown));
  EXPECT_TRUE(s.shows(6, 32, "ABBREVIATED SYSTEMS:", kYellowOnBrown));
  const struct {
    char letter;
    int row;
    int column;
    const char* label;
  } choices[] = {
      {'A', 6, 7, "  STRAIGHT SIX"},       {'B', 11, 7, "  7 NUMBERS - 6/6"},
      {'C', 13, 7, "  8 NUMBERS - 6/6"},   {'D', 15, 7, "  9 NUMBERS - 6/6"},
      {'E', 17, 7, " 10 NUMBERS - 6/6"},   {'F', 8, 31, "   8 NUMBERS - 4/4"},
      {'G', 10, 31, "   9 NUMBERS - 4/4"}, {'H', 12, 31, "  10 NUMBERS - 4/4"},
      {'I', 14, 31, "  11 NUMBERS - 4/4"}, {'J', 16, 31, "  12 NUMBERS - 4/4"},
      {'K', 18, 31, "  13 NUMBERS - 4/4"}, {'L', 20, 31, "  14 NUMBERS - 4/4"},
      {'M', 6, 55, "  15 NUMBERS - 4/4"},  {'N', 8, 55, "   8 NUMBERS - 5/5"},
      {'O', 10, 55, "   9 NUMBERS - 5/5"}, {'P', 12, 55, "  10 NUMBERS - 5/5"},
      {'Q', 14, 55, "  14 NUMBERS - 4/5"}, {'R', 16, 55, "  16 NUMBERS - 4/6"},
      {'S', 18, 55, "  18 NUMBERS - 4/6"}, {'T', 20, 55, "  12 NUMBERS - 5/6"},
  };
  for (const auto& c : choices) {
    EXPECT_TRUE(s.shows(c.row, c.column, std::string{' ', c.letter, ' '}, kLetterBox)) << c.letter;
    EXPECT_TRUE(s.shows(c.row, c.column + 3, c.label, kLabel)) << c.letter;
  }
  EXPECT_TRUE(s.shows(22, 30, "< Press ESC To EXIT >", kWhiteOnBrown));
  EXPECT_TRUE(s.shows(20, 7, "ENTER CHOICE: ", kBrightWhiteOnBrown));
  EXPECT_TRUE(s.shows(20, 21, "_", kBlinkingYellowOnBrown));
}

TEST(WheelSystemSelection, ALetterInEitherCaseSelectsItsSystem) {
  for (const char* key : {"g", "G"}) {
    Scenario s;
    set_up_wheel(s, plain_history());
    s.keep_pause_snapshots().keys(kHot + key);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << key;
    // The key echoed for the pause, then the bet screen of system G.
    EXPECT_TRUE(testing::shows(s.screen_at_pause(0), 20, 21, key, kYellowOnBrown)) << key;
    EXPECT_EQ(s.pauses().front(), 1500);
    EXPECT_TRUE(s.shows(5, 2, " ABBREVIATED SYSTEM - 9 NUMBERS 4/4 - 12 GAMES ", kYellowOnBlue))
        << key;
    EXPECT_EQ(your_row(s, 9).size(), 9u);
  }
}

TEST(WheelSystemSelection, AnyOtherKeyIsAnInvalidChoiceAndTheQuestionComesAgain) {
  for (const char* key : {"U", "1", "<Enter>", "<F1>"}) {
    Scenario s;
    set_up_wheel(s, plain_history());
    s.keep_pause_snapshots().keys(kHot + key);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << key;
    ASSERT_EQ(s.pauses(), (std::vector<long>{1500, 4000})) << key;
    EXPECT_TRUE(testing::shows(s.screen_at_pause(1), 22, 25, "< INVALID CHOICE - TRY AGAIN >",
                               kBlackOnBrown))
        << key;
    EXPECT_EQ(s.beeps(), 1) << key;
    // Blanked again (33 cells), the prompt written anew over them.
    EXPECT_TRUE(s.shows(22, 25, "     < Press ESC To EXIT >    ")) << key;
    EXPECT_TRUE(s.shows(20, 21, "_", kBlinkingYellowOnBrown)) << key;
  }
}

TEST(WheelSystemSelection, EscLeadsBackToTheBetMenu) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keys(kDue + "<Esc>");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
  EXPECT_TRUE(s.shows(8, 17, " Select HOT NUMBERS Only     (WHEELING SYSTEMS) ", kBlackOnWhite));
}

}  // namespace
}  // namespace quorvix

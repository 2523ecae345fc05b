// The bet screen of a wheel bet: its head and position legend, the screen or
// printer question, the game grid with its row bump and pages, and the
// continue prompt.
#include <cstdio>

#include "tests/scenario/wheel_fixture.h"

namespace quorvix {
namespace {

using namespace testing::wheel;
using testing::RunEnd;
using testing::Scenario;

// The label of game g in the grid: "GAME#" and g in three places.
std::string label(int game) {
  char text[16];
  std::snprintf(text, sizeof text, "GAME#%3d", game);
  return text;
}

TEST(WheelBetScreen, TheHeadNamesTheSystemTheMethodAndTheGame) {
  const struct {
    std::string method;
    const char* label;
    Colours colours;
  } cases[] = {{kHot, "- HOT NUMBERS -", kLightRedOnBlue},
               {kDue, "- DUE NUMBERS -", kLightCyanOnBlue},
               {kCombo, "- ZYN NUMBERS -", kLightMagentaOnBlue},
               {kYourOwn, "- YOUR NUMBERS -", kBrightWhiteOnBlue},
               {kRandom, " RANDOM NUMBERS ", kWhiteOnBlue}};
  for (const auto& c : cases) {
    Scenario s;
    set_up_wheel(s, plain_history(), -1, 45);
    s.keys(c.method + "L");
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << c.label;
    EXPECT_EQ(s.screen().border(), colour::kWhite);
    EXPECT_TRUE(testing::shows_title_frame(s.screen(), {.notice = kNotice,
                                                        .colours = kBlueOnWhite,
                                                        .title = "PLACE YOUR BETS - BET COMPILER",
                                                        .title_column = 25,
                                                        .title_colours = kRedOnWhite,
                                                        .product_colours = kRedOnWhite}));
    // The description (its dash under the label's first character), the
    // label, and the game after the blue bar's blanks.
    EXPECT_TRUE(s.shows(5, 2, " ABBREVIATED SYSTEM - 14 NUMBERS 4/4 - 108 GAMES ", kYellowOnBlue));
    EXPECT_TRUE(s.shows(5, 51, c.label, c.colours)) << c.label;
    EXPECT_TRUE(s.shows(5, 67, " PICK 6 / 45 ", kLightGreenOnBlue));
    EXPECT_EQ(s.colours(5, 79), kLightGreenOnBlue);
    EXPECT_EQ(s.colours(5, 80), kBlueOnWhite);
  }
}

TEST(WheelBetScreen, TheLegendNumbersThePositionsOverTheirRuler) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keys(kHot + "s");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(6, 2, "SYS.:", kBlackOnWhite));
  EXPECT_TRUE(s.shows(8, 2, "YOUR:", kBlackOnWhite));
  EXPECT_TRUE(s.shows(6, 7, " 1 ", kBlackOnWhite));
  EXPECT_TRUE(s.shows(6, 43, " 10 ", kBlackOnWhite));
  EXPECT_TRUE(s.shows(6, 75, " 18 ", kBlackOnWhite));
  std::string ruler;
  for (int k = 1; k < 18; ++k) ruler += "\xC4\xC4\xC5\xC4";
  ruler += "\xC4\xC4\xB4 ";
  EXPECT_TRUE(s.shows(7, 8, ruler, kRedOnWhite));
  EXPECT_EQ(your_row(s, 18).back(), "32");
}

TEST(WheelBetScreen, TheQuestionTakesSOrPInEitherCaseAndAsksAgainOtherwise) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keep_pause_snapshots().keys(kHot + "bx");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  // Pauses: the selection's echo, the hint, the echo of x, its message, the hint again.
  ASSERT_EQ(s.pauses(), (std::vector<long>{1500, 6000, 1500, 3500, 6000}));
  const Screen& asked = s.screen_at_pause(1);
  EXPECT_TRUE(
      testing::shows_box(asked, {.top = 11, .left = 10, .bottom = 13, .right = 70}, kYellowOnBlue));
  EXPECT_TRUE(testing::shows(asked, 12, 11, "    ", kYellowOnBlue));
  EXPECT_TRUE(testing::shows(asked, 12, 15, "Send Game Selections to SCREEN or PRINTER (S/P)?",
                             kBrightWhiteOnBlue));
  EXPECT_TRUE(testing::shows(asked, 12, 64, "_", kBlinkingBrightWhiteOnBlue));
  EXPECT_TRUE(testing::shows(asked, 22, 32, "Press ESC To Exit", kBlackOnWhite));
  EXPECT_TRUE(testing::shows(s.screen_at_pause(2), 12, 64, "x", kBrightWhiteOnBlue));
  EXPECT_TRUE(testing::shows(s.screen_at_pause(3), 12, 15,
                             "   Please Type 'S' for SCREEN or 'P' for PRINTER   ", kYellowOnBlue));
  EXPECT_EQ(s.beeps(), 1);
  EXPECT_TRUE(s.shows(22, 32, std::string(20, ' '), kBlackOnWhite));

  for (const char* answer : {"s", "S"}) {
    Scenario screen;
    set_up_wheel(screen, plain_history());
    screen.keys(kHot + "b" + answer);
    ASSERT_EQ(screen.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
    // The box erased in white: beside the games of system B's middle column.
    EXPECT_TRUE(screen.shows(12, 10, std::string(18, ' '), kWhiteOnWhite)) << answer;
    EXPECT_TRUE(screen.shows(13, 54, std::string(27, ' '), kWhiteOnWhite)) << answer;
    EXPECT_TRUE(screen.shows(9, 29, " SYSTEM BET SELECTIONS: ", kBrightWhiteOnBrown)) << answer;
  }
  for (const char* answer : {"p", "P"}) {
    Scenario printer;
    set_up_wheel(printer, plain_history());
    printer.keys(kHot + "b" + answer);
    ASSERT_EQ(printer.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
    EXPECT_TRUE(printer.shows(12, 24, "Make Sure Printer is On and Ready.", kBlackOnWhite))
        << answer;
  }
  Scenario esc;
  set_up_wheel(esc, plain_history());
  esc.keys(kHot + "b<Esc>");
  ASSERT_EQ(esc.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(esc.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
}

// Where the grid puts each game: the row and column of the "GAME#" of game g.
struct Placed {
  int game;
  int row;
  int column;
};

TEST(WheelBetScreen, TheGridPlacesTheGamesOfEachSystemSize) {
  const struct {
    char letter;
    std::vector<Placed> placed;
    int last_game;
  } cases[] = {
      // 7 games: the middle column, one row lower.
      {'B', {{1, 11, 28}, {7, 17, 28}}, 7},
      // 12 games: the middle column, rows 10 to 21.
      {'G', {{1, 10, 28}, {12, 21, 28}}, 12},
      {'C', {{1, 10, 1}, {12, 21, 1}, {13, 10, 28}, {24, 21, 28}, {25, 10, 55}, {28, 13, 55}}, 28},
  };
  for (const auto& c : cases) {
    Scenario s;
    set_up_wheel(s, plain_history());
    s.keys(kHot + std::string(1, c.letter) + "s");
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << c.letter;
    for (const Placed& p : c.placed) {
      EXPECT_TRUE(s.shows(p.row, p.column, label(p.game))) << c.letter << " game " << p.game;
    }
    // Nothing more: the row under the last game of a short column is empty.
    const Placed& last = c.placed.back();
    if (last.row < 21) {
      EXPECT_TRUE(s.shows(last.row + 1, last.column, std::string(26, ' '))) << c.letter;
    }
    EXPECT_TRUE(s.shows(9, 29, " SYSTEM BET SELECTIONS: ", kBrightWhiteOnBrown));
    EXPECT_TRUE(s.shows(22, 26, " < Press ANY Key To Continue > ", kYellowOnBlue));
  }
}

TEST(WheelBetScreen, AGamesColoursAreItsLabelNumberAndRedNumbers) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keys(kHot + "cs");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  // Game 13 of system C over the eight hottest, 49 to 42: 26 columns.
  EXPECT_TRUE(s.shows(10, 28, "GAME#", kBlueOnWhite));
  EXPECT_TRUE(s.shows(10, 33, " 13 ", kBlackOnWhite));
  EXPECT_TRUE(s.shows(10, 37, "49 48 46 45 43 42", kRedOnWhite));
  EXPECT_TRUE(s.shows(10, 54, " "));
}

// System E (210 games): a key between pages before games 37, 73, 109, 145
// and 181; each page starts on a cleared grid.
TEST(WheelBetScreen, SystemEShowsItsGamesPageByPage) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keys(kHot + "es");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(22, 23, " Press ANY Key For ADDITIONAL Games ", kBrightWhiteOnGreen));
  EXPECT_TRUE(s.shows(21, 55, label(36)));
  Scenario paged;
  set_up_wheel(paged, plain_history());
  paged.keys(kHot + "es" + "     ");
  ASSERT_EQ(paged.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  // Page 6: games 181 to 210 over the ten hottest, the rest of the grid blank.
  EXPECT_TRUE(paged.screen_is_golden("screens/bet_screen_hot_system_e_last_page.txt"));

  for (int breaks = 1; breaks <= 5; ++breaks) {
    Scenario one_page_more;
    set_up_wheel(one_page_more, plain_history());
    one_page_more.keys(kHot + "es" + std::string(static_cast<std::size_t>(breaks - 1), ' '));
    ASSERT_EQ(one_page_more.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
    const int first = 36 * (breaks - 1) + 1;
    EXPECT_TRUE(one_page_more.shows(10, 1, label(first))) << breaks;
    EXPECT_TRUE(one_page_more.shows(21, 55, label(first + 35))) << breaks;
    EXPECT_TRUE(one_page_more.shows(22, 23, " Press ANY Key For ADDITIONAL Games ")) << breaks;
    // ESC at the page break leads back to the bet menu.
    one_page_more.keys("<Esc>");
    ASSERT_EQ(one_page_more.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  }
}

TEST(WheelBetScreen, EscAtTheContinuePromptLeadsBackWithoutTheSaveQuestion) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keys(kHot + "bs<Esc>");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
  Scenario key;
  set_up_wheel(key, plain_history());
  key.keys(kHot + "bs ");
  ASSERT_EQ(key.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(
      key.shows(12, 16, "Save Game Selections for CHECK YOUR BETS (Y/N)?", kLightCyanOnRed));
  EXPECT_TRUE(key.shows(12, 64, "_", kBlinkingLightCyanOnRed));
  EXPECT_TRUE(key.shows(22, 26, std::string(33, ' '), kBlueOnWhite));
}

}  // namespace
}  // namespace quorvix

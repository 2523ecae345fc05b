// CHECK YOUR BETS: the saved bet read back onto the bet screen, the entry
// panel for the winning and bonus numbers with their messages, the games of
// the saved system painted by the numbers drawn, their pages, and a saved
// bet that is missing or damaged.
#include <ostream>

#include "tests/scenario/wheel_fixture.h"

namespace quorvix {
namespace {

using namespace testing::wheel;
using testing::RunEnd;
using testing::Scenario;

constexpr Colours kPanelKeys = kRedOnCyan;
constexpr Colours kDrawn = kBlueOnWhite;
constexpr Colours kBonus = kLightMagentaOnBlack;
constexpr Colours kOther = kCyanOnBlack;

// The saved bet file of a system, as the save dialogue writes it.
std::string saved_bet(int size, int games, const std::string& letter,
                      const std::vector<int>& numbers) {
  std::string text = std::to_string(size) + "," + std::to_string(games) + ",\"\",\"" + letter +
                     "\"\r\n";
  for (int n : numbers) text += std::to_string(n) + "\r\n";
  return text;
}

const std::vector<int> kSystemC{3, 9, 14, 22, 27, 31, 40, 44};

// The drawing 3, 9, 14, 22, 27, 31 with the bonus number 40, typed.
const std::string kDrawing = "03" "09" "14" "22" "27" "31";

void set_up_check(Scenario& s, const std::string& bonus = "1") {
  set_up_wheel(s, plain_history(), -1, 49, bonus);
  s.with_file("checkbet.zyn", saved_bet(8, 28, "C", kSystemC));
}

// Where the grid places game c of a system of `games` games (more than 12).
struct Place {
  int row;
  int column;
};
Place place_of(int c) {
  constexpr int kColumns[] = {1, 28, 55};
  return {((c - 1) % 12) + 10, kColumns[((c - 1) / 12) % 3]};
}

TEST(WheelCheckBets, TheSavedBetIsReadOntoTheBetScreen) {
  Scenario s;
  set_up_check(s);
  s.keep_pause_snapshots().keys(kCheckBets);
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  const Screen& searching = s.screen_at_pause(0);
  EXPECT_EQ(s.pauses()[0], 1500);
  EXPECT_TRUE(testing::shows(searching, 11, 25, " Searching For BET Selections. ",
                             kBlinkingLightGreenOnBlack));
  EXPECT_TRUE(s.shows(3, 25, "PLACE YOUR BETS - BET COMPILER", kRedOnWhite));
  EXPECT_TRUE(s.shows(5, 2, "      We Want YOU to be a WINNER! ", kYellowOnBlue));
  EXPECT_TRUE(s.shows(5, 51, "- CHECK BETS -", kBrightWhiteOnBlue));
  EXPECT_TRUE(s.shows(5, 67, " PICK 6 / 49 ", kLightGreenOnBlue));
  EXPECT_TRUE(s.shows(6, 2, "SYS.: 1   2   3   4   5   6   7   8"));
  EXPECT_TRUE(s.shows(6, 36, "8", kBlackOnWhite));
  EXPECT_TRUE(s.shows(8, 2, "YOUR:", kBlackOnWhite));
  EXPECT_EQ(your_row(s, 8),
            (std::vector<std::string>{"03", "09", "14", "22", "27", "31", "40", "44"}));
  EXPECT_TRUE(s.shows(8, 8, "03", kBlueOnWhite));
  EXPECT_TRUE(testing::shows_box(s.screen(), {.top = 9, .left = 20, .bottom = 13, .right = 60},
                                 kYellowOnCyan));
  EXPECT_TRUE(s.shows(10, 25, "ENTER WINNING LOTTERY NUMBERS:", kBlackOnCyan));
  EXPECT_TRUE(s.shows(11, 23, "{", kBlueOnCyan));
  EXPECT_TRUE(s.shows(11, 24, "_", kBlinkingRedOnCyan));
  EXPECT_TRUE(s.shows(11, 26, "}  {  }  {  }  {  }  {  }  {  }", kBlueOnCyan));
  const Screen& hint = s.screen_at_pause(s.pauses().size() - 1);
  EXPECT_EQ(s.pauses().back(), 6000);
  EXPECT_TRUE(testing::shows(hint, 12, 32, "Press ESC To Exit", kRedOnCyan));
  // Where the hint stood, the key of the latest drawing is named while the
  // first number is asked.
  EXPECT_TRUE(s.shows(12, 32, "L For LATEST Drawing", kRedOnCyan));
  EXPECT_TRUE(s.shows(12, 21, std::string(11, ' '), kYellowOnCyan));
  EXPECT_TRUE(s.shows(12, 52, std::string(8, ' '), kYellowOnCyan));
}

// Once the first winning number is typed, the row is as the exit hint's
// blanks left it, and the entry goes on as before.
TEST(WheelCheckBets, TheLatestDrawingKeyIsNamedUntilTheFirstNumberIsTyped) {
  Scenario s;
  set_up_check(s);
  s.keys(kCheckBets + "03");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 32, std::string(20, ' '), kRedOnCyan));
  EXPECT_TRUE(s.shows(11, 24, "03", kPanelKeys));
  EXPECT_TRUE(s.shows(11, 30, "_", kBlinkingRedOnCyan));
  // A refused first number keeps the key named: the number is asked again.
  s.keys(kCheckBets + "00");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 32, "L For LATEST Drawing", kRedOnCyan));
  EXPECT_TRUE(s.shows(11, 24, "_", kBlinkingRedOnCyan));
}

// A database whose last drawing is not its latest (the bank appended an
// older one), in a game of two bonus numbers.
std::vector<Drawing> drawings_out_of_order() {
  return {Drawing{.date = "052524", .main = {9, 3, 14, 22, 31, 27}, .bonus1 = 40, .bonus2 = 0},
          Drawing{.date = "060124", .main = {3, 9, 14, 22, 27, 1}, .bonus1 = 44, .bonus2 = 40},
          Drawing{.date = "051824", .main = {5, 6, 7, 8, 10, 11}, .bonus1 = 12, .bonus2 = 13}};
}

// L (or l) at the first key takes the drawing of the latest date, its six
// numbers and both bonus numbers, into the panel and goes on as if it had
// been typed: the check display is the typed drawing's, cell by cell.
TEST(WheelCheckBets, TheLatestDrawingIsTakenOnL) {
  for (const char* key : {"L", "l"}) {
    Scenario typed;
    set_up_wheel(typed, drawings_out_of_order(), -1, 49, "2");
    typed.with_file("checkbet.zyn", saved_bet(8, 28, "C", kSystemC));
    typed.keys(kCheckBets + "03" "09" "14" "22" "27" "01" "44" "40");
    ASSERT_EQ(typed.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);

    Scenario s;
    set_up_wheel(s, drawings_out_of_order(), -1, 49, "2");
    s.with_file("checkbet.zyn", saved_bet(8, 28, "C", kSystemC));
    s.keys(kCheckBets + key);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << key;
    EXPECT_TRUE(s.shows(5, 1, "Drawn Numbers:   3   9  14  22  27   1  - 44 - 40")) << key;
    EXPECT_TRUE(testing::same_screen(typed.screen(), s.screen())) << key;
    // The five of 3 9 14 22 27 with 40 or with 44: five and a bonus number
    // (2 games), with 31: five (1); four of them (5 ways) and two of 31, 40,
    // 44 (3 ways): 15 games; three of them (10 ways) and all three: 10.
    EXPECT_TRUE(
        s.shows(24, 2, " WINNING GAMES:  6 HITS  0  5+BONUS  2  5 HITS  1  4 HITS 15  3 HITS 10"))
        << key;
  }
}

// L with no drawing recorded: a beep and the message where the entry's
// messages stand, then the first number asked again, its cells blanked.
TEST(WheelCheckBets, TheLatestDrawingOfADatabaseWithoutDrawings) {
  Scenario s;
  set_up_wheel(s, {}, -1, 49, "1");
  s.with_file("checkbet.zyn", saved_bet(8, 28, "C", kSystemC));
  s.keep_pause_snapshots().keys(kCheckBets + "L");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.beeps(), 1);
  const std::vector<long> pauses = s.pauses();
  EXPECT_EQ(pauses.back(), 3500);
  EXPECT_TRUE(testing::shows(s.screen_at_pause(pauses.size() - 1), 15, 19,
                             "NO DRAWING RECORDED YET - TYPE THE NUMBERS!", kBlueOnWhite));
  EXPECT_TRUE(s.shows(15, 19, std::string(43, ' '), kBlueOnWhite));
  EXPECT_TRUE(s.shows(11, 24, "_", kBlinkingRedOnCyan));
  EXPECT_TRUE(s.shows(11, 25, " ", kCyanOnCyan));
  EXPECT_TRUE(s.shows(12, 32, "L For LATEST Drawing", kRedOnCyan));
  // Typed, the drawing is checked as ever.
  s.keys(kCheckBets + "L" + kDrawing + "40");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.screen_is_golden("screens/check_bets_system_c.txt"));
}

// A system C bet of 3, 9, 14, 22, 27, 31, 40, 44 and the drawing 3, 9, 14,
// 22, 27, 31 with bonus 40: the game of those six shows all six drawn, 12
// games five, the other 15 four; every 40 is a bonus number.
TEST(WheelCheckBets, EveryGameIsPaintedByTheNumbersDrawn) {
  Scenario s;
  set_up_check(s);
  s.keys(kCheckBets + kDrawing + "40");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(5, 1, "Drawn Numbers: ", kLightGreenOnBlue));
  EXPECT_TRUE(s.shows(5, 16, "  3   9  14  22  27  31 "));
  for (int column = 17; column <= 37; column += 4) {
    EXPECT_EQ(s.colours(5, column + 1), kYellowOnBlue) << column;
  }
  EXPECT_EQ(s.colours(5, 16), kLightGreenOnBlue);
  EXPECT_TRUE(s.shows(5, 41, "- 40 -", kLightRedOnBlue));
  EXPECT_TRUE(s.shows(9, 22, "-----> WINNING BET SELECTIONS: <-----", kLightRedOnBlack));
  EXPECT_TRUE(s.shows(22, 26, " < Press ANY Key To Continue > ", kYellowOnBlue));
  EXPECT_TRUE(s.screen_is_golden("screens/check_bets_system_c.txt"));
  // Counted on the screen: the numbers of each game painted as drawn.
  int by_hits[7] = {};
  for (int c = 1; c <= 28; ++c) {
    const Place at = place_of(c);
    int hits = 0;
    for (int i = 0; i < 6; ++i) hits += s.colours(at.row, at.column + 9 + 3 * i) == kDrawn;
    ++by_hits[hits];
  }
  EXPECT_EQ(by_hits[6], 1);
  EXPECT_EQ(by_hits[5], 12);
  EXPECT_EQ(by_hits[4], 15);
  // The continue prompt, then the restart point.
  s.keys(kCheckBets + kDrawing + "40 ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
}

// System B places its 7 games in the middle column a row lower, as the bet
// grid does; with bonus code "0" no bonus number is asked (the games follow
// the six winning numbers) and none is light magenta.
TEST(WheelCheckBets, ASmallSystemWithoutBonusNumbers) {
  Scenario s;
  set_up_wheel(s, plain_history(), -1, 49, "0");
  s.with_file("checkbet.zyn", saved_bet(7, 7, "b", {3, 11, 17, 24, 30, 38, 45}));
  s.keys(kCheckBets + "03" "11" "17" "24" "30" "38");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(5, 1, "Drawn Numbers:   3  11  17  24  30  38 "));
  EXPECT_TRUE(s.shows(5, 41, "          ", kYellowOnBlue));
  for (int c = 1; c <= 7; ++c) EXPECT_TRUE(s.shows(10 + c, 28, "GAME#", kYellowOnBlack)) << c;
  EXPECT_TRUE(s.shows(10, 28, std::string(26, ' '), kBlackOnBlack));
  for (int row = 11; row <= 17; ++row) {
    for (int column = 37; column <= 53; ++column) {
      EXPECT_NE(s.colours(row, column), kBonus) << row << "," << column;
    }
  }
  EXPECT_TRUE(s.shows(22, 26, " < Press ANY Key To Continue > "));
}

TEST(WheelCheckBets, TwoBonusNumbersAndZeroForNone) {
  Scenario s;
  set_up_check(s, "2");
  // B1 = 44, then B2 = 44 (a repeat), then 0 Enter: none.
  s.keep_pause_snapshots().keys(kCheckBets + kDrawing + "44" + "44");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 27, "  BONUS NUMBER(S):  {", kRedOnCyan));
  EXPECT_TRUE(s.shows(12, 48, "44", kBlueOnCyan));
  EXPECT_TRUE(s.shows(12, 50, "}", kRedOnCyan));
  EXPECT_TRUE(s.shows(12, 53, "{", kRedOnCyan));
  EXPECT_TRUE(s.shows(12, 54, "_", kBlinkingBlueOnCyan));
  const std::vector<long> pauses = s.pauses();
  EXPECT_EQ(pauses.back(), 3500);
  EXPECT_TRUE(testing::shows(s.screen_at_pause(pauses.size() - 1), 15, 25,
                             "DUPLICATED CHOICE -- TRY AGAIN!", kBlueOnWhite));
  // The repeat's cells blanked, then B2 asked again.
  EXPECT_TRUE(s.shows(12, 55, " ", kCyanOnCyan));

  s.keys(kCheckBets + kDrawing + "44" + "0<Enter>");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(5, 41, "- 44 -  0", kLightRedOnBlue));
  // 44 is a bonus number, 40 neither drawn nor bonus.
  const Place first = place_of(1);
  EXPECT_TRUE(s.shows(first.row, first.column + 9, " 3 ", kDrawn));
  int bonus_cells = 0;
  for (int row = 10; row <= 21; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (s.colours(row, column) == kBonus && s.glyph(row, column) != ' ') ++bonus_cells;
    }
  }
  // 44 stands in 21 of the 28 games of 8 numbers (each game leaves out two).
  EXPECT_EQ(bonus_cells, 21 * 2);

  // Two bonus numbers of 0 are no repeat: both none.
  s.keys(kCheckBets + kDrawing + "0<Enter>" + "00");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(5, 41, "-  0 -  0", kLightRedOnBlue));
  EXPECT_TRUE(s.shows(22, 26, " < Press ANY Key To Continue > "));
}

// The messages of the winning numbers, each followed by the number's cells
// blanked and the number typed again.
TEST(WheelCheckBets, WrongWinningNumbersAreRefused) {
  const struct {
    const char* keys;  // after the first winning number 03
    int column;
    const char* message;
    int blanks;
  } cases[] = {
      {"0<Enter>", 27, "INVALID ENTRY - TRY AGAIN!", 28},
      {"00", 27, "INVALID ENTRY - TRY AGAIN!", 28},
      {"a", 27, "INVALID ENTRY - TRY AGAIN!", 28},
      {"1x", 27, "INVALID ENTRY - TRY AGAIN!", 28},
      {"50", 24, "CHOICE EXCEEDS PICK FROM NUMBER!", 33},
      {"3<Enter>", 25, "DUPLICATED CHOICE -- TRY AGAIN!", 35},
  };
  for (const auto& c : cases) {
    Scenario s;
    set_up_check(s);
    s.keep_pause_snapshots().keys(kCheckBets + "03" + c.keys);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << c.keys;
    EXPECT_EQ(s.beeps(), 1) << c.keys;
    const std::vector<long> pauses = s.pauses();
    EXPECT_EQ(pauses.back(), 3500) << c.keys;
    EXPECT_TRUE(
        testing::shows(s.screen_at_pause(pauses.size() - 1), 15, c.column, c.message, kBlueOnWhite))
        << c.keys;
    EXPECT_TRUE(
        s.shows(15, c.column, std::string(static_cast<std::size_t>(c.blanks), ' '), kBlueOnWhite))
        << c.keys;
    EXPECT_TRUE(s.shows(11, 24, "03", kPanelKeys)) << c.keys;
    EXPECT_TRUE(s.shows(11, 30, "_", kBlinkingRedOnCyan)) << c.keys;
    EXPECT_TRUE(s.shows(11, 31, " ", kCyanOnCyan)) << c.keys;
  }
}

// The games of system E over 1 to 10 against 1 to 6: one game holds the
// six, 6 x 4 games five of them, 15 x 6 four and 20 x 4 three; the bonus
// number 0 is none. The summary stands on row 24 of every page.
TEST(WheelCheckBets, TheSummaryStandsOnEveryPage) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.with_file("checkbet.zyn", saved_bet(10, 210, "E", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  const std::string summary =
      " WINNING GAMES:  6 HITS  1  5+BONUS  0  5 HITS 24  4 HITS 90  3 HITS 80";
  const std::string drawn = kCheckBets + "01" "02" "03" "04" "05" "06" "0<Enter>";
  for (int page = 1; page <= 6; ++page) {
    s.keys(drawn + std::string(static_cast<std::size_t>(page - 1), ' '));
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << page;
    EXPECT_TRUE(s.shows(24, 2, summary)) << page;
    EXPECT_TRUE(s.shows(24, 2, " WINNING GAMES:  6 HITS", kYellowOnBlue)) << page;
    EXPECT_TRUE(s.shows(24, 25, "  1", kBrightWhiteOnBlue)) << page;
    EXPECT_TRUE(s.shows(24, 73, std::string(7, ' '), kYellowOnBlue)) << page;
  }
  // Without bonus numbers there is no class of five and a bonus number.
  Scenario plain;
  set_up_wheel(plain, plain_history(), -1, 49, "0");
  plain.with_file("checkbet.zyn", saved_bet(10, 210, "E", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  plain.keys(kCheckBets + "01" "02" "03" "04" "05" "06");
  ASSERT_EQ(plain.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(plain.shows(24, 2, " WINNING GAMES:  6 HITS  1  5 HITS 24  4 HITS 90  3 HITS 80"));
}

// L on a database that cannot be read: as any error once the saved bet is
// being read, the "NOT FOUND" screen, with the database's line and reason.
TEST(WheelCheckBets, TheLatestDrawingOfADamagedDatabase) {
  Scenario s;
  set_up_check(s);
  s.with_file("a/numbers.zyn", "\"A\",\"Y\",\"1\",1,49\r\n\"123199\",1,2,3,4,5,60,0,0\r\n");
  s.keys(kCheckBets + "l");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(11, 19, " Previously Stored Bet Selections NOT FOUND! ", kBlackOnWhite));
  EXPECT_TRUE(s.shows_in_row(16, "a/numbers.zyn, line 2:"));
}

// System E (210 games): pages start at games 37, 73, 109, 145 and 181, each
// after a key; ESC at a page break leads back to the bet menu.
TEST(WheelCheckBets, TheGamesOfALargeSystemComePageByPage) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.with_file("checkbet.zyn", saved_bet(10, 210, "E", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  s.keys(kCheckBets + "01" "02" "03" "04" "05" "06" "0<Enter>");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(22, 22, "< Press ANY Key For ADDITIONAL Games >", kLightCyanOnBlack));
  EXPECT_TRUE(s.shows(21, 55, "GAME# 36"));
  EXPECT_TRUE(s.shows(21, 64, " 1  2  4  5  6  7"));
  s.keys(kCheckBets + "01" "02" "03" "04" "05" "06" "0<Enter>" " ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(10, 1, "GAME# 37"));
  EXPECT_TRUE(s.shows(21, 55, "GAME# 72"));
  s.keys(kCheckBets + "01" "02" "03" "04" "05" "06" "0<Enter>" "    <Esc>");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
  s.keys(kCheckBets + "01" "02" "03" "04" "05" "06" "0<Enter>" "     ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(15, 55, "GAME#210"));
  EXPECT_TRUE(s.shows(22, 26, " < Press ANY Key To Continue > "));
}

struct SavedBetCase {
  const char* name;
  std::string file;        // checkbet.zyn; empty: none
  std::string reason;      // part of the text under the screen
  const char* wheel = "";  // a damaged sys2.zyn when given
};

void PrintTo(const SavedBetCase& c, std::ostream* out) { *out << c.name; }

class WheelSavedBetNotFound : public ::testing::TestWithParam<SavedBetCase> {};

// Any error from the reading of the saved bet on: the "NOT FOUND" screen
// with its reason, and a key back to the bet menu.
TEST_P(WheelSavedBetNotFound, ShowsTheNotFoundScreenAndLeadsBack) {
  const SavedBetCase& c = GetParam();
  Scenario s;
  set_up_check(s);
  if (c.file.empty()) {
    s.without_file("checkbet.zyn");
  } else {
    s.with_file("checkbet.zyn", c.file);
  }
  if (*c.wheel) s.with_file("sys2.zyn", c.wheel);
  s.keys(kCheckBets);
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(11, 19, " Previously Stored Bet Selections NOT FOUND! ", kBlackOnWhite));
  EXPECT_TRUE(s.shows(13, 27, " Press ANY Key to Continue. ", kBlackOnWhite));
  // The reason, on rows 16 to 19 from column 8.
  std::string shown;
  for (int row = 16; row <= 19; ++row) {
    std::string line = s.text_at(row, 8, 66);
    line.erase(line.find_last_not_of(' ') + 1);
    if (!line.empty()) shown += (shown.empty() ? "" : " ") + line;
  }
  EXPECT_NE(shown.find(c.reason), std::string::npos) << shown;
  EXPECT_EQ(s.beeps(), 1);
  s.keys(kCheckBets + " ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
}

INSTANTIATE_TEST_SUITE_P(
    Files, WheelSavedBetNotFound,
    ::testing::Values(
        SavedBetCase{"NoSavedBet", "", "checkbet.zyn"},
        SavedBetCase{"Short", "8,28,\"\",\"C\"\r\n3\r\n9\r\n",
                     "checkbet.zyn, line 4: the file ends after 2 of its 8 numbers"},
        SavedBetCase{"NumberAboveN", saved_bet(8, 28, "C", {3, 9, 14, 22, 27, 31, 40, 50}),
                     "checkbet.zyn, line 9: the number 50 lies outside 1 to 49"},
        SavedBetCase{"NumberZero", saved_bet(8, 28, "C", {3, 9, 14, 0, 27, 31, 40, 44}),
                     "the number 0 lies outside 1 to 49"},
        SavedBetCase{"NoSuchSystem", saved_bet(8, 28, "U", kSystemC),
                     "the system letter \"U\" names no wheeling system (B to T)"},
        SavedBetCase{"TheStraightSix", saved_bet(6, 1, "A", {1, 2, 3, 4, 5, 6}),
                     "names no wheeling system"},
        SavedBetCase{"WrongSize", saved_bet(9, 28, "C", kSystemC),
                     "system C has 8 numbers and 28 games, not 9 and 28"},
        SavedBetCase{"WrongGameCount", saved_bet(8, 12, "C", kSystemC),
                     "system C has 8 numbers and 28 games, not 8 and 12"},
        SavedBetCase{"NotANumber", "8,28,\"\",\"C\"\r\n3\r\nnine\r\n", "checkbet.zyn, line 3"},
        SavedBetCase{"Empty", "", "checkbet.zyn"},
        SavedBetCase{"DamagedWheelFile", saved_bet(8, 28, "C", kSystemC),
                     "sys2.zyn, line 1: game 1 has the position 9", "1,2,3,4,5,9\r\n"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// The not-found trap stays armed: a later error of the run ends on its screen.
TEST(WheelCheckBets, TheNotFoundTrapStaysArmedForTheRun) {
  Scenario s;
  set_up_check(s);
  s.without_file("checkbet.zyn").with_file("sys1.zyn", "1,2,3,4,5,6\r\n");
  s.keys(kCheckBets + " " + kHot + "b");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(11, 19, " Previously Stored Bet Selections NOT FOUND! ", kBlackOnWhite));
  EXPECT_TRUE(s.shows_in_row(16, "sys1.zyn, line 2: the file ends after 1 game"));
}

}  // namespace
}  // namespace quorvix

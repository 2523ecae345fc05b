// CHECK FOR WINNERS: the bonus question, the search count and depth with
// their messages, the search numbers, and the printout of the drawings that
// hold three or more of them: its head, report lines with and without bonus
// numbers, "NO DATA BASE SELECTIONS FOUND", the page breaks of a long report,
// and the printer trap.
#include <cstdio>

#include "tests/scenario/wheel_fixture.h"

namespace quorvix {
namespace {

using namespace testing::wheel;
using testing::Lines;
using testing::RunEnd;
using testing::Scenario;

Drawing dated(const char* date, std::array<int, 6> main, int bonus1 = 0, int bonus2 = 0) {
  Drawing d = drawing(main, bonus1, bonus2);
  d.date = date;
  return d;
}

// 120 drawings: the drawing 3, 9, 14, 22, 27, 31 with bonus 40 first
// (01/05/89) and last (12/25/89); in between drawings that hold none of 3,
// 9, 14, 40 but 1, 2 (two numbers of other searches).
std::vector<Drawing> hundred_twenty() {
  std::vector<Drawing> drawings{dated("010589", {3, 9, 14, 22, 27, 31}, 40)};
  for (int i = 0; i < 118; ++i) drawings.push_back(dated("020589", {1, 2, 5, 6, 7, 8}, 10));
  drawings.push_back(dated("122589", {3, 9, 14, 22, 27, 31}, 40));
  return drawings;
}

const Lines kHead = {"",
                     "                  Quorvix (tm)",
                     "",
                     "                     Copyright (c) 2026 Kestrava, Inc.",
                     "                        All Rights Reserved",
                     "",
                     "                        DATA BASE SEARCH SELECTIONS FOUND",
                     "                        =================================",
                     ""};

Lines printout(const std::string& search_line, const Lines& report) {
  Lines lines = kHead;
  lines.push_back(search_line);
  lines.push_back("");
  lines.insert(lines.end(), report.begin(), report.end());
  for (const char* end : {"", "End of Search Selections Found..... ", "\f"}) lines.push_back(end);
  return lines;
}

// The four search numbers 9, 40, 14, 3, typed.
const std::string kNineFortyFourteenThree = "09" "40" "14" "03";

// The hits, seven blanks, then the bonus part.
const std::string kExampleHits = "09 14 03 " + std::string(7, ' ') + "   BONUS: 40";
const std::string kExampleLine = std::string(21, ' ') + "12/25/89    " + kExampleHits;

TEST(WheelCheckWinners, TheLatestDrawingsWithTheBonusNumber) {
  Scenario s;
  set_up_wheel(s, hundred_twenty());
  s.keys(kCheckWinners + "y" "04" "25<Enter>" + kNineFortyFourteenThree + " ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.printout_is(printout("SEARCH #'s: 9 40 14  3  DRAWINGS:  25", {kExampleLine})));
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));

  // Enter alone: all 120.
  s.keys(kCheckWinners + "Y" "04" "<Enter>" + kNineFortyFourteenThree + " ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  ASSERT_EQ(s.printer().jobs().size(), 2u);
  EXPECT_TRUE(testing::same_lines(
      printout("SEARCH #'s: 9 40 14  3  DRAWINGS: 120",
               {std::string(21, ' ') + "01/05/89    " + kExampleHits, kExampleLine}),
      s.printer().jobs()[1].lines));
}

TEST(WheelCheckWinners, WithoutTheBonusNumberTheLineStartsFurtherIn) {
  for (const char* answer : {"n", "x"}) {
    Scenario s;
    set_up_wheel(s, hundred_twenty());
    s.keys(kCheckWinners + answer + "04" "25<Enter>" + kNineFortyFourteenThree + " ");
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << answer;
    EXPECT_TRUE(s.printout_is(printout("SEARCH #'s: 9 40 14  3  DRAWINGS:  25",
                                       {std::string(28, ' ') + "12/25/89    09 14 03        "})))
        << answer;
  }
}

// Bonus code "0": no question; the search count is the first field.
TEST(WheelCheckWinners, AGameWithoutBonusNumbersIsNotAsked) {
  Scenario s;
  set_up_wheel(s, hundred_twenty(), -1, 49, "0");
  s.keys(kCheckWinners);
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 19, " How Many Numbers To Search (3 To 18): {", kRedOnWhite));
  EXPECT_TRUE(s.shows(12, 59, "_", kBlinkingBlueOnWhite));
  s.keys(kCheckWinners + "04" "<Enter>" + kNineFortyFourteenThree + " ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  const Lines printed = s.printout_lines();
  ASSERT_EQ(printed.size(), kHead.size() + 2 + 2 + 3);
  EXPECT_EQ(printed[11], std::string(28, ' ') + "01/05/89    09 14 03        ");
}

TEST(WheelCheckWinners, TheScreensOnTheWay) {
  Scenario s;
  set_up_wheel(s, hundred_twenty());
  s.keep_pause_snapshots().keys(kCheckWinners);
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(testing::shows_title_frame(
      s.screen(), printing_screen_frame("CHECK FOR WINNERS IN DATA BASE", kLightCyanOnBlack,
                                        kBrightWhiteOnBlack)));
  EXPECT_TRUE(s.shows(12, 21, " Include BONUS NUMBER in Search (Y/N)? ", kBlueOnWhite));
  EXPECT_TRUE(s.shows(12, 60, "_", kBlinkingRedOnWhite));
  EXPECT_TRUE(s.shows(12, 61, " ", kBlueOnWhite));

  s.keys(kCheckWinners + "y");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  std::vector<long> pauses = s.pauses();
  // The answer for its pause, then the question blanked and the search count.
  ASSERT_GE(pauses.size(), 2u);
  EXPECT_EQ(pauses[pauses.size() - 2], 4000);
  EXPECT_TRUE(testing::shows(s.screen_at_pause(pauses.size() - 2), 12, 60, "y", kRedOnWhite));
  EXPECT_TRUE(s.shows(12, 19, " How Many Numbers To Search (3 To 18): {", kRedOnWhite));
  EXPECT_TRUE(s.shows(12, 59, "_", kBlinkingBlueOnWhite));
  EXPECT_TRUE(s.shows(12, 61, "} ", kRedOnWhite));
  EXPECT_EQ(pauses.back(), 6000);
  EXPECT_TRUE(testing::shows(s.screen_at_pause(pauses.size() - 1), 22, 32, "(Press ESC To EXIT)",
                             kBrightWhiteOnBlack));

  s.keys(kCheckWinners + "y" "04");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(
      12, 8, " Select 10 To 120 Drawings For Analysis or <ENTER> for All:      ", kBlueOnWhite));

  s.keys(kCheckWinners + "y" "04" "<Enter>");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(6, 2, "NUM.: 1   2   3   4", kLightCyanOnBlack));
  EXPECT_TRUE(s.shows(7, 8, "\xC4\xC4\xC5\xC4", kLightCyanOnBlack));
  EXPECT_TRUE(s.shows(7, 20, "\xC4\xC4\xB4 ", kLightCyanOnBlack));
  EXPECT_TRUE(s.shows(8, 2, "FIND:", kLightCyanOnBlack));
  EXPECT_TRUE(s.shows(8, 8, "_", kBlinkingBrightWhiteOnBlack));
  EXPECT_TRUE(s.shows(13, 24, " Enter Your 4 Numbers For Search ", kBrightWhiteOnBlue));
  EXPECT_TRUE(s.shows(12, 1, std::string(18, ' '), kRedOnBlack));
  EXPECT_TRUE(s.shows(12, 19, std::string(48, ' '), kBrightWhiteOnBlack));

  s.keys(kCheckWinners + "y" "04" "<Enter>" + kNineFortyFourteenThree);
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(8, 8, "09  40  14  03"));
  for (int column : {8, 12, 16, 20}) EXPECT_EQ(s.colours(8, column + 1), kBrightWhiteOnBlack);
  EXPECT_TRUE(s.shows(13, 24, std::string(48, ' '), kYellowOnBlack));
  EXPECT_TRUE(s.shows(12, 24, "Make Sure Printer is On and Ready.", kYellowOnBlack));
  EXPECT_TRUE(s.shows(14, 25, "Press ANY Key to Begin Printing.", kYellowOnBlack));

  s.keys(kCheckWinners + "y" "04" "<Enter>" + kNineFortyFourteenThree + " ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
}

TEST(WheelCheckWinners, ASearchCountOutsideThreeToEighteenOrAWrongKeyIsRefused) {
  const struct {
    const char* keys;
    const char* message;
    Colours blanks;
  } cases[] = {{"02", " OUT OF RANGE - TRY AGAIN! ", kLightCyanOnBlack},
               {"19", " OUT OF RANGE - TRY AGAIN! ", kLightCyanOnBlack},
               {"2<Enter>", " OUT OF RANGE - TRY AGAIN! ", kLightCyanOnBlack},
               {"a", " INVALID ENTRY - TRY AGAIN ", kBrightWhiteOnBlack},
               {"1a", " INVALID ENTRY - TRY AGAIN ", kBrightWhiteOnBlack}};
  for (const auto& c : cases) {
    Scenario s;
    set_up_wheel(s, hundred_twenty());
    s.keep_pause_snapshots().keys(kCheckWinners + "n" + c.keys);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << c.keys;
    EXPECT_EQ(s.beeps(), 1) << c.keys;
    const std::vector<long> pauses = s.pauses();
    ASSERT_GE(pauses.size(), 2u);
    EXPECT_EQ(pauses[pauses.size() - 2], 5000) << c.keys;
    EXPECT_TRUE(
        testing::shows(s.screen_at_pause(pauses.size() - 2), 14, 27, c.message, kBlueOnWhite))
        << c.keys;
    EXPECT_TRUE(s.shows(14, 27, std::string(37, ' '), c.blanks)) << c.keys;
    EXPECT_TRUE(s.shows(12, 59, "_", kBlinkingBlueOnWhite)) << c.keys;
  }
  // "3" and Enter: 3, shown "03".
  Scenario s;
  set_up_wheel(s, hundred_twenty());
  s.keys(kCheckWinners + "n" "3<Enter>" "<Enter>");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(13, 24, " Enter Your 3 Numbers For Search ", kBrightWhiteOnBlue));
  EXPECT_TRUE(s.shows(6, 16, "3 ", kLightCyanOnBlack));
  EXPECT_TRUE(s.shows(7, 16, "\xC4\xC4\xB4", kLightCyanOnBlack));
}

TEST(WheelCheckWinners, ASearchDepthOutsideTenToTIsAWrongEntry) {
  // A count of drawings is whole, as at every range question of the suite:
  // 9.6 is refused rather than rounded.
  for (const char* depth : {"5<Enter>", "121<Enter>", "-20<Enter>", "9.4<Enter>", "9.6<Enter>"}) {
    Scenario s;
    set_up_wheel(s, hundred_twenty());
    s.keep_pause_snapshots().keys(kCheckWinners + "n" "04" + depth);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << depth;
    EXPECT_EQ(s.beeps(), 1) << depth;
    const std::vector<long> pauses = s.pauses();
    EXPECT_EQ(pauses.back(), 6000) << depth;
    EXPECT_TRUE(testing::shows(s.screen_at_pause(pauses.size() - 1), 14, 27,
                               " WRONG ENTRY - TRY AGAIN! ", kRedOnWhite))
        << depth;
    EXPECT_TRUE(s.shows(14, 1, std::string(80, ' '), kRedOnBlack)) << depth;
    EXPECT_TRUE(s.shows(12, 8, " Select 10 To 120 Drawings", kBlueOnWhite)) << depth;
  }
  // 10 and a line that starts with no number (all).
  for (const auto& [depth, shown] : {std::pair{"10<Enter>", " 10"}, std::pair{"all<Enter>", "120"}}) {
    Scenario s;
    set_up_wheel(s, hundred_twenty());
    s.keys(kCheckWinners + "n" "04" + depth + kNineFortyFourteenThree + " ");
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << depth;
    EXPECT_EQ(s.printout_lines().at(9), "SEARCH #'s: 9 40 14  3  DRAWINGS: " + std::string(shown))
        << depth;
  }
}

// X (or x) as a first key makes an entry of 0: an invalid entry once the
// second key is typed, and the number is typed again.
TEST(WheelCheckWinners, XAfterThreeNumbersIsAnInvalidEntry) {
  for (const char* x : {"X", "x"}) {
    Scenario s;
    set_up_wheel(s, hundred_twenty());
    s.keep_pause_snapshots().keys(kCheckWinners + "n" "05" "<Enter>" "09" "40" "14" + x +
                                  "<Enter>");
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << x;
    EXPECT_EQ(s.beeps(), 1) << x;
    EXPECT_EQ(s.pauses().back(), 3500) << x;
    EXPECT_TRUE(testing::shows(s.screen_at_pause(s.pauses().size() - 1), 10, 27,
                               "INVALID ENTRY - TRY AGAIN!", kYellowOnBlack))
        << x;
    EXPECT_TRUE(s.shows(10, 27, std::string(28, ' '), kYellowOnBlack)) << x;
    EXPECT_TRUE(s.shows(8, 8, "09  40  14  ")) << x;
    EXPECT_TRUE(s.shows(8, 20, "_", kBlinkingBrightWhiteOnBlack)) << x;
  }
  // The other two messages, in yellow on black.
  Scenario s;
  set_up_wheel(s, hundred_twenty());
  s.keep_pause_snapshots().keys(kCheckWinners + "n" "05" "<Enter>" "09" "50" "9<Enter>");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  const std::vector<long> pauses = s.pauses();
  EXPECT_TRUE(testing::shows(s.screen_at_pause(pauses.size() - 2), 10, 25,
                             "CHOICE EXCEEDS PICK FROM NUMBER", kYellowOnBlack));
  EXPECT_TRUE(testing::shows(s.screen_at_pause(pauses.size() - 1), 10, 25,
                             "DUPLICATED CHOICE -- TRY AGAIN!", kYellowOnBlack));
}

TEST(WheelCheckWinners, NoDrawingFound) {
  Scenario s;
  set_up_wheel(s, hundred_twenty());
  // 1 and 2 stand in 118 drawings, 10 as a bonus number: two and a bonus
  // number are not three.
  s.keys(kCheckWinners + "y" "03" "<Enter>" "01" "02" "10" " ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.printout_is(printout("SEARCH #'s: 1  2 10  DRAWINGS: 120",
                                     {"", "                          NO DATA BASE SELECTIONS FOUND"})));
}

// 700 drawings that all hit: a form feed after report lines 50, 110, ...,
// 530 and on every 60 after: 590 and 650.
TEST(WheelCheckWinners, ALongReportBreaksItsPagesEverySixtyLines) {
  std::vector<Drawing> drawings(700, dated("030389", {1, 2, 3, 4, 5, 6}));
  Scenario s;
  set_up_wheel(s, drawings);
  s.keys(kCheckWinners + "n" "18" "<Enter>" "01" "02" "03" "04" "05" "06" "07" "08" "09" "10"
         "11" "12" "13" "14" "15" "16" "17" "18" " ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  const Lines printed = s.printout_lines();
  const std::size_t first_report = kHead.size() + 2;
  ASSERT_EQ(printed.size(), first_report + 700 + 11 + 3);
  EXPECT_EQ(printed[kHead.size()],
            "SEARCH #'s: 1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18  DRAWINGS: 700");
  std::vector<int> breaks;
  int report_lines = 0;
  for (std::size_t i = first_report; i + 3 < printed.size(); ++i) {
    if (printed[i] == "\f") {
      breaks.push_back(report_lines);
    } else {
      ++report_lines;
      EXPECT_EQ(printed[i], std::string(28, ' ') + "03/03/89    01 02 03 04 05 06 ") << i;
    }
  }
  EXPECT_EQ(report_lines, 700);
  EXPECT_EQ(breaks, (std::vector<int>{50, 110, 170, 230, 290, 350, 410, 470, 530, 590, 650}));
}

// A printer that fails, and a database that cannot be read, end the printout
// on the printer-not-ready screen of ROLL YOUR OWN with the reason under it.
TEST(WheelCheckWinners, ThePrinterTrap) {
  const std::string search = "n" "04" "<Enter>" + kNineFortyFourteenThree + " ";
  Scenario s;
  set_up_wheel(s, hundred_twenty());
  s.printer_fails_at_line(5).keys(kCheckWinners + search);
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.printout_lines().size(), 4u);
  EXPECT_TRUE(s.shows(12, 29, " Printer is Not Ready. ", kYellowOnBlack));
  EXPECT_TRUE(s.shows(14, 24, "    Press Any Key To Continue.....", kLightGreenOnBlack));
  EXPECT_TRUE(s.shows(20, 1, std::string(79, ' '), kBlackOnBlack));
  EXPECT_TRUE(s.shows_in_row(16, "printer not ready at line 5"));

  Scenario damaged;
  set_up_wheel(damaged, hundred_twenty());
  damaged.with_file("a/numbers.zyn",
                    damaged.file("a/numbers.zyn") + "\"020289\",1,2,3,4,5,50,0,0\r\n");
  damaged.keys(kCheckWinners + search);
  ASSERT_EQ(damaged.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  // The head and both report lines went out before the damaged record.
  EXPECT_EQ(damaged.printout_lines().size(), kHead.size() + 2 + 2);
  EXPECT_TRUE(damaged.shows(12, 29, " Printer is Not Ready. ", kYellowOnBlack));
  EXPECT_TRUE(damaged.shows_in_row(16, "a/numbers.zyn, line 122"));
  damaged.keys(kCheckWinners + search + " ");
  ASSERT_EQ(damaged.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(damaged.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
}

// The include-bonus answer is what a bet saved later in the run holds; a
// key the saved bet's line cannot carry (a double quote) is held as "N".
TEST(WheelCheckWinners, TheBonusAnswerGoesIntoABetSavedLater) {
  const struct {
    const char* key;
    const char* held;
  } cases[] = {{"Y", "Y"}, {"q", "q"}, {"\"", "N"}, {"<Enter>", "N"}};
  for (const auto& c : cases) {
    Scenario s;
    set_up_wheel(s, plain_history());
    s.keys(kCheckWinners + c.key + "<Esc>" + kHot + "bs yy");
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << c.key;
    EXPECT_EQ(s.file("checkbet.zyn").substr(0, 13), std::string("7,7,\"") + c.held + "\",\"b\"\r\n")
        << c.key;
  }
  // ESC at the question: "N", as the screen sets it when it starts.
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keys(kCheckWinners + "<Esc>" + kHot + "bs yy");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("checkbet.zyn").substr(0, 13), "7,7,\"N\",\"b\"\r\n");
}

}  // namespace
}  // namespace quorvix

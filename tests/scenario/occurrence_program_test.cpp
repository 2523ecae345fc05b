// ZYNNEW5, the number occurrence chart: its dialogue over the analysis menu's
// chart screen (the bonus question, the printer prompt, the loading and
// printing messages, each in its colours, pauses and border), ESC at either
// question, the printout by the bonus choice, the printer failing and its
// screen, and the hand-back without a key; a real history printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/colours.h"
#include "tests/scenario/printed_charts_fixture.h"
#include "tests/support/csv_fixture.h"

namespace quorvix {
namespace {

using testing::Lines;
using testing::RunEnd;
using testing::Scenario;
using namespace testing::charts;
using namespace testing::printed_charts;

// The cursor's colours: the blinking bit is on the foreground only, so the background stays the
// same white as the rest of the question.
constexpr Colours kBlinkingBlueOnWhite{.fg = colour::blinking(colour::kBlue), .bg = colour::kWhite};

// Binds the shared chart fixture to ZYNNEW5. Tests that call show() begin in that program, while
// those that need the real menu around it call with_analysis_menu() and run ZYNNEW2 instead.
struct Occurrence : ChartTest<ProgramName::Zynnew5> {};

TEST_F(Occurrence, TheBonusQuestionStandsOnTheChartScreen) {
  set_up_charts(s, game("1"), spread_drawings(120, 49, "1"));
  with_analysis_menu(s);
  s.keys(from_menu_item(kOccurrenceItem));
  // The script holds only the keys that choose the menu item, so the run stops with the bonus
  // question still waiting, and the screen can be checked as the user sees it.
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynnew2, ProgramName::Zynnew5}));
  EXPECT_TRUE(s.shows(3, 28, " NUMBER OCCURRENCE CHART ", kLightCyanOnRed))
      << "ZYNNEW2's screen stays";
  // The question fills columns 21 to 58, the cursor stands at 59 and a blank closes the field at
  // 60: 40 columns, the same width that is wiped once the answer is in.
  EXPECT_TRUE(s.shows(12, 21, " Include BONUS NUMBER in Chart (Y/N)? ", kBlueOnWhite));
  EXPECT_TRUE(s.shows(12, 59, "_", kBlinkingBlueOnWhite));
  EXPECT_TRUE(s.shows(12, 60, " ", kBlueOnWhite));
  EXPECT_EQ(s.screen().border(), colour::kRed);
}

TEST_F(Occurrence, TheAnswerThePrinterPromptAndItsHint) {
  s.keep_pause_snapshots();
  show(game("1"), spread_drawings(120, 49, "1"), "y");
  // The first pause leaves the typed answer in view, the second shows the ESC hint. The order
  // matters, because the snapshots below are picked by their index in this list.
  ASSERT_EQ(s.pauses(), (std::vector<long>{4000, 6000}));
  // The key replaces the cursor in its own cell and no longer blinks.
  EXPECT_TRUE(testing::shows(s.screen_at_pause(0), 12, 59, "y", kBlueOnWhite));
  const Screen& hint = s.screen_at_pause(1);
  EXPECT_TRUE(testing::shows(hint, 12, 21, std::string(40, ' '), kBrightWhiteOnRed));
  EXPECT_TRUE(
      testing::shows(hint, 11, 24, "Make Sure PRINTER is ON and READY.", kBrightWhiteOnRed));
  EXPECT_TRUE(testing::shows(hint, 13, 25, "Press Any Key to Begin Printing.", kBrightWhiteOnRed));
  EXPECT_TRUE(testing::shows(hint, 22, 32, "(Press ESC To EXIT)", kWhiteOnRed));
  // The key is awaited with the hint blanked.
  EXPECT_TRUE(s.shows(22, 32, std::string(23, ' '), kWhiteOnRed));
  EXPECT_TRUE(s.shows(11, 24, "Make Sure PRINTER is ON and READY."));
  EXPECT_TRUE(s.printout_lines().empty());
}

TEST_F(Occurrence, AKeyPrintsTheChartAndHandsBackWithoutAKey) {
  s.keep_pause_snapshots();
  show(game("1"), spread_drawings(120, 49, "1"), "y ", RunEnd::SuiteEnded);
  ASSERT_EQ(s.pauses(), (std::vector<long>{4000, 6000, 3500, 6000}));
  const Screen& loading = s.screen_at_pause(2);
  EXPECT_TRUE(
      testing::shows(loading, 12, 25, " Loading Printer Memory now.... ", kBlueOnBrightWhite));
  // Both prompt lines must be gone before the loading message stands between them. The 34 blanks
  // match the upper line exactly and reach two columns past the 32 of the lower one.
  EXPECT_TRUE(testing::shows(loading, 11, 24, std::string(34, ' '), kWhiteOnRed));
  EXPECT_TRUE(testing::shows(loading, 13, 25, std::string(34, ' '), kWhiteOnRed));
  EXPECT_EQ(loading.border(), colour::kBrown);
  // No pause falls while the job is being written, so this screen comes from the snapshot taken at
  // the job's end.
  EXPECT_TRUE(testing::shows(s.shown_when_job_ended(0), 12, 24,
                             " Printing Occurrence Chart........ ",
                             {colour::blinking(colour::kRed), colour::kBrightWhite}));
  // Then, in its place, the note that names the printout.
  EXPECT_TRUE(testing::shows(s.screen_at_pause(3), 12, 12,
                             " Saved As printouts/20261222-103000-number-occurrence.txt ",
                             {colour::blinking(colour::kRed), colour::kBrightWhite}));
  EXPECT_EQ(s.screen().border(), colour::kRed);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynnew5, ProgramName::Zynnew2}));
  const Lines lines = s.printout_lines();
  // 11 lines come before the first number, then one row for each of the 49 numbers, then 13
  // closing lines, 73 in all. The row of number n is therefore lines[10 + n].
  ASSERT_EQ(lines.size(), 11u + 49u + 13u);
  EXPECT_EQ(lines[5],
            "                        Lottery Data Base OCCURRENCE CHART       (WITH BONUS)");
  EXPECT_EQ(lines.back(), "\f");
  EXPECT_EQ(s.printer().jobs().size(), 1u);
  EXPECT_EQ(s.file("sort.zyn"), "3\r\n") << "the sort flag is left alone";
}

// Both questions leave at once with ESC: nothing printed, no pause after it.
TEST_F(Occurrence, EscAtEitherQuestionHandsBack) {
  // The first script leaves at the bonus question, the second answers it and leaves at the printer
  // prompt. Each needs a fresh Scenario, so that no keys or trail carry over.
  for (std::string_view keys : {"<Esc>", "y<Esc>"}) {
    Scenario each;
    set_up_charts(each, game("2"), spread_drawings(60, 49, "2"));
    each.keys(keys);
    ASSERT_EQ(each.run(ProgramName::Zynnew5), RunEnd::SuiteEnded) << keys;
    EXPECT_EQ(each.trail().back(), ProgramName::Zynnew2) << keys;
    EXPECT_TRUE(each.printout_lines().empty()) << keys;
  }
}

TEST_F(Occurrence, AGameWithoutBonusNumbersIsNotAsked) {
  s.keep_pause_snapshots();
  // The single space goes to the printer prompt. Were the bonus question still asked, it would
  // take that key and the run would stop at the prompt.
  show(game("0"), spread_drawings(60, 49), " ", RunEnd::SuiteEnded);
  // The 4000 pause that follows a bonus answer is missing; the other three stay in order.
  EXPECT_EQ(s.pauses(), (std::vector<long>{6000, 3500, 6000}));
  EXPECT_EQ(s.printout_lines()[5], "                        Lottery Data Base OCCURRENCE CHART");
}

// 7 stands in the bonus fields of the latest 20 drawings only: counted with
// Y, not with any other key.
TEST_F(Occurrence, TheBonusNumbersCountOnlyWhenTheAnswerIsYes) {
  std::vector<Drawing> drawings;
  for (int k = 0; k < 100; ++k) {
    // From k = 80 on, 7 alternates between the two bonus fields: k = 80 gives 7 and 9, k = 81
    // gives 8 and 7. Each of these drawings holds it once, so a count that read only one field
    // would reach 10, not 20.
    drawings.push_back(drawing(k, {1, 2, 3, 4, 5, 6}, k >= 80 && k % 2 == 0 ? 7 : 8,
                               k >= 80 && k % 2 == 1 ? 7 : 9));
  }
  // The capital Y is tried here, the small one in the other tests; both give the heading with the
  // bonus.
  for (std::string_view answer : {"Y", "n"}) {
    Scenario each;
    set_up_charts(each, game("2"), drawings);
    each.keys(std::string(answer) + " ");
    ASSERT_EQ(each.run(ProgramName::Zynnew5), RunEnd::SuiteEnded);
    const Lines lines = each.printout_lines();
    if (answer == "Y") {
      EXPECT_EQ(lines[5],
                "                        Lottery Data Base OCCURRENCE CHART       (WITH BONUS)");
      // Slots 81 to 100: W(76) to W(80) hold none, W(81) one ... W(100) twenty.
      EXPECT_EQ(lines[11 + 6],
                " 7)  0      0      0         0 0 0 0 0 1 2 3 4 5 6 7 8 91011121314151617181920");
    } else {
      EXPECT_EQ(lines[5],
                "                        Lottery Data Base OCCURRENCE CHART       (NO BONUS)");
      // 7 is never among the six main numbers, so without the bonus fields its whole row is zero.
      EXPECT_EQ(lines[11 + 6],
                " 7)  0      0      0         0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    }
  }
}

TEST_F(Occurrence, APrinterThatFailsShowsItsScreenAndAKeyHandsBack) {
  s.printer_fails_at_line(15);
  show(game("1"), spread_drawings(120, 49, "1"), "y ");
  // The line at which the printer fails is not kept: failing at 15 leaves 14.
  EXPECT_EQ(s.printout_lines().size(), 14u) << "the lines sent before the failure stay";
  EXPECT_EQ(s.beeps(), 1);
  // Blanks at 20 to 28 and 52 to 59 frame the text at 29 to 51. Together they cover the longer
  // printing message, which ran from 24 to 58 and would otherwise show at both ends.
  EXPECT_TRUE(s.shows(12, 20, std::string(9, ' '), kBlueOnRed));
  EXPECT_TRUE(s.shows(12, 29, " Printer Is Not Ready. ", kRedOnWhite));
  EXPECT_TRUE(s.shows(12, 52, std::string(8, ' '), kBlueOnRed));
  EXPECT_TRUE(s.shows(14, 26, " Press Any Key To Continue....", kRedOnWhite));
  EXPECT_EQ(s.screen().border(), colour::kRed);
  // This key does not go to the failure screen: the next run starts the program afresh, and its
  // bonus question takes it.
  s.keys("x");
  ASSERT_EQ(s.run(ProgramName::Zynnew5), RunEnd::ScriptUsedUp) << "a new start asks again";
}

TEST_F(Occurrence, AKeyOnThePrinterScreenHandsBack) {
  s.printer_fails_at_line(1);
  show(game("1"), spread_drawings(120, 49, "1"), "y x", RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynnew5, ProgramName::Zynnew2}));
  EXPECT_TRUE(s.printout_lines().empty());
}

// Through the menu: the hand-back shows the menu again.
TEST_F(Occurrence, FromTheMenuAndBackToIt) {
  set_up_charts(s, game("1"), spread_drawings(120, 49, "1"));
  with_analysis_menu(s);
  s.keys(from_menu_item(kOccurrenceItem) + "y ");
  // Here the real menu takes over after the hand-back and waits for a key, so the run ends with
  // the script used up and not with the suite ended.
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynnew2, ProgramName::Zynnew5,
                                                 ProgramName::Zynnew2}));
  EXPECT_TRUE(s.shows(8, 29, " SCREEN TREND CHART ", kBlackOnWhite));
  EXPECT_EQ(s.printout_lines().size(), 11u + 49u + 13u);
}

// The whole Canadian history, 4,210 drawings to 05/25/24, one bonus number
// counted: the latest 100 from 06/14/23 on.
TEST_F(Occurrence, TheChartOfARealHistory) {
  show(game("1"), testing::fixture_drawings("ca_lotto649.csv"), "y ", RunEnd::SuiteEnded);
  EXPECT_TRUE(s.printout_is_golden("printouts/occurrence_canada_with_bonus.txt"));
}

}  // namespace
}  // namespace quorvix

// ZYNSTAT3, the repeating sets chart: the bonus question and the drawings
// question over the analysis menu's chart screen (wrong entries and the
// answers that choose all drawings), the warning box, the printer prompt whose
// hint stays, the progress panel, the printout line by line (a pair seen once
// and twice, a pair with the highest number, a pair before its triples, the
// last row made up, a count of 100 and more), ESC at every question and in the
// middle of the search, the printer failing; a real history printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/ui/colours.h"
#include "tests/scenario/printed_charts_fixture.h"
#include "tests/support/csv_fixture.h"
#include "tests/support/random_drawings.h"

namespace quorvix {
namespace {

using testing::Lines;
using testing::RunEnd;
using testing::Scenario;
using namespace testing::charts;
using namespace testing::printed_charts;

// Ten drawings of a 6/49 game without bonus numbers in which 1, 2 and 3 meet
// three and two times, 5 and 49 twice, and no other pair repeats.
std::vector<Drawing> ten_drawings() {
  return {drawing(0, {1, 2, 3, 10, 20, 30}),    drawing(1, {1, 2, 3, 11, 21, 31}),
          drawing(2, {1, 2, 4, 12, 22, 32}),    drawing(3, {5, 49, 13, 23, 33, 43}),
          drawing(4, {5, 49, 14, 24, 34, 44}),  drawing(5, {6, 7, 8, 9, 15, 16}),
          drawing(6, {17, 18, 19, 25, 26, 27}), drawing(7, {28, 29, 35, 36, 37, 38}),
          drawing(8, {39, 40, 41, 42, 45, 46}), drawing(9, {47, 48, 6, 17, 28, 39})};
}

// Enter at the drawings question (all of them), a key at the warning and at
// the printer prompt, an idle poll at the search's start.
constexpr std::string_view kAllAndPrint = "<Enter>  <Idle>";

struct RepeatingSets : ChartTest<ProgramName::Zynstat3> {
  // The chart of the ten drawings, printed.
  void print_ten() { show(game("0"), ten_drawings(), kAllAndPrint, RunEnd::SuiteEnded); }
};

TEST_F(RepeatingSets, ThePrintoutLineByLine) {
  print_ten();
  Lines expected = kTitleBlock;
  for (std::string_view line : {
           "                     Lottery Data Base REPEATING SETS CHART",
           "                     ======================================",
           "  ____________________ REPEATING SETS - LAST  10 DRAWINGS __________________",
           "",
           " |SET# COMBINATION ||SET# COMBINATION ||SET# COMBINATION ||SET# COMBINATION |",
           " |                 ||                 ||                 ||                 |",
           // (1, 2) three times, before its triple; (1, 2, 4) is seen once.
           " | 03    01 02     || 02    01 02 03  || 02    01 03     || 02    02 03     |",
           " |                 ||                 ||                 ||                 |",
           // A pair with the highest number has no triple; the last row is made up.
           " | 02    05 49     ||                 ||                 ||                 |",
           "******************************************************************************",
           "*                          HOW TO READ THIS CHART                            *",
           "******************************************************************************",
           "* This chart displays two and three number REPEATING SETS  from the group of *",
           "* drawings in your data base. All pairs and triples which match at least two *",
           "* times are included in the chart. You can use this information when playing *",
           "* sets of numbers which appear frequently together.     PICK 6 from 49       *",
           "******************************************************************************",
           "                  Quorvix (tm)",
           "\f",
       }) {
    expected.emplace_back(line);
  }
  EXPECT_TRUE(s.printout_is(expected));
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynstat3, ProgramName::Zynnew2}));
  EXPECT_EQ(s.file("sort.zyn"), "3\r\n") << "the sort flag is left alone";
}

TEST_F(RepeatingSets, TheProgressPanelShowsWhereTheSearchEnded) {
  print_ten();
  EXPECT_TRUE(s.shows(10, 13, std::string(55, ' '), kBlueOnWhite));
  EXPECT_TRUE(s.shows(11, 15, "MATCH          MATCH          MATCH         DRAWING", kBlueOnWhite));
  EXPECT_TRUE(s.shows(12, 15, "NUMBER         PAIR           TRIPLE        CHECK", kBlueOnWhite));
  EXPECT_TRUE(s.shows(13, 15, "------         ------         ------        -------", kBlueOnWhite));
  // The last set of the walk is (48, 49) with no third number, shown as 49.
  EXPECT_TRUE(s.shows(14, 17, "48             49             49             10", kRedOnWhite));
  EXPECT_TRUE(s.shows(15, 13, std::string(55, ' '), kBlueOnWhite));
  EXPECT_TRUE(s.shows(17, 13, "LAST PAIR FOUND:", kLightCyanOnRed));
  EXPECT_TRUE(s.shows(17, 30, " 05 49 ", kBlackOnWhite));
  EXPECT_TRUE(s.shows(17, 39, "LAST TRIPLE FOUND:", kLightCyanOnRed));
  EXPECT_TRUE(s.shows(17, 58, " 01 02 03 ", kBlackOnWhite));
  EXPECT_TRUE(s.shows(22, 32, "(Press ESC To EXIT)", kWhiteOnRed)) << "the hint stays";
  EXPECT_FALSE(s.screen().cursor_visible()) << "hidden once the drawings question is answered";
}

TEST_F(RepeatingSets, TheQuestionsStandOnTheChartScreen) {
  set_up_charts(s, game("1"), spread_drawings(40, 49, "1"));
  with_analysis_menu(s);
  s.keep_pause_snapshots();
  s.keys(from_menu_item(kRepeatingSetsItem) + "y");
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynnew2, ProgramName::Zynstat3}));
  const Screen& question = s.screen_at_pause(s.pauses().size() - 1);
  EXPECT_TRUE(
      testing::shows(question, 12, 21, " Include BONUS NUMBER in Chart (Y/N)? y ", kBlueOnWhite));
  EXPECT_TRUE(testing::shows(question, 3, 29, " REPEATING NUMBER SETS ", kLightCyanOnRed));
  EXPECT_EQ(s.pauses().back(), 4000);
  EXPECT_TRUE(s.shows(
      12, 8, " Select 10 To  40 Drawings For Analysis or <ENTER> for All:      ", kBlueOnWhite));
  EXPECT_TRUE(s.shows(3, 29, " REPEATING NUMBER SETS ", kLightCyanOnRed));
  EXPECT_EQ(s.screen().border(), colour::kRed);
}

TEST_F(RepeatingSets, TheWarningBox) {
  show(game("0"), spread_drawings(40), "<Enter>");
  EXPECT_TRUE(s.shows(10, 15, "  ****** WARNING! - PLEASE NOTE! - WARNING! ******  ", kRedOnWhite));
  EXPECT_TRUE(
      s.shows(11, 15, "   The REPEATING SETS CHART takes a LONG TIME to    ", kBlueOnWhite));
  EXPECT_TRUE(
      s.shows(12, 15, "   complete.  Expect 15 minutes to SEVERAL hours    ", kBlueOnWhite));
  EXPECT_TRUE(
      s.shows(13, 15, "   depending on your data base size and computer    ", kBlueOnWhite));
  EXPECT_TRUE(
      s.shows(14, 15, "   type.  See User's Guide for more information.    ", kBlueOnWhite));
  EXPECT_TRUE(s.shows(15, 15, "  ************************************************  ", kRedOnWhite));
  EXPECT_TRUE(
      s.shows(16, 15, "  < << PRESS ANY KEY TO BEGIN or ESC For EXIT >> >  ", kBlueOnWhite));
  EXPECT_TRUE(s.shows(17, 15, "  ************************************************  ", kRedOnWhite));
  // The question's rows were blanked kRedOnWhite.
  EXPECT_TRUE(s.shows(18, 1, std::string(80, ' '), kRedOnRed));
  EXPECT_TRUE(s.shows(12, 1, std::string(14, ' '), kRedOnRed));
}

TEST_F(RepeatingSets, ThePrinterPromptOverTheBlankedBox) {
  s.keep_pause_snapshots();
  show(game("0"), spread_drawings(40), "<Enter> ");
  EXPECT_TRUE(s.shows(10, 13, std::string(56, ' '), kRedOnRed));
  EXPECT_TRUE(s.shows(18, 13, std::string(56, ' '), kRedOnRed));
  EXPECT_TRUE(s.shows(11, 24, "Make Sure PRINTER is ON and READY.", kBrightWhiteOnRed));
  EXPECT_TRUE(s.shows(13, 25, "Press Any Key to Begin Printing.", kBrightWhiteOnRed));
  EXPECT_TRUE(s.shows(22, 32, "(Press ESC To EXIT)", kWhiteOnRed));
  EXPECT_TRUE(s.pauses().empty()) << "the hint has no pause";
}

TEST_F(RepeatingSets, TheLoadingMessageOnABrownBorder) {
  s.keep_pause_snapshots();
  show(game("0"), ten_drawings(), "<Enter>  <Esc>", RunEnd::SuiteEnded);
  // The loading message, and the note after the printout (ESC at the search ends it).
  ASSERT_EQ(s.pauses(), (std::vector<long>{3500, 6000}));
  const Screen& loading = s.screen_at_pause(0);
  EXPECT_TRUE(
      testing::shows(loading, 12, 25, " Loading Printer Memory now.... ", kBlueOnBrightWhite));
  EXPECT_TRUE(testing::shows(loading, 11, 24, std::string(34, ' '), kWhiteOnRed));
  EXPECT_EQ(loading.border(), colour::kBrown);
  EXPECT_EQ(s.screen().border(), colour::kRed);
}

// ESC at the bonus question, the drawings question, the warning and the
// printer prompt: nothing printed, straight back.
TEST_F(RepeatingSets, EscAtEveryQuestionHandsBack) {
  for (std::string_view keys : {"<Esc>", "y<Esc>", "y<Enter><Esc>", "y<Enter> <Esc>"}) {
    Scenario each;
    set_up_charts(each, game("1"), spread_drawings(40, 49, "1"));
    each.keys(keys);
    ASSERT_EQ(each.run(ProgramName::Zynstat3), RunEnd::SuiteEnded) << keys;
    EXPECT_EQ(each.trail().back(), ProgramName::Zynnew2) << keys;
    EXPECT_TRUE(each.printout_lines().empty()) << keys;
  }
}

struct RangeAnswer {
  std::string_view typed;
  std::string_view heading;  // the drawings in the printout's heading
};

class RepeatingSetsRange : public ::testing::TestWithParam<RangeAnswer> {};

TEST_P(RepeatingSetsRange, ChoosesTheLatestDrawings) {
  Scenario s;
  set_up_charts(s, game("0"), spread_drawings(40));
  s.keys(std::string(GetParam().typed) + "<Enter>  <Idle>");
  ASSERT_EQ(s.run(ProgramName::Zynstat3), RunEnd::SuiteEnded);
  EXPECT_EQ(s.printout_lines().at(7), "  ____________________ REPEATING SETS - LAST " +
                                          std::string(GetParam().heading) +
                                          " DRAWINGS __________________");
}

INSTANTIATE_TEST_SUITE_P(Answers, RepeatingSetsRange,
                         ::testing::Values(RangeAnswer{"10", " 10"}, RangeAnswer{"40", " 40"},
                                           RangeAnswer{"25", " 25"}, RangeAnswer{"", " 40"},
                                           RangeAnswer{"0", " 40"}, RangeAnswer{"abc", " 40"},
                                           RangeAnswer{"x", " 40"}));

class RepeatingSetsWrongRange : public ::testing::TestWithParam<std::string_view> {};

TEST_P(RepeatingSetsWrongRange, IsAnsweredAndAskedAgain) {
  Scenario s;
  set_up_charts(s, game("0"), spread_drawings(40));
  s.keep_pause_snapshots();
  s.keys(std::string(GetParam()) + "<Enter>");
  ASSERT_EQ(s.run(ProgramName::Zynstat3), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.beeps(), 1);
  ASSERT_EQ(s.pauses(), std::vector<long>{6000});
  EXPECT_TRUE(
      testing::shows(s.screen_at_pause(0), 14, 27, " WRONG ENTRY - TRY AGAIN! ", kRedOnWhite));
  EXPECT_TRUE(s.shows(14, 1, std::string(80, ' '), kRedOnRed));
  EXPECT_TRUE(s.shows(12, 8, " Select 10 To  40 Drawings For Analysis or <ENTER> for All:      "))
      << "asked again";
  EXPECT_TRUE(s.printout_lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Entries, RepeatingSetsWrongRange,
                         ::testing::Values("9", "1", "41", "-5", "12.5"));

// The drawings analysed are the latest: the first ten do not count.
TEST_F(RepeatingSets, TheLatestDrawingsAreAnalysed) {
  std::vector<Drawing> drawings = ten_drawings();
  for (int k = 0; k < 10; ++k)
    drawings.insert(drawings.begin(), drawing(k, {40, 41, 42, 43, 44, 45}));
  show(game("0"), drawings, "10<Enter>  <Idle>", RunEnd::SuiteEnded);
  EXPECT_EQ(s.printout_lines().at(11).substr(0, 20), " | 03    01 02     |");
}

// 7 stands with 21 in three drawings, twice in a bonus field.
TEST_F(RepeatingSets, LeftOutBonusNumbersDoNotCount) {
  std::vector<Drawing> drawings = ten_drawings();
  drawings[5] = drawing(5, {6, 8, 9, 15, 16, 21}, 7, 0);
  drawings[6] = drawing(6, {17, 18, 19, 25, 26, 21}, 0, 7);
  drawings[7] = drawing(7, {28, 29, 35, 36, 7, 21});
  for (std::string_view answer : {"y", "n"}) {
    Scenario each;
    set_up_charts(each, game("2"), drawings);
    each.keys(std::string(answer) + std::string(kAllAndPrint));
    ASSERT_EQ(each.run(ProgramName::Zynstat3), RunEnd::SuiteEnded);
    const Lines lines = each.printout_lines();
    const bool found = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("| 03    07 21     |") != std::string::npos;
    });
    EXPECT_EQ(found, answer == "y") << answer;
    EXPECT_EQ(lines[5],
              answer == "y"
                  ? "                     Lottery Data Base REPEATING SETS CHART      (WITH BONUS)"
                  : "                     Lottery Data Base REPEATING SETS CHART      (NO BONUS)");
  }
}

// 105 drawings that all hold 1 and 2.
TEST_F(RepeatingSets, ACountOfAHundredAndMoreIsPrintedInFull) {
  std::vector<Drawing> drawings;
  for (int k = 0; k < 105; ++k) {
    drawings.push_back(
        drawing(k, {1, 2, 3 + k % 47, 3 + (k + 1) % 47, 3 + (k + 5) % 47, 3 + (k + 17) % 47}));
  }
  show(game("0"), drawings, kAllAndPrint, RunEnd::SuiteEnded);
  EXPECT_EQ(s.printout_lines().at(11).substr(0, 20), " | 105   01 02     |");
}

// A search long enough for the keyboard to be polled again: 5,000 drawings
// of a 6/70 game with two bonus numbers.
class RepeatingSetsLongSearch : public RepeatingSets {
 protected:
  void run_with(std::string_view polls, RunEnd end) {
    show(game("2", 70),
         testing::random_drawings({.count = 5000, .highest = 70, .bonus = 2, .seed = 12}),
         "y<Enter>  " + std::string(polls), end);
  }
};

TEST_F(RepeatingSetsLongSearch, EscInTheMiddleOfTheSearchEndsThePrintoutWithAFormFeed) {
  run_with("<Idle><Esc>", RunEnd::SuiteEnded);
  const Lines lines = s.printout_lines();
  ASSERT_GT(lines.size(), 30u) << "rows were printed before the key";
  EXPECT_EQ(lines.back(), "\f");
  EXPECT_EQ(lines[lines.size() - 2],
            " |                 ||                 ||                 ||                 |");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"),
            1 + static_cast<long>(lines.size() - 11) / 63)
      << "the page breaks so far and the form feed";
  for (const std::string& line : lines) EXPECT_EQ(line.find("HOW TO READ"), std::string::npos);
  EXPECT_EQ(s.trail().back(), ProgramName::Zynnew2);
}

TEST_F(RepeatingSetsLongSearch, EscAtTheStartOfTheSearchPrintsTheHeadingAndAFormFeed) {
  run_with("<Esc>", RunEnd::SuiteEnded);
  const Lines lines = s.printout_lines();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[10],
            " |                 ||                 ||                 ||                 |");
  EXPECT_EQ(lines[11], "\f");
}

TEST_F(RepeatingSetsLongSearch, OtherKeysArePassedOver) {
  run_with("x<Idle>a", RunEnd::SuiteEnded);
  const long polls =
      std::count_if(s.events().begin(), s.events().end(),
                    [](const ConsoleEvent& e) { return e.kind == ConsoleEvent::Kind::KeyRead; }) -
      4;
  EXPECT_EQ(polls, 3) << "the keyboard is polled at the start and twice more";
  EXPECT_TRUE(s.script_used_up());
  const Lines lines = s.printout_lines();
  EXPECT_EQ(lines[lines.size() - 2], "                  Quorvix (tm)");
  // The 5,000 drawings in full under "DRAWING" (columns 59 to 65).
  EXPECT_TRUE(s.shows(14, 17, "69             70             70            5000", kRedOnWhite));
  EXPECT_TRUE(s.shows(11, 59, "DRAWING"));
}

TEST_F(RepeatingSets, APrinterThatFailsShowsItsScreenAndAKeyHandsBack) {
  s.printer_fails_at_line(12);
  show(game("0"), ten_drawings(), kAllAndPrint);
  EXPECT_EQ(s.printout_lines().size(), 11u);
  EXPECT_EQ(s.beeps(), 1);
  EXPECT_TRUE(s.shows(12, 20, std::string(9, ' '), kBlueOnRed));
  EXPECT_TRUE(s.shows(12, 29, " Printer Is Not Ready. ", kRedOnBrightWhite));
  EXPECT_TRUE(s.shows(14, 26, " Press Any Key To Continue....", kRedOnWhite));
  s.keys(" ");
  ASSERT_EQ(s.run(ProgramName::Zynstat3), RunEnd::ScriptUsedUp) << "a new start asks again";
}

TEST_F(RepeatingSets, FromTheMenuAndBackToIt) {
  set_up_charts(s, game("0"), ten_drawings());
  with_analysis_menu(s);
  s.keys(from_menu_item(kRepeatingSetsItem) + std::string(kAllAndPrint));
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynnew2, ProgramName::Zynstat3,
                                                 ProgramName::Zynnew2}));
  EXPECT_TRUE(s.shows(8, 29, " SCREEN TREND CHART ", kBlackOnWhite));
  EXPECT_EQ(s.printout_lines().size(), 24u);
}

// The latest 25 of 200 Australian drawings, both bonus numbers counted: a
// page break after the first 26 rows, and the last row made up.
TEST_F(RepeatingSets, TheLatestDrawingsOfARealHistoryOverTwoPages) {
  show(game("2", 45), testing::fixture_drawings("au_saturday_lotto_excerpt.csv"),
       "y25<Enter>  <Idle>", RunEnd::SuiteEnded);
  EXPECT_TRUE(s.printout_is_golden("printouts/repeating_sets_australia_latest_25_with_bonus.txt"));
}

// The whole Canadian history, 4,210 drawings, its bonus numbers counted and
// not (the printouts as a count of the CSV file by other means gives them,
// line for line): 163 pages; with the bonus numbers four pairs repeat 100
// times and more, and the last row holds one cell; without, it is full.
TEST_F(RepeatingSets, TheChartOfARealHistory) {
  const std::vector<Drawing> canada = testing::fixture_drawings("ca_lotto649.csv");
  show(game("1"), canada, "y" + std::string(kAllAndPrint), RunEnd::SuiteEnded);
  const Lines lines = s.printout_lines();
  ASSERT_EQ(lines.size(), 10276u);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 163);
  EXPECT_EQ(lines[7],
            "  ____________________ REPEATING SETS - LAST 4210 DRAWINGS _________________");
  EXPECT_TRUE(testing::same_lines(
      {" | 65    01 02     || 10    01 02 03  || 05    01 02 04  || 05    01 02 05  |",
       " |                 ||                 ||                 ||                 |",
       " | 06    01 02 06  || 13    01 02 07  || 04    01 02 08  || 07    01 02 09  |"},
      lines_of(lines, 11, 3)));
  EXPECT_TRUE(testing::same_lines(
      {" | 88    46 49     || 68    47 48     || 09    47 48 49  || 75    47 49     |",
       " |                 ||                 ||                 ||                 |",
       " | 84    48 49     ||                 ||                 ||                 |",
       std::string(78, '*')},
      lines_of(lines, -13, 4)));
  std::vector<std::string> hundreds;
  for (const std::string& line : lines) {
    for (std::size_t at = line.find("| 1"); at != std::string::npos;
         at = line.find("| 1", at + 1)) {
      if (line[at + 5] == ' ' && line[at + 4] != ' ') hundreds.push_back(line.substr(at, 19));
    }
  }
  EXPECT_EQ(hundreds, (std::vector<std::string>{"| 104   20 43     |", "| 100   25 45     |",
                                                "| 105   38 45     |", "| 101   40 45     |"}));

  Scenario without;
  set_up_charts(without, game("1"), canada);
  without.keys("n" + std::string(kAllAndPrint));
  ASSERT_EQ(without.run(ProgramName::Zynstat3), RunEnd::SuiteEnded);
  const Lines main_only = without.printout_lines();
  ASSERT_EQ(main_only.size(), 9741u);
  EXPECT_TRUE(testing::same_lines(
      {" | 48    47 48     || 05    47 48 49  || 55    47 49     || 59    48 49     |",
       " |                 ||                 ||                 ||                 |",
       std::string(78, '*')},
      lines_of(main_only, -12, 3)));
}

}  // namespace
}  // namespace quorvix

// The dialogues before ZYNNEW2's printed charts: the chart screen, the range
// of drawings of the spot trend chart, the bonus question, the printer prompt
// and the printer-not-ready screen, and every way back to the menu.
#include <optional>

#include "analysis/analysis_program.h"
#include "common/console/scripted_backend.h"
#include "tests/scenario/analysis_fixture.h"
#include "tests/support/shown_while_printing.h"

namespace quorvix {
namespace {

using namespace testing::analysis;
using testing::RunEnd;
using testing::Scenario;

constexpr int kSpotTrend = 2;
constexpr int kSkipHit = 4;
constexpr int kHitSequence = 5;

// The menu is back, with its frame and the bar on item 1.
::testing::AssertionResult menu_is_back(const Scenario& s) {
  for (auto check : {s.shows(4, 26, " SEARCHING HIGH AND LOW..... ", kBlueOnWhite),
                     s.shows(8, 29, " SCREEN TREND CHART ", kBlackOnWhite),
                     s.shows(11, 29, " SKIP & HIT CHART ", kLightCyanOnBlack)}) {
    if (!check) return check;
  }
  return ::testing::AssertionSuccess();
}

// The printer prompt, as the key is waited for.
::testing::AssertionResult shows_printer_prompt(const Scenario& s) {
  for (auto check : {s.shows(11, 24, "Make Sure PRINTER is ON and READY.", kBrightWhiteOnRed),
                     s.shows(13, 25, "Press Any Key to Begin Printing.", kBrightWhiteOnRed),
                     s.shows(22, 32, std::string(19, ' '))}) {
    if (!check) return check;
  }
  return ::testing::AssertionSuccess();
}

struct RangeCase {
  const char* name;
  std::string_view typed;   // before Enter
  std::string_view choice;  // shown between " Print CHOICE: " and " Lottery Records "; "" for wrong
  std::string_view count;   // the printout's "COUNT=" figure
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class AnalysisRange : public ::testing::TestWithParam<RangeCase> {};

// D = 120: 10 to 120 selects that many of the latest drawings, Enter all of
// them; the choice is shown in red between blanks, the printer prompt follows
// (the hint in bright white on red for 3500 steps), then the chart.
TEST_P(AnalysisRange, AnAcceptedRangeIsShownAndPrinted) {
  const RangeCase& c = GetParam();
  Scenario s;
  set_up_analysis(s, kOneBonus, weekly_drawings(120));
  s.keep_pause_snapshots();
  s.keys(choose_item(kSpotTrend)).keys(c.typed).keys("<Enter> ");
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  // The hint, the loading message and the note after the printout.
  ASSERT_EQ(s.pauses(), (std::vector<long>{3500, 3500, 6000}));
  const Screen& prompt = s.screen_at_pause(0);
  EXPECT_TRUE(testing::shows(prompt, 3, 31, " SPOT TREND CHART ", kLightCyanOnRed));
  EXPECT_TRUE(testing::shows(prompt, 7, 22, " Print CHOICE: ", kBlueOnWhite));
  EXPECT_TRUE(testing::shows(prompt, 7, 37, c.choice, kRedOnWhite));
  EXPECT_TRUE(testing::shows(prompt, 7, 37 + static_cast<int>(c.choice.size()), " Lottery Records ",
                             kBlueOnWhite));
  EXPECT_TRUE(
      testing::shows(prompt, 11, 24, "Make Sure PRINTER is ON and READY.", kBrightWhiteOnRed));
  EXPECT_TRUE(testing::shows(prompt, 12, 1, std::string(80, ' '), kRedOnRed));
  EXPECT_TRUE(
      testing::shows(prompt, 13, 25, "Press Any Key to Begin Printing.", kBrightWhiteOnRed));
  EXPECT_TRUE(testing::shows(prompt, 21, 1, std::string(80, ' '), kRedOnRed));
  EXPECT_TRUE(testing::shows(prompt, 22, 32, "(Press ESC To EXIT)", kBrightWhiteOnRed));
  EXPECT_TRUE(
      testing::shows(s.screen_at_pause(1), 22, 32, std::string(20, ' '), kBrightWhiteOnRed));

  ASSERT_EQ(s.printer().jobs().size(), 1u);
  EXPECT_EQ(s.printer().jobs()[0].chart, "spot trend");
  const std::vector<std::string> lines = s.printout_lines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_NE(lines[lines.size() - 5].find(std::string("COUNT=") + std::string(c.count)),
            std::string::npos)
      << lines[lines.size() - 5];
  EXPECT_TRUE(menu_is_back(s));
}

INSTANTIATE_TEST_SUITE_P(Answers, AnalysisRange,
                         ::testing::Values(RangeCase{"TwentyFive", "25", " 25 ", " 25 "},
                                           RangeCase{"Ten", "10", " 10 ", " 10 "},
                                           RangeCase{"All", "", "  120 ", " 120 "},
                                           RangeCase{"NotANumber", "all", "  120 ", " 120 "},
                                           RangeCase{"LeadingBlanks", "  30", " 30 ", " 30 "}),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

class AnalysisWrongRange : public ::testing::TestWithParam<std::string_view> {};

// Below 10, above D, negative or not whole: the message for a pause, rows 12
// to 21 blanked red, the question again.
TEST_P(AnalysisWrongRange, IsAWrongEntryAndTheQuestionComesAgain) {
  Scenario s;
  set_up_analysis(s, kOneBonus, weekly_drawings(120));
  s.keep_pause_snapshots();
  s.keys(choose_item(kSpotTrend)).keys(GetParam()).keys("<Enter>");
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  ASSERT_EQ(s.pauses(), (std::vector<long>{6000}));
  EXPECT_TRUE(
      testing::shows(s.screen_at_pause(0), 14, 27, " WRONG ENTRY - TRY AGAIN! ", kRedOnWhite));
  EXPECT_EQ(s.beeps(), 1);
  EXPECT_TRUE(s.shows(
      12, 8, " Select 10 To 120 Drawings For Analysis or <ENTER> for All:      ", kBlueOnWhite));
  EXPECT_TRUE(s.shows(14, 1, std::string(80, ' '), kRedOnRed));
  EXPECT_TRUE(s.shows(21, 1, std::string(80, ' '), kRedOnRed));
  EXPECT_EQ(s.screen().cursor_row(), 12);
  EXPECT_EQ(s.screen().cursor_column(), 68);
  EXPECT_TRUE(s.printer().jobs().empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, AnalysisWrongRange,
                         ::testing::Values("9", "121", "-5", "12.5", "0.5"));

// 1,200 recorded drawings outgrow the "###" of the question and are shown in
// full: the rest of the question and the answer move one column right, so the
// answer is typed after the question's colon as always.
TEST(AnalysisRange, AnswerFollowsAQuestionWidenedByALongHistory) {
  Scenario s;
  set_up_analysis(s, R"("A","Y","1",1200,49)", weekly_drawings(1200));
  s.keys(choose_item(kSpotTrend)).keys("25");
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(
      12, 8, " Select 10 To 1200 Drawings For Analysis or <ENTER> for All: ", kBlueOnWhite));
  EXPECT_TRUE(s.shows(12, 69, "25"));
  EXPECT_EQ(s.screen().cursor_column(), 71);
}

class AnalysisRangeLeaves : public ::testing::TestWithParam<std::string_view> {};

TEST_P(AnalysisRangeLeaves, BackToTheMenu) {
  Scenario s;
  set_up_analysis(s, kOneBonus, weekly_drawings(120));
  s.keys(choose_item(kSpotTrend)).keys(GetParam());
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(menu_is_back(s));
  EXPECT_TRUE(s.printer().jobs().empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, AnalysisRangeLeaves,
                         ::testing::Values("x<Enter>", "X<Enter>", "<Esc>"));

// A game without bonus numbers: from the chart screen straight to the printer
// prompt, with the hint in white on red for its pause.
TEST(AnalysisBonus, IsNotAskedForAGameWithoutBonusNumbers) {
  Scenario s;
  set_up_analysis(s, kNoBonus, weekly_drawings(120));
  s.keep_pause_snapshots();
  s.keys(choose_item(kSkipHit));
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(3, 31, " SKIP & HIT CHART ", kLightCyanOnRed));
  EXPECT_TRUE(s.shows(12, 21, std::string(40, ' '), kBrightWhiteOnRed));
  EXPECT_TRUE(shows_printer_prompt(s));
  ASSERT_EQ(s.pauses(), (std::vector<long>{6000}));
  EXPECT_TRUE(testing::shows(s.screen_at_pause(0), 22, 32, "(Press ESC To EXIT)", kWhiteOnRed));
  EXPECT_TRUE(s.shows(22, 32, std::string(22, ' '), kWhiteOnRed));
}

TEST(AnalysisBonus, IsAskedWithItsBlinkingMark) {
  Scenario s;
  set_up_analysis(s, kOneBonus, weekly_drawings(120));
  s.keys(choose_item(kHitSequence));
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(3, 30, " HIT SEQUENCE CHART ", kLightCyanOnRed));
  EXPECT_TRUE(s.shows(12, 21, " Include BONUS NUMBER in Chart (Y/N)? ", kBlueOnWhite));
  EXPECT_TRUE(s.shows(12, 59, "_", kBlinkingBlueOnWhite));
  EXPECT_TRUE(s.shows(12, 60, " ", kBlueOnWhite));
}

// The key is echoed for a pause of 4000, then the question's row is blanked
// for the printer prompt.
TEST(AnalysisBonus, TheAnswerIsEchoedThenThePrinterPromptFollows) {
  Scenario s;
  set_up_analysis(s, kOneBonus, weekly_drawings(120));
  s.keep_pause_snapshots();
  s.keys(choose_item(kHitSequence)).keys("n");
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  ASSERT_EQ(s.pauses(), (std::vector<long>{4000, 6000}));
  EXPECT_TRUE(testing::shows(s.screen_at_pause(0), 12, 59, "n", kBlueOnWhite));
  EXPECT_TRUE(s.shows(12, 21, std::string(40, ' '), kBrightWhiteOnRed));
  EXPECT_TRUE(shows_printer_prompt(s));
}

// N leaves the bonus numbers out of this chart only: the next chart asks again.
TEST(AnalysisBonus, TheAnswerCountsForOneChartOnly) {
  Scenario s;
  set_up_analysis(s, kOneBonus, weekly_drawings(120));
  s.keys(choose_item(kSkipHit)).keys("n ");
  s.keys(choose_item(kSkipHit)).keys("Y ");
  s.keys(choose_item(kHitSequence)).keys("x ");
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  const auto& jobs = s.printer().jobs();
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_EQ(jobs[0].lines.at(5),
            "                      Lottery Data Base SKIP and HIT CHART       (NO BONUS)");
  EXPECT_EQ(jobs[1].lines.at(5),
            "                      Lottery Data Base SKIP and HIT CHART       (WITH BONUS)");
  EXPECT_EQ(jobs[2].lines.at(5),
            "                      Lottery Data Base HIT SEQUENCE CHART       (NO BONUS)");
  EXPECT_TRUE(menu_is_back(s));
}

TEST(AnalysisBonus, EscLeavesForTheMenu) {
  Scenario s;
  set_up_analysis(s, kTwoBonus, weekly_drawings(120));
  s.keys(choose_item(kSkipHit)).keys("<Esc>");
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(menu_is_back(s));
  EXPECT_TRUE(s.pauses().empty());
}

TEST(AnalysisPrinterPrompt, EscPrintsNothingAndRedrawsTheMenu) {
  for (int item : {kSpotTrend, kSkipHit, kHitSequence}) {
    Scenario s;
    set_up_analysis(s, kNoBonus, weekly_drawings(120));
    s.keys(choose_item(item)).keys(item == kSpotTrend ? "<Enter>" : "").keys("<Esc>");
    ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp) << item;
    EXPECT_TRUE(s.printer().jobs().empty()) << item;
    EXPECT_TRUE(menu_is_back(s)) << item;
  }
}

// After the key: the texts blanked, " Loading Printer Memory now.... " for its
// pause, then the chart's printing message on the terminal while it prints.
TEST(AnalysisPrinterPrompt, ShowsTheLoadingAndPrintingMessages) {
  struct Printing {
    int item;
    int column;
    std::string_view message;
  };
  for (const Printing& p : {Printing{kSpotTrend, 24, " Printing Spot Trend Chart....... "},
                            Printing{kSkipHit, 25, " Printing Skip and Hit Chart... "},
                            Printing{kHitSequence, 24, " Printing Hit Sequence Chart...... "}}) {
    Scenario s;
    set_up_analysis(s, kNoBonus, weekly_drawings(120));
    ScriptedBackend backend(choose_item(p.item) + (p.item == kSpotTrend ? "<Enter>" : "") + " ");
    backend.keep_pause_snapshots(true);
    Console console(backend);
    testing::ShownWhilePrinting printer(backend);
    SuiteContext context{console, s.suite(), printer, [] { return LocalTime{}; }};
    EXPECT_THROW(make_program<AnalysisProgram>(context)->run(), ConsoleStop);
    const Screen& loading = backend.screen_at_pause(backend.pauses_recorded() - 1);
    EXPECT_TRUE(
        testing::shows(loading, 12, 25, " Loading Printer Memory now.... ", kBlueOnBrightWhite));
    EXPECT_TRUE(testing::shows(loading, 11, 24, std::string(34, ' ')));
    EXPECT_TRUE(testing::shows(loading, 13, 25, std::string(34, ' ')));
    ASSERT_TRUE(printer.at_first_line().has_value());
    EXPECT_TRUE(testing::shows(*printer.at_first_line(), 12, p.column, p.message,
                               kBlinkingRedOnBrightWhite))
        << p.item;
  }
}

// A printer that fails at once: the chart is abandoned on ZYNNEW2's
// printer-not-ready screen, and a key brings the menu back.
TEST(AnalysisPrinterTrap, ShowsItsScreenAndAKeyBringsTheMenuBack) {
  Scenario s;
  set_up_analysis(s, kNoBonus, weekly_drawings(120));
  s.printer_fails_at_line(1);
  s.keys(choose_item(kSkipHit)).keys(" ");
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 20, std::string(9, ' '), kBlueOnRed));
  EXPECT_TRUE(s.shows(12, 29, " Printer Is Not Ready. ", kRedOnWhite));
  EXPECT_TRUE(s.shows(12, 52, std::string(8, ' '), kBlueOnRed));
  EXPECT_TRUE(s.shows(14, 26, " Press Any Key To Continue....", kRedOnWhite));
  EXPECT_TRUE(s.shows(12, 61, std::string(20, ' '), kYellowOnRed));
  EXPECT_EQ(s.beeps(), 1);
  EXPECT_TRUE(s.printout_is({}));

  s.keys("x");
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(menu_is_back(s));
}

// Lines sent before the printer fails stay printed.
TEST(AnalysisPrinterTrap, KeepsTheLinesSentBeforeTheFailure) {
  Scenario s;
  set_up_analysis(s, kNoBonus, weekly_drawings(120));
  s.printer_fails_at_line(8);
  s.keys(choose_item(kHitSequence)).keys(" ").keys("x");
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  const std::vector<std::string> lines = s.printout_lines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "                  Quorvix (tm)");
  EXPECT_EQ(lines[6], "                      ====================================");
  EXPECT_TRUE(menu_is_back(s));
}

}  // namespace
}  // namespace quorvix

// Every printout of the suite is one print job of its own look. When the job
// cannot even begin (the printouts folder cannot be written), each printout
// ends on its own printer-not-ready screen with nothing printed; ZYNWHEEL's
// show the reason under it, from the trap that stays armed for the rest of the
// run. (What is kept when a printout fails later is tested with each of them.)
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/ui/screen_text.h"
#include "tests/scenario/analysis_fixture.h"
#include "tests/scenario/charts_fixture.h"
#include "tests/scenario/wheel_fixture.h"

namespace quorvix {
namespace {

using testing::RunEnd;
using testing::Scenario;

void analysis(Scenario& s) {
  testing::analysis::set_up_analysis(s, testing::analysis::kNoBonus,
                                     testing::analysis::weekly_drawings(120));
}

void charts(Scenario& s) {
  testing::charts::set_up_charts(s, testing::charts::game("1"),
                                 testing::charts::spread_drawings(120, 49, "1"));
}

void wheel(Scenario& s) { testing::wheel::set_up_wheel(s, testing::wheel::plain_history()); }

// The not-ready screens' texts, in their colours.
constexpr ScreenText kChartNotReady{
    .row = 12, .column = 29, .text = " Printer Is Not Ready. ", .colours = kRedOnWhite};
constexpr ScreenText kChartKeyLine{
    .row = 14, .column = 26, .text = " Press Any Key To Continue....", .colours = kRedOnWhite};
constexpr ScreenText kBlackNotReady{
    .row = 12, .column = 29, .text = " Printer is Not Ready. ", .colours = kYellowOnBlack};
constexpr ScreenText kBlackKeyLine{.row = 14,
                                   .column = 24,
                                   .text = "    Press Any Key To Continue.....",
                                   .colours = kLightGreenOnBlack};

struct Printout {
  const char* name;
  ProgramName program;
  void (*set_up)(Scenario&);
  std::string keys;  // to the printer prompt, and its key
  ScreenText not_ready;
  ScreenText key_line;
  bool reason_under = false;  // the run's trap writes the error's reason at row 16
};

void PrintTo(const Printout& printout, std::ostream* out) { *out << printout.name; }

const std::vector<Printout> kPrintouts{
    {"SpotTrend", ProgramName::Zynnew2, analysis, testing::analysis::choose_item(2) + "<Enter> ",
     kChartNotReady, kChartKeyLine},
    {"SkipHit", ProgramName::Zynnew2, analysis, testing::analysis::choose_item(4) + " ",
     kChartNotReady, kChartKeyLine},
    {"HitSequence", ProgramName::Zynnew2, analysis, testing::analysis::choose_item(5) + " ",
     kChartNotReady, kChartKeyLine},
    {"Occurrence", ProgramName::Zynnew5, charts, "y ", kChartNotReady, kChartKeyLine},
    {"RepeatingSets",
     ProgramName::Zynstat3,
     charts,
     "y<Enter>  ",
     {.row = 12, .column = 29, .text = " Printer Is Not Ready. ", .colours = kRedOnBrightWhite},
     kChartKeyLine},
    {"DatabaseListing", ProgramName::Zynstat2, charts, "<Down><Enter> ", kChartNotReady,
     kChartKeyLine},
    {"WheelBet",
     ProgramName::Zynwheel,
     wheel,
     testing::wheel::kHot + "jp ",
     {.row = 12, .column = 29, .text = " Printer is Not Ready. ", .colours = kYellowOnRed},
     {.row = 14,
      .column = 24,
      .text = "    Press Any Key To Continue.....",
      .colours = kRedOnWhite},
     true},
    {"RollYourOwn", ProgramName::Zynwheel, wheel, testing::wheel::kRollYourOwn + "2533 ",
     kBlackNotReady, kBlackKeyLine, true},
    {"CheckForWinners", ProgramName::Zynwheel, wheel,
     testing::wheel::kCheckWinners + "n04<Enter>09401403 ", kBlackNotReady, kBlackKeyLine, true},
};

class PrintJobThatCannotBegin : public ::testing::TestWithParam<Printout> {};

TEST_P(PrintJobThatCannotBegin, EndsOnThePrintoutsNotReadyScreenWithNothingPrinted) {
  const Printout& printout = GetParam();
  Scenario s;
  printout.set_up(s);
  s.printer_fails_at_job_start().keys(printout.keys);
  ASSERT_EQ(s.run(printout.program), RunEnd::ScriptUsedUp) << "the screen waits for its key";
  EXPECT_TRUE(s.shows(printout.not_ready.row, printout.not_ready.column, printout.not_ready.text,
                      printout.not_ready.colours));
  EXPECT_TRUE(s.shows(printout.key_line.row, printout.key_line.column, printout.key_line.text,
                      printout.key_line.colours));
  if (printout.reason_under) {
    EXPECT_TRUE(s.shows_in_row(16, "printer not ready at the start of a job"));
  }
  EXPECT_TRUE(s.printer().jobs().empty());
}

INSTANTIATE_TEST_SUITE_P(Printouts, PrintJobThatCannotBegin, ::testing::ValuesIn(kPrintouts),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace quorvix

// Every printout of the suite is one print job of its own look, and ends the
// same way: its printing message on the terminal while it is written, then,
// for a moment and in the printing message's colours, the note that names its
// file in the printouts folder (and the print command it was sent to, when
// one is set). A print command gets the printout's bytes exactly as they lie
// in the file. When the job cannot be delivered (the printouts folder cannot
// be made, the print command exits with a failure, cannot be found, or hangs
// past its limit), each printout ends on its own printer-not-ready screen
// with the reason under it, and a key leads where its program goes after a
// printer failure. (What is kept when a printout fails half-way is tested
// with each of them.)
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/ui/screen_text.h"
#include "tests/scenario/analysis_fixture.h"
#include "tests/scenario/charts_fixture.h"
#include "tests/scenario/wheel_fixture.h"
#include "tests/support/colour_names.h"

namespace quorvix {
namespace {

using testing::RunEnd;
using testing::RunOutcome;
using testing::Scenario;

void analysis(Scenario& s) {
  testing::analysis::set_up_analysis(s, testing::analysis::kNoBonus,
                                     testing::analysis::weekly_drawings(120));
}

void charts(Scenario& s) {
  testing::charts::set_up_charts(s, testing::charts::game("1"),
                                 testing::charts::spread_drawings(120, 49, "1"));
}

// Few drawings, so that the search polls the keyboard only a few times.
void repeating_sets(Scenario& s) {
  testing::charts::set_up_charts(s, testing::charts::game("1"),
                                 testing::charts::spread_drawings(12, 49, "1"));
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

// Where the program goes on after the printout, and after a key on the
// printer-not-ready screen: the same place.
struct GoesOn {
  RunEnd end;
  ProgramName program;                // the program running at the end
  std::optional<ScreenText> shown{};  // a text of the screen there
};

const GoesOn kAnalysisMenu{
    RunEnd::ScriptUsedUp, ProgramName::Zynnew2,
    ScreenText{.row = 4, .column = 26, .text = " SEARCHING HIGH AND LOW..... "}};
// The charts' fixture stands in for the analysis menu: it ends the suite.
const GoesOn kHandedBackToTheAnalysisMenu{RunEnd::SuiteEnded, ProgramName::Zynnew2};
const GoesOn kListingMenu{
    RunEnd::ScriptUsedUp, ProgramName::Zynstat2,
    ScreenText{.row = 11, .column = 23, .text = " VIEW Lottery Data Base On Screen "}};
const GoesOn kBetMenu{
    RunEnd::ScriptUsedUp, ProgramName::Zynwheel,
    ScreenText{.row = 4, .column = 27, .text = " PLACE YOUR BETS MAIN MENU "}};

struct Printout {
  const char* name;
  ProgramName program;
  void (*set_up)(Scenario&);
  std::string keys;  // to the printer prompt, and its key
  ScreenText not_ready;
  ScreenText key_line;
  GoesOn goes_on;
  // The printing message as the terminal shows it while the job is written;
  // none where the screen covers it by then (the repeating sets' progress panel).
  std::optional<ScreenText> printing;
  // The note's first line: " Saved As printouts/<file> ", centred under the
  // printing message, on the printing message's row unless the screen needs it.
  ScreenText note;
};

void PrintTo(const Printout& printout, std::ostream* out) { *out << printout.name; }

ScreenText note(int row, int column, std::string_view text, Colours colours) {
  return {.row = row, .column = column, .text = text, .colours = colours};
}

const std::vector<Printout> kPrintouts{
    {"SpotTrend", ProgramName::Zynnew2, analysis, testing::analysis::choose_item(2) + "<Enter> ",
     kChartNotReady, kChartKeyLine, kAnalysisMenu,
     ScreenText{.row = 12,
                .column = 24,
                .text = " Printing Spot Trend Chart....... ",
                .colours = kBlinkingRedOnBrightWhite},
     note(12, 16, " Saved As printouts/20261222-103000-spot-trend.txt ",
          kBlinkingRedOnBrightWhite)},
    {"SkipHit", ProgramName::Zynnew2, analysis, testing::analysis::choose_item(4) + " ",
     kChartNotReady, kChartKeyLine, kAnalysisMenu,
     ScreenText{.row = 12,
                .column = 25,
                .text = " Printing Skip and Hit Chart... ",
                .colours = kBlinkingRedOnBrightWhite},
     note(12, 15, " Saved As printouts/20261222-103000-skip-and-hit.txt ",
          kBlinkingRedOnBrightWhite)},
    {"HitSequence", ProgramName::Zynnew2, analysis, testing::analysis::choose_item(5) + " ",
     kChartNotReady, kChartKeyLine, kAnalysisMenu,
     ScreenText{.row = 12,
                .column = 24,
                .text = " Printing Hit Sequence Chart...... ",
                .colours = kBlinkingRedOnBrightWhite},
     note(12, 15, " Saved As printouts/20261222-103000-hit-sequence.txt ",
          kBlinkingRedOnBrightWhite)},
    {"Occurrence", ProgramName::Zynnew5, charts, "y ", kChartNotReady, kChartKeyLine,
     kHandedBackToTheAnalysisMenu,
     ScreenText{.row = 12,
                .column = 24,
                .text = " Printing Occurrence Chart........ ",
                .colours = kBlinkingRedOnBrightWhite},
     note(12, 12, " Saved As printouts/20261222-103000-number-occurrence.txt ",
          kBlinkingRedOnBrightWhite)},
    {"RepeatingSets",
     ProgramName::Zynstat3,
     repeating_sets,
     "y<Enter>  <Idle><Idle><Idle><Idle><Idle><Idle><Idle><Idle>",
     {.row = 12, .column = 29, .text = " Printer Is Not Ready. ", .colours = kRedOnBrightWhite},
     kChartKeyLine,
     kHandedBackToTheAnalysisMenu,
     std::nullopt,
     note(19, 14, " Saved As printouts/20261222-103000-repeating-sets.txt ",
          kBlinkingRedOnBrightWhite)},
    {"DatabaseListing", ProgramName::Zynstat2, charts, "<Down><Enter> ", kChartNotReady,
     kChartKeyLine, kListingMenu,
     ScreenText{.row = 12,
                .column = 21,
                .text = " Printing Lottery Data Base Numbers.... ",
                .colours = kBlinkingRedOnBrightWhite},
     note(12, 13, " Saved As printouts/20261222-103000-database-listing.txt ",
          kBlinkingRedOnBrightWhite)},
    {"WheelBet",
     ProgramName::Zynwheel,
     wheel,
     testing::wheel::kHot + "jp ",
     {.row = 12, .column = 29, .text = " Printer is Not Ready. ", .colours = kYellowOnRed},
     {.row = 14,
      .column = 24,
      .text = "    Press Any Key To Continue.....",
      .colours = kRedOnWhite},
     kBetMenu,
     ScreenText{.row = 12,
                .column = 22,
                .text = " Printing Number System Selections.... ",
                .colours = kBlinkingBlueOnCyan},
     note(12, 16, " Saved As printouts/20261222-103000-wheel-bet.txt ", kBlinkingBlueOnCyan)},
    {"RollYourOwn", ProgramName::Zynwheel, wheel, testing::wheel::kRollYourOwn + "2533 ",
     kBlackNotReady, kBlackKeyLine, kBetMenu,
     ScreenText{.row = 20,
                .column = 24,
                .text = " Printing ROLL YOUR OWN Selections ",
                .colours = kBlinkingRedOnWhite},
     note(20, 14, " Saved As printouts/20261222-103000-roll-your-own.txt ",
          kBlinkingRedOnWhite)},
    {"CheckForWinners", ProgramName::Zynwheel, wheel,
     testing::wheel::kCheckWinners + "n04<Enter>09401403 ", kBlackNotReady, kBlackKeyLine,
     kBetMenu,
     ScreenText{.row = 12,
                .column = 23,
                .text = " Printing Search Selections Found.... ",
                .colours = kBlinkingBlueOnWhite},
     note(12, 15, " Saved As printouts/20261222-103000-winners-search.txt ",
          kBlinkingBlueOnWhite)},
};

// The printout printed, through `more` keys after its own.
std::unique_ptr<Scenario> printed(const Printout& printout,
                                  void (*also)(Scenario&) = [](Scenario&) {},
                                  std::string_view more = "") {
  auto s = std::make_unique<Scenario>();
  printout.set_up(*s);
  also(*s);
  s->keep_pause_snapshots().keys(printout.keys).keys(more);
  return s;
}

::testing::AssertionResult shows(const Screen& screen, const ScreenText& text) {
  return testing::shows(screen, text.row, text.column, text.text, text.colours);
}

// The printout's lines as its file holds them: CR LF after each.
std::string file_bytes(const Scenario& s) {
  std::string bytes;
  for (const std::string& line : s.printout_lines()) bytes += line + "\r\n";
  return bytes;
}

class EveryPrintout : public ::testing::TestWithParam<Printout> {};

TEST_P(EveryPrintout, ShowsItsPrintingMessageWhileItIsWrittenAndThenNamesItsFile) {
  const Printout& printout = GetParam();
  const auto s = printed(printout);
  ASSERT_EQ(s->run(printout.program), printout.goes_on.end);
  ASSERT_EQ(s->printer().jobs().size(), 1u);
  if (printout.printing) {
    EXPECT_TRUE(shows(s->shown_when_job_ended(0), *printout.printing));
  }
  const std::size_t note_pause = s->pauses_when_job_ended(0);
  ASSERT_LT(note_pause, s->pauses().size());
  EXPECT_EQ(s->pauses()[note_pause], 6000) << "the note's moment";
  const Screen& moment = s->screen_at_pause(note_pause);
  EXPECT_TRUE(shows(moment, printout.note));
  EXPECT_FALSE(testing::shows_in_row(moment, printout.note.row + 1, "Sent To"));
  const std::string file(printout.note.text.substr(10, printout.note.text.size() - 11));
  EXPECT_EQ(s->printout_files(), std::vector<std::string>{file});
  EXPECT_EQ(s->file(file), file_bytes(*s));
  EXPECT_GT(s->printout_lines().size(), 5u);
}

TEST_P(EveryPrintout, IsSentToThePrintCommandAsItsFileHoldsIt) {
  const Printout& printout = GetParam();
  const auto s = printed(printout);
  const std::string command = "cat > '" + s->path("sent.bin").string() + "'";
  s->print_command(command);
  ASSERT_EQ(s->run(printout.program), printout.goes_on.end);
  ASSERT_EQ(s->printout_files().size(), 1u);
  const std::string sent = s->file("sent.bin");
  EXPECT_EQ(sent, s->file(s->printout_files().front()));
  EXPECT_EQ(sent, file_bytes(*s));
  EXPECT_NE(sent.find("\f\r\n"), std::string::npos) << "form feeds are sent as they are";
  const Screen& moment = s->screen_at_pause(s->pauses_when_job_ended(0));
  EXPECT_TRUE(shows(moment, printout.note));
  EXPECT_TRUE(testing::shows_in_row(moment, printout.note.row + 1, " Sent To: " + command + " "));
}

// A printer that stops half-way: what was printed stays in the file, which
// is not sent to the print command (half a printout is not put on paper).
TEST_P(EveryPrintout, StoppedHalfWayKeepsWhatWasPrintedInItsFile) {
  const Printout& printout = GetParam();
  const auto s = printed(printout);
  s->printer_fails_at_line(6).print_command("cat > '" + s->path("sent.bin").string() + "'");
  ASSERT_EQ(s->run(printout.program), RunEnd::ScriptUsedUp) << "the not-ready screen";
  ASSERT_EQ(s->printout_lines().size(), 5u);
  ASSERT_EQ(s->printout_files().size(), 1u);
  EXPECT_EQ(s->file(s->printout_files().front()), file_bytes(*s));
  EXPECT_FALSE(s->exists("sent.bin"));
}

INSTANTIATE_TEST_SUITE_P(Printouts, EveryPrintout, ::testing::ValuesIn(kPrintouts),
                         [](const auto& instance) { return std::string(instance.param.name); });

// A way a finished printout cannot be delivered, and the reason the screen gives.
struct Undelivered {
  const char* name;
  void (*break_it)(Scenario&);
  std::string reason;  // found on the rows under the screen's texts
};

void PrintTo(const Undelivered& u, std::ostream* out) { *out << u.name; }

constexpr std::chrono::milliseconds kShortLimit{150};

const std::vector<Undelivered> kUndelivered{
    {"PrinterNotReadyAtTheStart", [](Scenario& s) { s.printer_fails_at_job_start(); },
     "printer not ready at the start of a job"},
    {"PrintoutsFolderIsAFile", [](Scenario& s) { s.with_file("printouts", "not a folder"); },
     "cannot make the printout folder"},
    {"CommandExitsWithThree", [](Scenario& s) { s.print_command("cat >/dev/null; exit 3"); },
     "the print command ended with exit status 3"},
    {"CommandSaysWhyOnItsErrorOutput",
     [](Scenario& s) {
       s.print_command("cat >/dev/null; echo 'lp: The printer or class does not exist.' >&2; "
                       "echo second line >&2; exit 1");
     },
     "lp: The printer or class does not exist."},
    {"CommandNotFound", [](Scenario& s) { s.print_command("quorvix-no-such-print-command"); },
     "quorvix-no-such-print-command"},
    {"CommandHangsPastItsLimit", [](Scenario& s) { s.print_command("sleep 30", kShortLimit); },
     "the print command did not end within 0.15 seconds and was stopped"},
};

class UndeliveredPrintout
    : public ::testing::TestWithParam<std::tuple<Printout, Undelivered>> {};

TEST_P(UndeliveredPrintout, EndsOnItsNotReadyScreenWithTheReasonAndAKeyLeadsBack) {
  const auto& [printout, undelivered] = GetParam();
  const auto s = printed(printout, undelivered.break_it);
  ASSERT_EQ(s->run(printout.program), RunEnd::ScriptUsedUp) << "the screen waits for its key";
  EXPECT_TRUE(shows(s->screen(), printout.not_ready));
  EXPECT_TRUE(shows(s->screen(), printout.key_line));
  EXPECT_TRUE(s->shows_in_rows(16, 19, undelivered.reason, 8, 66));
  EXPECT_FALSE(s->shows_in_rows(1, 25, "Saved As")) << "no note for a printout not delivered";

  const auto after = printed(printout, undelivered.break_it, "x");
  const RunOutcome outcome = after->run(printout.program);
  const GoesOn& back = printout.goes_on;
  ASSERT_EQ(outcome, back.end);
  EXPECT_EQ(after->trail().back(), back.program);
  if (back.shown) {
    EXPECT_TRUE(after->shows(back.shown->row, back.shown->column, back.shown->text));
  }
}

INSTANTIATE_TEST_SUITE_P(Printouts, UndeliveredPrintout,
                         ::testing::Combine(::testing::ValuesIn(kPrintouts),
                                            ::testing::ValuesIn(kUndelivered)),
                         [](const auto& instance) {
                           return std::string(std::get<0>(instance.param).name) +
                                  std::get<1>(instance.param).name;
                         });

}  // namespace
}  // namespace quorvix

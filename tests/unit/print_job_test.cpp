// The print job every printout runs, through the scripted console: the
// prompt, the printing message, the job on the device, and its failure,
// trapped by the job itself or passed on to the trap a program arms for the
// rest of its run.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/scripted_backend.h"
#include "common/files/file_error.h"
#include "common/printer/recording_print_device.h"
#include "common/ui/print_job.h"
#include "tests/support/scenario.h"
#include "tests/support/shown_while_printing.h"

namespace quorvix {
namespace {

using testing::Lines;
using testing::same_lines;
using testing::shows;

// A look whose screens do not overlap: the prompt at rows 11 and 13, the
// printing message at row 8, the not-ready bar and message at row 12 and its
// key's line at row 14.
constexpr PrintLook kLook{
    .job = "test chart",
    .prompt = {.hint = std::nullopt, .loading = std::nullopt},
    .printing = {.row = 8,
                 .column = 10,
                 .text = " Printing.... ",
                 .colours = kBlinkingRedOnBrightWhite},
    .not_ready = {.bar = {.colours = kBlueOnRed,
                          .blanks = {.top = 12, .bottom = 12, .column = 20, .width = 40}},
                  .message = {.row = 12,
                              .column = 29,
                              .text = " Printer Is Not Ready. ",
                              .colours = kRedOnWhite},
                  .prompt = {.row = 14,
                             .column = 26,
                             .text = " Press Any Key To Continue....",
                             .colours = kRedOnWhite}},
};

constexpr int kLinesOfPrintout = 5;

// Who traps a failure of the job.
enum class Trapped { ByTheJob, ByTheProgram };

struct PrintJobTest : ::testing::Test {
  ScriptedBackend backend;
  Console console{backend};
  RecordingPrintDevice printer;
  // What arming the program's trap saw: the screen it was armed with, and how
  // many jobs had begun by then.
  std::vector<std::string> armed_with;
  std::vector<std::size_t> jobs_when_armed;

  PrintTrap trap(Trapped trapped) {
    if (trapped == Trapped::ByTheJob) return {};
    return {.arm = [this](const PrinterNotReadyStyle& not_ready) {
      armed_with.emplace_back(not_ready.message.text);
      jobs_when_armed.push_back(printer.jobs().size());
    }};
  }

  // Lines "1" to "5"; a file error instead of line `throws_at` (0: never).
  std::function<void(Printer&)> numbered_lines(int throws_at = 0) {
    return [throws_at](Printer& p) {
      for (int i = 1; i <= kLinesOfPrintout; ++i) {
        if (i == throws_at) throw FileError("a/numbers.zyn, line 7: cannot be read");
        p.line(std::to_string(i));
      }
    };
  }

  // The look's printer-not-ready screen: its message and its key's line.
  ::testing::AssertionResult shows_not_ready() const {
    if (auto message = shows(console.screen(), 12, 29, " Printer Is Not Ready. ", kRedOnWhite);
        !message) {
      return message;
    }
    return shows(console.screen(), 14, 26, " Press Any Key To Continue....", kRedOnWhite);
  }
};

// How a job that failed was left on the device.
enum class JobLeft {
  Stopped,    // the device failed: the Printer sent nothing more
  Abandoned,  // the program failed: the device was told to keep what it had
};

struct FailureCase {
  const char* name;
  Trapped trapped;
  long printer_fails_at_line;  // 0: never
  bool printer_fails_at_start;
  int printout_throws_at;  // 0: never
  Lines kept;
  JobLeft left;
};

class PrintJobFailures : public PrintJobTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PrintJobFailures, KeepTheLinesSentAndShowTheLooksScreenWhereTheyAreTrapped) {
  const FailureCase& c = GetParam();
  printer.fail_at_line(c.printer_fails_at_line);
  printer.fail_at_job_start(c.printer_fails_at_start);
  backend.add_keys(" x");  // the prompt's key, the not-ready screen's
  if (c.trapped == Trapped::ByTheJob) {
    EXPECT_TRUE(run_print_job(console, printer, kLook, numbered_lines(c.printout_throws_at)));
    EXPECT_TRUE(shows_not_ready());
    EXPECT_EQ(backend.beeps(), 1);
    EXPECT_TRUE(backend.script_used_up()) << "the screen waited for its key";
  } else {
    EXPECT_THROW(run_print_job(console, printer, kLook, numbered_lines(c.printout_throws_at),
                               trap(c.trapped)),
                 std::exception);
    EXPECT_FALSE(shows_not_ready()) << "the program's trap shows it";
    EXPECT_EQ(backend.beeps(), 0);
    EXPECT_EQ(armed_with, std::vector<std::string>{" Printer Is Not Ready. "});
    EXPECT_EQ(jobs_when_armed, std::vector<std::size_t>{0}) << "armed before the job began";
  }
  EXPECT_TRUE(same_lines(c.kept, printer.all_lines()));
  if (!c.printer_fails_at_start) {
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_EQ(printer.jobs()[0].chart, "test chart");
    EXPECT_FALSE(printer.jobs()[0].ended) << "a failed job is not delivered";
    EXPECT_EQ(printer.jobs()[0].abandoned, c.left == JobLeft::Abandoned);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintJobFailures,
    ::testing::Values(
        FailureCase{"PrinterFailsAfterTwoLines", Trapped::ByTheJob, 3, false, 0, {"1", "2"},
                    JobLeft::Stopped},
        FailureCase{"PrinterNotReadyAtTheStart", Trapped::ByTheJob, 0, true, 0, {},
                    JobLeft::Stopped},
        FailureCase{"DatabaseUnreadableAfterTwoLines", Trapped::ByTheJob, 0, false, 3, {"1", "2"},
                    JobLeft::Abandoned},
        FailureCase{"DatabaseUnreadableAtOnce", Trapped::ByTheJob, 0, false, 1, {},
                    JobLeft::Abandoned},
        FailureCase{"ProgramTrapPrinterFailsAfterTwoLines", Trapped::ByTheProgram, 3, false, 0,
                    {"1", "2"}, JobLeft::Stopped},
        FailureCase{"ProgramTrapPrinterNotReadyAtTheStart", Trapped::ByTheProgram, 0, true, 0, {},
                    JobLeft::Stopped},
        FailureCase{"ProgramTrapDatabaseUnreadableAfterTwoLines", Trapped::ByTheProgram, 0, false,
                    3, {"1", "2"}, JobLeft::Abandoned}),
    [](const auto& instance) { return std::string(instance.param.name); });

class PrintJobTraps : public PrintJobTest, public ::testing::WithParamInterface<Trapped> {};

TEST_P(PrintJobTraps, AJobThatEndsIsPrintedWithoutTheNotReadyScreen) {
  backend.add_keys(" ");
  EXPECT_TRUE(run_print_job(console, printer, kLook, numbered_lines(), trap(GetParam())));
  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_TRUE(printer.jobs()[0].ended);
  EXPECT_TRUE(same_lines({"1", "2", "3", "4", "5"}, printer.all_lines()));
  EXPECT_FALSE(shows_not_ready());
  EXPECT_EQ(backend.beeps(), 0);
  EXPECT_TRUE(shows(console.screen(), 8, 10, " Printing.... ", kBlinkingRedOnBrightWhite));
}

TEST_P(PrintJobTraps, EscAtThePromptBeginsNoJobAndArmsNoTrap) {
  backend.add_keys("<Esc>");
  EXPECT_FALSE(run_print_job(console, printer, kLook, numbered_lines(), trap(GetParam())));
  EXPECT_TRUE(printer.jobs().empty());
  EXPECT_TRUE(armed_with.empty());
  EXPECT_FALSE(shows(console.screen(), 8, 10, " Printing.... "));
}

// A device whose job cannot be ended: the last page cannot be written.
class EndFails final : public PrintDevice {
 public:
  void begin_job(std::string_view) override {}
  void write_line(std::string_view) override {}
  PrintDelivery end_job() override { throw PrinterNotReady("the last page cannot be written"); }
  void abandon_job() override {}
};

TEST_P(PrintJobTraps, AJobWhoseEndFailsIsAFailure) {
  EndFails device;
  backend.add_keys(" x");
  if (GetParam() == Trapped::ByTheJob) {
    EXPECT_TRUE(run_print_job(console, device, kLook, numbered_lines()));
    EXPECT_TRUE(shows_not_ready());
  } else {
    EXPECT_THROW(run_print_job(console, device, kLook, numbered_lines(), trap(GetParam())),
                 PrinterNotReady);
  }
}

// The end of the key script (or a signal) stops the suite: it is no failure
// of the job, and no trap's screen is shown.
TEST_P(PrintJobTraps, AConsoleStopIsNoPrinterFailure) {
  backend.add_keys(" ");
  const auto waits = [&](Printer& p) {
    p.line("1");
    console.wait_key();
  };
  EXPECT_THROW(run_print_job(console, printer, kLook, waits, trap(GetParam())), ConsoleStop);
  EXPECT_EQ(backend.beeps(), 0);
  EXPECT_TRUE(same_lines({"1"}, printer.all_lines()));
}

INSTANTIATE_TEST_SUITE_P(Both, PrintJobTraps,
                         ::testing::Values(Trapped::ByTheJob, Trapped::ByTheProgram),
                         [](const auto& instance) {
                           return instance.param == Trapped::ByTheJob ? "ByTheJob" : "ByTheProgram";
                         });

struct MessageCase {
  const char* name;
  PrintingShown shown;
  long printer_fails_at_line;  // 0: at the job's start
  bool message_shown;
  Lines kept;
};

class PrintingMessage : public PrintJobTest, public ::testing::WithParamInterface<MessageCase> {};

// Where the message stands against the job's start and its opening line
// shows when the printer fails there.
TEST_P(PrintingMessage, IsWrittenWhereTheLookSays) {
  const MessageCase& c = GetParam();
  PrintLook look = kLook;
  look.printing_shown = c.shown;
  printer.fail_at_job_start(c.printer_fails_at_line == 0);
  printer.fail_at_line(c.printer_fails_at_line);
  backend.add_keys(" x");
  EXPECT_TRUE(run_print_job(console, printer, look, numbered_lines()));
  EXPECT_EQ(static_cast<bool>(
                shows(console.screen(), 8, 10, " Printing.... ", kBlinkingRedOnBrightWhite)),
            c.message_shown);
  EXPECT_TRUE(same_lines(c.kept, printer.all_lines()));
  EXPECT_TRUE(shows_not_ready());
}

INSTANTIATE_TEST_SUITE_P(
    Places, PrintingMessage,
    ::testing::Values(
        MessageCase{"BeforeTheJobShowsWhenTheJobCannotBegin", PrintingShown::BeforeJob, 0, true, {}},
        MessageCase{"AtTheStartDoesNotShowWhenTheJobCannotBegin", PrintingShown::AtJobStart, 0,
                    false, {}},
        MessageCase{"AtTheStartShowsBeforeTheFirstLine", PrintingShown::AtJobStart, 1, true, {}},
        MessageCase{"AfterTheOpeningLineDoesNotShowWhenThatLineFails",
                    PrintingShown::AfterOpeningLine, 1, false, {}},
        MessageCase{"AfterTheOpeningLineShowsOnceItIsSent", PrintingShown::AfterOpeningLine, 2,
                    true, {""}}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace quorvix

namespace quorvix {
namespace {

// The note after a job: where it went, in the printing message's colours,
// centred under the printing message's middle, for 6000 steps. The printing
// message here is wider than the note: 40 characters from column 10, its
// middle at column 30.
TEST_F(PrintJobTest, AfterTheJobTheNoteSaysWhereThePrintoutWent) {
  struct Case {
    const char* name;
    PrintDelivery delivery;
    std::optional<int> note_row;
    Lines rows;  // from the note's first row, trailing blanks aside
  };
  const std::string long_command = "lp -d office -o " + std::string(80, 'x');
  const std::string file_row = std::string(16, ' ') + " Saved As printouts/x.txt";
  const Case cases[] = {
      {"TheFile", {.file = "printouts/x.txt", .command = {}}, std::nullopt, {file_row, ""}},
      {"TheFileAndTheCommand",
       {.file = "printouts/x.txt", .command = "lp -d office"},
       std::nullopt,
       {file_row, std::string(18, ' ') + " Sent To: lp -d office"}},
      {"OnRowsOfItsOwn", {.file = "printouts/x.txt", .command = {}}, 20, {file_row, ""}},
      // 78 characters from column 1: what fits of the command, and "...".
      {"ALongCommandIsCut",
       {.file = "printouts/x.txt", .command = long_command},
       std::nullopt,
       {file_row, " Sent To: lp -d office -o " + std::string(48, 'x') + "..."}},
  };
  for (const Case& c : cases) {
    ScriptedBackend each_backend(" ");
    each_backend.keep_pause_snapshots(true);
    Console each(each_backend);
    RecordingPrintDevice device;
    device.deliver_as(c.delivery);
    PrintLook look = kLook;
    look.printing.text = " Printing Lottery Data Base Numbers.... ";
    look.note_row = c.note_row;
    EXPECT_TRUE(run_print_job(each, device, look, numbered_lines())) << c.name;
    ASSERT_EQ(each_backend.pauses_recorded(), 1u) << c.name;
    EXPECT_EQ(each_backend.pause_steps(), 6000) << c.name;
    const Screen& moment = each_backend.screen_at_pause(0);
    const int row = c.note_row.value_or(8);
    EXPECT_TRUE(testing::shows_rows(moment, row, row + 1, c.rows)) << c.name;
    EXPECT_TRUE(shows(moment, row, 17, " Saved As ", kBlinkingRedOnBrightWhite)) << c.name;
    if (c.note_row) {
      EXPECT_TRUE(shows(moment, 8, 10, look.printing.text, kBlinkingRedOnBrightWhite)) << c.name;
    } else {
      // The printing message gives way to the note, its cells blanked.
      EXPECT_TRUE(shows(moment, 8, 10, "       ", kBlinkingRedOnBrightWhite)) << c.name;
      EXPECT_TRUE(shows(moment, 8, 43, "       ", kBlinkingRedOnBrightWhite)) << c.name;
    }
  }
}

TEST_F(PrintJobTest, AJobDeliveredNowhereHasNoNote) {
  backend.add_keys(" ");
  EXPECT_TRUE(run_print_job(console, printer, kLook, numbered_lines()));
  EXPECT_EQ(backend.pauses_recorded(), 0u);
  EXPECT_EQ(backend.pause_steps(), 0);
}

// The job's own trap writes the failure's reason under its screen, on rows
// 16 to 19 in black on white, a cell of band on either side.
TEST_F(PrintJobTest, TheNotReadyScreenGivesTheReason) {
  printer.fail_at_line(2);
  backend.add_keys(" x");
  EXPECT_TRUE(run_print_job(console, printer, kLook, numbered_lines()));
  EXPECT_TRUE(shows_not_ready());
  EXPECT_TRUE(shows(console.screen(), 16, 7, " printer not ready at line 2 ", kBlackOnWhite));
  EXPECT_TRUE(testing::shows_rows(console.screen(), 17, 19, {"", "", ""}));
  EXPECT_EQ(backend.pause_steps(), 0) << "no note after a failure";
}

// However the look places it, the printing message is put on the terminal
// at once: a long job is not left under the prompt's last screen.
TEST_F(PrintJobTest, ThePrintingMessageIsOnTheTerminalWhileTheJobIsWritten) {
  for (const PrintingShown shown :
       {PrintingShown::BeforeJob, PrintingShown::AtJobStart, PrintingShown::AfterOpeningLine}) {
    ScriptedBackend each_backend(" ");
    Console each(each_backend);
    testing::ShownWhilePrinting device(each_backend);
    PrintLook look = kLook;
    look.printing_shown = shown;
    EXPECT_TRUE(run_print_job(each, device, look, numbered_lines()));
    ASSERT_TRUE(device.at_end().has_value());
    EXPECT_TRUE(shows(*device.at_end(), 8, 10, " Printing.... ", kBlinkingRedOnBrightWhite))
        << static_cast<int>(shown);
  }
}

}  // namespace
}  // namespace quorvix

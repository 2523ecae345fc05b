// The scenario harness: a temporary suite directory made from a fixture, a key
// script, the runner started at any program, and one-line looks at what came
// out: screen rows and cells, sounds, pauses, files and printout lines.
//
//   Scenario s;                                      // a first start: the installed data
//   s.with_file("b/numbers.zyn", header + lines)     // fixture files, inline
//    .keys("49<Enter><Down><Esc>");                  // keys, in parse_key_script's notation
//   ASSERT_EQ(s.run(ProgramName::Zynmenu), RunEnd::ScriptUsedUp);  // until the keys are used up
//   EXPECT_TRUE(s.shows(3, 31, " M A I N  M E N U ", kYellowOnBlack));  // text and colours
//   EXPECT_TRUE(s.shows_rows(7, 9, {"  ONE", "", "  TWO"}));       // rows as text
//   EXPECT_TRUE(s.printout_is({"line 1", "line 2", "\f"}));          // the printed lines
//
// run() tells how the run ended; it is [[nodiscard]]: compare it with the end
// the test expects (a failing comparison prints the end, the error and the
// screen). The checks return gtest AssertionResults and print, on failure, the
// whole screen with its colours (shows, shows_rows, shows_in_rows, and the
// boxes of frames.h) or the printout's first difference with the lines around
// it (printout_is, same_lines), so no test dumps anything by hand. The same
// checks work on any Screen (a pause snapshot) and any lines (checks.h).
// printout_is_golden() and screen_is_golden() compare with a golden file of
// tests/golden/ (golden.h). random_numbers() gives the programs' random source
// a fixed sequence.
//
// The programs print as the suite prints: each job is recorded (and fails
// where printer_fails_at_line() says), and written to the printouts folder of
// the suite directory, named by the scenario's clock, and sent to the print
// command that print_command() sets.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/programs.h"
#include "common/console/console.h"
#include "common/console/scripted_backend.h"
#include "common/files/suite_dir.h"
#include "common/printer/print_command.h"
#include "common/printer/recording_print_device.h"
#include "common/suite/runner.h"
#include "tests/support/checks.h"
#include "tests/support/frames.h"
#include "tests/support/golden.h"
#include "tests/support/scripted_random.h"

namespace quorvix::testing {

// How a run ended.
enum class RunEnd {
  ScriptUsedUp,    // a program read a key after the last scripted key
  SuiteEnded,      // a program returned End
  ProgramMissing,  // control went to a program this build does not hold
  Error,           // a program let an exception out (the message is kept)
};

struct RunOutcome {
  RunEnd end = RunEnd::ScriptUsedUp;
  std::string error;  // ProgramMissing and Error
  std::optional<ProgramName> missing;
  std::string screen;  // the screen as the run ended (screen_dump), for failure messages

  // ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp)
  friend bool operator==(const RunOutcome& outcome, RunEnd end) { return outcome.end == end; }
};

void PrintTo(RunEnd end, std::ostream* out);
void PrintTo(const RunOutcome& outcome, std::ostream* out);

class Scenario {
 public:
  enum class Start { Installed, Empty };
  // A suite directory filled from the installed data/ (a first start), or empty.
  explicit Scenario(Start start = Start::Installed);
  ~Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  // Fixture files, relative to the suite directory ("setup.zyn", "b/numbers.zyn").
  Scenario& with_file(std::string_view relative, std::string_view content);
  Scenario& without_file(std::string_view relative);
  // Copies every file of a fixture folder into the suite directory.
  Scenario& with_folder(const std::filesystem::path& folder);
  // Keys in the notation of parse_key_script, appended to the script.
  Scenario& keys(std::string_view script);
  // Bytes as a terminal sends them ("\x1b[4~" for End), all at once, turned
  // into keys as the terminal backend turns them (decode_terminal_bytes,
  // common/console/key_decoder.h) and appended to the script.
  Scenario& terminal_input(std::string_view bytes);
  // Replaces (or adds) a program of the registry, e.g. a test-only program.
  Scenario& with_program(ProgramName name, ProgramFactory factory);
  // Puts in a stand-in for a program: it ends the suite as soon as it starts,
  // so a test sees the hand-over to it and the screen as it was left.
  Scenario& with_stand_in(ProgramName name);
  // Takes a program out of the registry, as a build that does not hold it.
  Scenario& without_program(ProgramName name);
  Scenario& printer_fails_at_line(long k);
  // Every print job fails as it begins, as when the printouts folder cannot be written.
  Scenario& printer_fails_at_job_start();
  // The print command each finished job is sent to (QUORVIX_PRINT_COMMAND),
  // stopped after `time_limit`.
  Scenario& print_command(std::string text,
                          std::chrono::milliseconds time_limit = kPrintCommandTimeLimit);
  // The print command set (none unless print_command() was called); the
  // command line run over the scenario takes it too (command_run.h).
  const PrintCommand& configured_print_command() const { return print_command_; }
  Scenario& clock(LocalTime time);
  // The programs' random numbers: each generator made starts again from the
  // first of these (a program drawing more ends the run with RunEnd::Error).
  Scenario& random_numbers(std::vector<double> numbers);
  Scenario& keep_pause_snapshots();

  // Runs the runner from `start` until the script is used up or the suite ends.
  // May be called again: files and the screen stay, as across a hand-over.
  [[nodiscard]] RunOutcome run(ProgramName start);
  // Starts the suite as zynmenu does, on the files as the test left them: the
  // suite directory prepared as every start prepares it (interrupted writes
  // finished, missing files installed: prepare_suite_directory), then the
  // runner at ZYNMENU.
  [[nodiscard]] RunOutcome start_suite();

  // The screen now.
  const Screen& screen() const { return console_.screen(); }
  // Row `row` as 80 characters.
  std::string row(int row) const;
  // Row `row` without its trailing blanks.
  std::string row_trimmed(int row) const;
  // `length` characters of row `row` from `column`.
  std::string text_at(int row, int column, int length) const;
  const Cell& cell(int row, int column) const { return screen().at(row, column); }
  unsigned char glyph(int row, int column) const { return cell(row, column).glyph; }
  // The cell's colours with a blinking foreground as 16-31, as the programs set them.
  Colours colours(int row, int column) const;

  // The checks of checks.h on the screen now.
  ::testing::AssertionResult shows(int row, int column, std::string_view text) const;
  ::testing::AssertionResult shows(int row, int column, std::string_view text,
                                   Colours colours) const;
  ::testing::AssertionResult shows_in_row(int row, std::string_view text) const;
  ::testing::AssertionResult shows_rows(int first, int last, const Lines& rows) const;
  ::testing::AssertionResult shows_in_rows(int first, int last, std::string_view text,
                                           int column = 1, int width = kColumns) const;

  int beeps() const { return backend_->beeps(); }
  int buzzes() const { return backend_->buzzes(); }
  long pause_steps() const { return backend_->pause_steps(); }
  const std::vector<ConsoleEvent>& events() const { return backend_->events(); }
  // The steps of every pause, in order.
  std::vector<long> pauses() const;
  bool script_used_up() const { return backend_->script_used_up(); }
  // The screen when pause number `index` began (keep_pause_snapshots first).
  const Screen& screen_at_pause(std::size_t index) const { return backend_->screen_at_pause(index); }

  // The programs started, in order, over every run.
  const std::vector<ProgramName>& trail() const { return trail_; }

  const SuiteDir& suite() const { return suite_; }
  std::filesystem::path path(std::string_view relative) const;
  bool exists(std::string_view relative) const;
  // A file's bytes; "" when it is missing (use exists() to tell).
  std::string file(std::string_view relative) const;

  const RecordingPrintDevice& printer() const { return printer_; }
  std::vector<std::string> printout_lines() const { return printer_.all_lines(); }
  // The files of the printouts folder, by name ("printouts/20261222-103000-spot-trend.txt").
  std::vector<std::string> printout_files() const;
  // The screen the terminal showed when job `index` (from 0, over every run)
  // was ended: what the user saw while it was written.
  const Screen& shown_when_job_ended(std::size_t index) const {
    return job_ends_.at(index).shown;
  }
  // How many pauses came before job `index` ended: the number of the first
  // pause after it (that of the note that tells where it went).
  std::size_t pauses_when_job_ended(std::size_t index) const {
    return job_ends_.at(index).pauses_before;
  }
  // Whether every line printed, over all jobs, is `expected` (same_lines).
  ::testing::AssertionResult printout_is(const Lines& expected) const;
  // Whether every line printed, over all jobs, is golden printout `name`
  // (golden.h), and whether the screen now is golden screen `name`.
  ::testing::AssertionResult printout_is_golden(std::string_view name) const;
  ::testing::AssertionResult screen_is_golden(std::string_view name) const;

 private:
  class JobWatcher;

  std::filesystem::path root_;
  SuiteDir suite_;
  std::unique_ptr<ScriptedBackend> backend_;
  Console console_;
  RecordingPrintDevice printer_;
  // At the end of each job: the screen the terminal showed, and how many
  // pauses had been recorded.
  struct JobEnd {
    Screen shown;
    std::size_t pauses_before = 0;
  };

  PrintCommand print_command_;
  std::vector<JobEnd> job_ends_;
  LocalTime time_{2026, 12, 22, 10, 30, 0};
  RandomFactory make_random_ = make_suite_random;
  ProgramRegistry registry_;
  std::vector<ProgramName> trail_;
};

// Database text from its lines (CR LF added), for fixtures.
std::string crlf_lines(std::initializer_list<std::string_view> lines);

}  // namespace quorvix::testing

namespace quorvix {
void PrintTo(const Colours& colours, std::ostream* out);
void PrintTo(ProgramName name, std::ostream* out);
}  // namespace quorvix

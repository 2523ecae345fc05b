// The scenario harness: a temporary suite directory made from a fixture, a key
// script, the runner started at any program, and one-line looks at what came
// out: screen rows and cells, sounds, pauses, files and printout lines.
//
//   Scenario s;                                   // a first start: the installed data
//   s.with_file("b/numbers.zyn", header + lines)  // fixture files, inline
//    .keys("49<Enter><Down><Esc>");
//   s.run(ProgramName::Zynmenu);                  // until the keys are used up
//   EXPECT_EQ(s.row(13), "...");
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/programs.h"
#include "common/console/console.h"
#include "common/console/scripted_backend.h"
#include "common/files/suite_dir.h"
#include "common/printer/recording_print_device.h"
#include "common/suite/runner.h"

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
};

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
  // Replaces (or adds) a program of the registry, e.g. a test-only program.
  Scenario& with_program(ProgramName name, ProgramFactory factory);
  Scenario& printer_fails_at_line(long k);
  Scenario& clock(LocalTime time);
  Scenario& keep_pause_snapshots();

  // Runs the runner from `start` until the script is used up or the suite ends.
  // May be called again: files and the screen stay, as across a hand-over.
  RunOutcome run(ProgramName start);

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
  // All 25 rows, numbered, for failure messages.
  std::string dump() const;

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

 private:
  std::filesystem::path root_;
  SuiteDir suite_;
  std::unique_ptr<ScriptedBackend> backend_;
  Console console_;
  RecordingPrintDevice printer_;
  LocalTime time_{2026, 12, 22, 10, 30, 0};
  ProgramRegistry registry_;
  std::vector<ProgramName> trail_;
};

// Whether the screen shows `text` at (row, column) with every one of its cells
// in `colours` (a blinking foreground as 16-31):
//   EXPECT_TRUE(shows(s.screen(), 3, 31, " M A I N  M E N U ", {14, 0}));
// (the screen of a pause snapshot works the same way).
::testing::AssertionResult shows(const Screen& screen, int row, int column, std::string_view text,
                                 Colours colours);

// Database text from its lines (CR LF added), for fixtures.
std::string crlf_lines(std::initializer_list<std::string_view> lines);

}  // namespace quorvix::testing

namespace quorvix {
void PrintTo(const Colours& colours, std::ostream* out);
void PrintTo(ProgramName name, std::ostream* out);
}  // namespace quorvix

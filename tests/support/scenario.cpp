/*
 * Runs the suite's programs against a temporary directory and a scripted console, and turns the
 * way they stop into a value a test can compare. The setters change the files, the key script, the
 * registry and the settings; run() then builds a printer, a context and a runner from them, and
 * the checks read what is left in the screen, the event list, the recorded printout and the
 * directory. Screen, events, recorded jobs and trail belong to the Scenario, so they carry over
 * from one run to the next, while each run gets its own printer and runner.
 */
#include "tests/support/scenario.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <unistd.h>

#include "common/console/key_decoder.h"
#include "common/console/keys.h"
#include "common/files/suite_start.h"
#include "common/printer/file_print_device.h"

namespace quorvix::testing {
namespace {

// create_directory returns false when the name is already there, and the loop then tries another
// number, so the directory returned is one this call made. Other failures, such as an unwritable
// temporary folder, throw and end the loop.
std::filesystem::path fresh_directory() {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (;;) {
    auto candidate = std::filesystem::temp_directory_path() /
                     ("quorvix-scenario-" + std::to_string(::getpid()) + "-" +
                      std::to_string(random() % 1000000000));
    if (std::filesystem::create_directory(candidate)) return candidate;
  }
}

void write_bytes(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!out) throw std::runtime_error("cannot write fixture " + path.string());
}

}  // namespace

// The scenario's printer: each job recorded (and failed where the test says)
// by the recording device, then printed to the files the suite prints to;
// what the terminal shows as a job ends is kept.
class Scenario::JobWatcher final : public PrintDevice {
 public:
  JobWatcher(RecordingPrintDevice& recording, PrintDevice& files, const ScriptedBackend& backend,
             std::vector<JobEnd>& job_ends)
      : recording_(recording), files_(files), backend_(backend), job_ends_(job_ends) {}

  // The pauses recorded so far.
  std::size_t pauses() const {
    return static_cast<std::size_t>(
        std::count_if(backend_.events().begin(), backend_.events().end(),
                      [](const ConsoleEvent& e) { return e.kind == ConsoleEvent::Kind::Pause; }));
  }

  // The recording device comes first in each of these calls: if it throws, the file device never
  // gets that call.
  void begin_job(std::string_view chart) override {
    recording_.begin_job(chart);
    files_.begin_job(chart);
  }
  void write_line(std::string_view line) override {
    recording_.write_line(line);
    files_.write_line(line);
  }
  PrintDelivery end_job() override {
    recording_.end_job();
    // Taken before the file device ends the job, so pauses made later do not count. With pauses 0
    // and 1 recorded, pauses_before is 2, which is also the index of the next pause.
    job_ends_.push_back({backend_.shown(), pauses()});
    return files_.end_job();
  }
  void abandon_job() override {
    recording_.abandon_job();
    files_.abandon_job();
  }

 private:
  RecordingPrintDevice& recording_;
  PrintDevice& files_;
  const ScriptedBackend& backend_;
  std::vector<JobEnd>& job_ends_;
};

// console_ is built from *backend_, so backend_ has to stay declared before it in the class:
// members are built in the order of their declaration, not of this list.
Scenario::Scenario(Start start)
    : root_(fresh_directory()),
      suite_(root_),
      backend_(std::make_unique<ScriptedBackend>()),
      console_(*backend_),
      registry_(make_program_registry()) {
  if (start == Start::Installed) {
    // The installer fills a suite directory that does not exist yet, as on a first start.
    std::filesystem::remove(root_);
    install_missing_files(std::filesystem::path(QUORVIX_SOURCE_DIR) / "data", suite_);
  }
}

// With the error_code overload a failed removal does not throw out of the destructor; it only
// leaves files behind.
Scenario::~Scenario() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

Scenario& Scenario::with_file(std::string_view relative, std::string_view content) {
  write_bytes(path(relative), content);
  return *this;
}

Scenario& Scenario::without_file(std::string_view relative) {
  std::filesystem::remove_all(path(relative));
  return *this;
}

Scenario& Scenario::with_folder(const std::filesystem::path& folder) {
  std::filesystem::copy(folder, root_,
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing);
  return *this;
}

Scenario& Scenario::keys(std::string_view script) {
  backend_->add_keys(script);
  return *this;
}

// An escape sequence has to come whole in one call, since each call decodes only the bytes it is
// given.
Scenario& Scenario::terminal_input(std::string_view bytes) {
  for (const Key& key : decode_terminal_bytes(bytes)) backend_->add_key(key);
  return *this;
}

Scenario& Scenario::with_program(ProgramName name, ProgramFactory factory) {
  registry_.add(name, std::move(factory));
  return *this;
}

namespace {

class StandIn final : public Program {
 public:
  ProgramName run() override { return ProgramName::End; }
};

}  // namespace

Scenario& Scenario::with_stand_in(ProgramName name) {
  return with_program(name, [](SuiteContext&) { return std::make_unique<StandIn>(); });
}

Scenario& Scenario::without_program(ProgramName name) {
  registry_.remove(name);
  return *this;
}

Scenario& Scenario::printer_fails_at_line(long k) {
  printer_.fail_at_line(k);
  return *this;
}

Scenario& Scenario::printer_fails_at_job_start() {
  printer_.fail_at_job_start(true);
  return *this;
}

Scenario& Scenario::print_command(std::string text, std::chrono::milliseconds time_limit) {
  print_command_ = {.text = std::move(text), .time_limit = time_limit};
  return *this;
}

Scenario& Scenario::clock(LocalTime time) {
  time_ = time;
  return *this;
}

Scenario& Scenario::random_numbers(std::vector<double> numbers) {
  make_random_ = scripted_random(std::move(numbers));
  return *this;
}

Scenario& Scenario::keep_pause_snapshots() {
  backend_->keep_pause_snapshots(true);
  return *this;
}

// Preparation happens outside run()'s try block, so an exception from it reaches the test instead
// of becoming RunEnd::Error.
RunOutcome Scenario::start_suite() {
  prepare_suite_directory(std::filesystem::path(QUORVIX_SOURCE_DIR) / "data", suite_);
  return run(ProgramName::Zynmenu);
}

RunOutcome Scenario::run(ProgramName start) {
  // One copy serves the printer and the programs, so the clock stands still for the whole run,
  // however many jobs it prints.
  const LocalTime time = time_;
  FilePrintDevice files(suite_.printouts(), [time] { return time; }, print_command_);
  JobWatcher printer(printer_, files, *backend_, job_ends_);
  SuiteContext context{console_, suite_, printer, [time] { return time; }, make_random_};
  Runner runner(context, registry_);
  RunOutcome outcome;
  try {
    runner.run(start, [this](ProgramName name) { trail_.push_back(name); });
    outcome.end = RunEnd::SuiteEnded;
  } catch (const ConsoleStop&) {
    outcome.end = RunEnd::ScriptUsedUp;
  } catch (const ProgramMissing& missing) {
    outcome.end = RunEnd::ProgramMissing;
    outcome.missing = missing.program;
    outcome.error = missing.what();
  } catch (const RandomScriptUsedUp& used_up) {
    // RandomScriptUsedUp is no std::exception, so the last handler would let it through. With
    // three numbers given, the message says the program drew more than the 3 scripted random
    // numbers.
    outcome.end = RunEnd::Error;
    outcome.error = "the program drew more than the " + std::to_string(used_up.given) +
                    " scripted random numbers";
  } catch (const std::exception& error) {
    outcome.end = RunEnd::Error;
    outcome.error = error.what();
  }
  outcome.screen = screen_dump(screen());
  return outcome;
}

std::vector<long> Scenario::pauses() const {
  std::vector<long> steps;
  for (const ConsoleEvent& event : events()) {
    if (event.kind == ConsoleEvent::Kind::Pause) steps.push_back(event.steps);
  }
  return steps;
}

std::string Scenario::row(int row) const { return screen().row_text(row); }

std::string Scenario::row_trimmed(int row) const {
  std::string text = screen().row_text(row);
  // For "AB  " the last non-blank is at 1 and the erase starts at 2. A blank row gives npos, and
  // npos + 1 wraps to 0, so everything goes.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Columns count from 1, string positions from 0: column 31 with length 4 reads positions 30 to 33.
// A length past the row's end is cut short, but a start beyond the end makes substr throw
// std::out_of_range.
std::string Scenario::text_at(int row, int column, int length) const {
  return screen().row_text(row).substr(static_cast<std::size_t>(column - 1),
                                       static_cast<std::size_t>(length));
}

Colours Scenario::colours(int row, int column) const { return colours_at(screen(), row, column); }

::testing::AssertionResult Scenario::shows(int row, int column, std::string_view text) const {
  // The qualifier is needed: inside the class a plain shows would find only the members, not the
  // free function of checks.h.
  return testing::shows(screen(), row, column, text);
}

::testing::AssertionResult Scenario::shows(int row, int column, std::string_view text,
                                           Colours colours) const {
  return testing::shows(screen(), row, column, text, colours);
}

::testing::AssertionResult Scenario::shows_in_row(int row, std::string_view text) const {
  return testing::shows_in_row(screen(), row, text);
}

::testing::AssertionResult Scenario::shows_rows(int first, int last, const Lines& rows) const {
  return testing::shows_rows(screen(), first, last, rows);
}

::testing::AssertionResult Scenario::shows_in_rows(int first, int last, std::string_view text,
                                                   int column, int width) const {
  return testing::shows_in_rows(screen(), first, last, text, column, width);
}

::testing::AssertionResult Scenario::printout_is(const Lines& expected) const {
  return same_lines(expected, printout_lines());
}

::testing::AssertionResult Scenario::printout_is_golden(std::string_view name) const {
  return matches_golden_printout(name, printout_lines());
}

::testing::AssertionResult Scenario::screen_is_golden(std::string_view name) const {
  return matches_golden_screen(name, screen());
}

std::vector<std::string> Scenario::printout_files() const {
  std::vector<std::string> names;
  std::error_code error;
  // With the error_code argument a missing printouts folder gives an empty range instead of an
  // exception, and the list is then empty.
  for (const auto& entry : std::filesystem::directory_iterator(suite_.printouts(), error)) {
    names.push_back("printouts/" + entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The name must be relative: operator/ drops root_ when its right side is an absolute path, and
// the setters would then write or delete outside the scenario's directory.
std::filesystem::path Scenario::path(std::string_view relative) const {
  return root_ / std::filesystem::path(relative);
}

bool Scenario::exists(std::string_view relative) const {
  return std::filesystem::exists(path(relative));
}

std::string Scenario::file(std::string_view relative) const {
  std::ifstream in(path(relative), std::ios::binary);
  if (!in) return {};
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string crlf_lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void PrintTo(RunEnd end, std::ostream* out) {
  switch (end) {
    case RunEnd::ScriptUsedUp:
      *out << "ScriptUsedUp";
      return;
    case RunEnd::SuiteEnded:
      *out << "SuiteEnded";
      return;
    case RunEnd::ProgramMissing:
      *out << "ProgramMissing";
      return;
    case RunEnd::Error:
      *out << "Error";
      return;
  }
}

void PrintTo(const RunOutcome& outcome, std::ostream* out) {
  PrintTo(outcome.end, out);
  if (!outcome.error.empty()) *out << " (" << outcome.error << ")";
  *out << ", the screen then:\n" << outcome.screen;
}

}  // namespace quorvix::testing

namespace quorvix {

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads for types of quorvix
// must stand in quorvix, not in quorvix::testing.
void PrintTo(const Colours& colours, std::ostream* out) {
  *out << "(" << colours.fg << ", " << colours.bg << ")";
}

void PrintTo(ProgramName name, std::ostream* out) { *out << program_title(name); }

}  // namespace quorvix

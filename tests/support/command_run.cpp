/*
 * Runs the command line inside the test process, with string streams in place of the standard
 * ones, and gathers status and output into one CommandRun. The string overload wraps its text in a
 * stream and hands over to the stream overload, which does the work.
 */
#include "tests/support/command_run.h"

#include <ostream>
#include <sstream>

#include "app/command_line.h"

namespace quorvix::testing {

void PrintTo(const CommandRun& run, std::ostream* out) { *out << run; }

std::ostream& operator<<(std::ostream& out, const CommandRun& run) {
  return out << "exit status " << run.status << "\n--- stdout:\n"
             << run.out << "--- stderr:\n"
             << run.err << "---";
}

CommandRun run_zynmenu(const Scenario& s, const std::vector<std::string>& arguments,
                       const std::string& input) {
  std::istringstream in(input);
  return run_zynmenu(s, arguments, in);
}

CommandRun run_zynmenu(const Scenario& s, const std::vector<std::string>& arguments,
                       std::istream& in) {
  std::ostringstream out;
  std::ostringstream err;
  // The suite root and print command come from the scenario, the installed data from the source
  // tree.
  const CommandSetting setting{
      .suite_root = s.suite().root(),
      .installed_data = std::filesystem::path(QUORVIX_SOURCE_DIR) / "data",
      .print_command = s.configured_print_command()};
  CommandRun run;
  run.status = run_command(arguments, {in, out, err}, setting);
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // getline drops only the LF, so the CR of a CR LF line end is taken off here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace quorvix::testing

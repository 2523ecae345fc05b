// zynmenu's command line run over a scenario's suite directory, as a user
// runs it from a shell: arguments and standard input in (and the scenario's
// print command as QUORVIX_PRINT_COMMAND); the exit status, what it wrote to
// standard output and to standard error out.
//   const CommandRun run = run_zynmenu(s, {"import", "--drive", "B", s.path("in.csv")});
//   EXPECT_EQ(run.status, 0) << run;
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace quorvix::testing {

struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

// gtest prints the run on a failure: its status and both streams.
void PrintTo(const CommandRun& run, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const CommandRun& run);

CommandRun run_zynmenu(const Scenario& s, const std::vector<std::string>& arguments,
                       const std::string& input = "");
// The same, standard input read from `input` (a stream that never ends, say).
CommandRun run_zynmenu(const Scenario& s, const std::vector<std::string>& arguments,
                       std::istream& input);

// The lines of a text, without their line ends.
std::vector<std::string> text_lines(const std::string& text);

}  // namespace quorvix::testing

// The real zynmenu started as a shell starts it, for what only a process
// shows: standard streams that are closed when it starts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::crlf_lines;
using testing::Scenario;

struct ProcessRun {
  int status = -1;
  std::string err;  // what it wrote on standard error, when that was open
};

// Runs zynmenu with `arguments` on the scenario's suite directory, the
// descriptors `closed` closed (0, 1 or 2), standard error read when open and
// standard input and output on /dev/null otherwise.
ProcessRun run_process(const Scenario& s, const std::vector<std::string>& arguments,
                       const std::vector<int>& closed) {
  int err[2];
  if (::pipe(err) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(err[1], 2);
    for (int fd : closed) ::close(fd);
    ::setenv("QUORVIX_HOME", s.suite().root().c_str(), 1);
    std::vector<char*> argv = {const_cast<char*>(QUORVIX_ZYNMENU)};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(QUORVIX_ZYNMENU, argv.data());
    ::_exit(127);
  }
  ::close(err[1]);
  ProcessRun run;
  char buffer[512];
  for (ssize_t got; (got = ::read(err[0], buffer, sizeof buffer)) > 0;)
    run.err.append(buffer, static_cast<std::size_t>(got));
  ::close(err[0]);
  int status = 0;
  if (::waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

void set_up_drive_a(Scenario& s) {
  const std::string record = R"("A","Y","1",1,49)";
  s.with_file("drive.zyn", crlf_lines({R"("A")"}))
      .with_file("setupa.zyn", crlf_lines({record}))
      .with_file("setup.zyn", crlf_lines({record}))
      .with_file("a/numbers.zyn", crlf_lines({record, R"("123199",41,5,12,23,34,40,7,0)"}));
}

// With standard output closed, the lock file took its descriptor and
// received the export; now the export says it cannot write.
TEST(CommandProcess, AnExportToAClosedOutputFailsWithAMessage) {
  Scenario s;
  set_up_drive_a(s);
  const std::string before = s.file("a/numbers.zyn");
  const ProcessRun run = run_process(s, {"export"}, {1});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.err, "zynmenu: the standard output cannot be written\n");
  EXPECT_TRUE(s.file(".lock").starts_with("zynmenu export (process ")) << s.file(".lock");
  EXPECT_EQ(s.file("a/numbers.zyn"), before);
  EXPECT_EQ(run_process(s, {"export"}, {1, 2}).status, 1);
}

TEST(CommandProcess, AnImportFromAClosedInputReadsNothing) {
  Scenario s;
  set_up_drive_a(s);
  const std::string before = s.file("a/numbers.zyn");
  const ProcessRun run = run_process(s, {"import", "-"}, {0});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.err,
            "(standard input):1: the history is empty: it holds no header row\n"
            "zynmenu: nothing imported; the database is unchanged\n");
  EXPECT_EQ(s.file("a/numbers.zyn"), before);
}

}  // namespace
}  // namespace quorvix

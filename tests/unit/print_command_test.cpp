// The print command, run for real through /bin/sh with small scripts: what it
// gets on its standard input, the reason it gives when it fails, and that a
// command past its time limit is stopped with its whole process group. The
// limit is shortened by the setting, never waited out.
#include "common/printer/print_command.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "common/printer/printer.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// A folder of its own for each test's files.
class PrintCommandTest : public ::testing::Test {
 protected:
  ~PrintCommandTest() override {
    if (fd_ >= 0) ::close(fd_);
  }

  // A printout file holding `bytes`, open for reading at its end (the
  // command gets it from its start all the same).
  int printout(const std::string& bytes) {
    folder_.with_file("printout.txt", bytes);
    if (fd_ >= 0) ::close(fd_);
    fd_ = ::open(folder_.path("printout.txt").c_str(), O_RDONLY | O_CLOEXEC);
    ::lseek(fd_, 0, SEEK_END);
    return fd_;
  }
  std::string contents(const std::string& name) const { return folder_.file(name); }
  // The file's path, quoted for the shell.
  std::string in_root(const std::string& name) const {
    return "'" + folder_.path(name).string() + "'";
  }

  // The reason the command gives, or nullopt when it succeeds.
  std::optional<std::string> reason_of(const PrintCommand& command, const std::string& bytes = "x") {
    try {
      run_print_command(command, printout(bytes));
      return std::nullopt;
    } catch (const PrinterNotReady& error) {
      return error.what();
    }
  }

  testing::Scenario folder_{testing::Scenario::Start::Empty};
  int fd_ = -1;
};

// Larger than a pipe holds, with CR LF and form feeds, and every byte value.
std::string large_printout() {
  std::string bytes;
  for (int page = 0; page < 60; ++page) {
    for (int line = 0; line < 60; ++line) bytes += std::string(78, static_cast<char>('A' + page % 26)) + "\r\n";
    bytes += "\f\r\n";
  }
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  return bytes;
}

TEST_F(PrintCommandTest, GetsThePrintoutsBytesExactlyOnItsStandardInput) {
  const std::string bytes = large_printout();
  ASSERT_GT(bytes.size(), 256u * 1024u);
  const std::string output =
      run_print_command({.text = "cat > " + in_root("sent.bin")}, printout(bytes));
  EXPECT_EQ(contents("sent.bin"), bytes);
  EXPECT_EQ(output, "");
}

TEST_F(PrintCommandTest, ItsStandardOutputIsReturnedNotShown) {
  EXPECT_EQ(run_print_command({.text = "cat >/dev/null; echo request id is office-7"},
                              printout("page\r\n\f\r\n")),
            "request id is office-7\n");
}

// A command that reads none of its input (or stops early) has not failed:
// its exit status says whether it printed, and the suite is not hurt by the
// pipe it left.
TEST_F(PrintCommandTest, ACommandThatReadsNoInputIsJudgedByItsExitStatus) {
  EXPECT_EQ(reason_of({.text = "true"}, large_printout()), std::nullopt);
  EXPECT_EQ(reason_of({.text = "head -c 10 >/dev/null"}, large_printout()), std::nullopt);
  EXPECT_EQ(reason_of({.text = "echo warning >&2; cat >/dev/null"}), std::nullopt)
      << "error output of a command that succeeds is no failure";
  EXPECT_EQ(reason_of({.text = "exec <&-; exit 4"}, large_printout()),
            "the print command ended with exit status 4");
}

struct FailureCase {
  const char* name;
  std::string command;
  std::string reason;  // the whole reason, or the part the shell words itself
  bool whole = true;
};

class PrintCommandFailures : public PrintCommandTest,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PrintCommandFailures, AreAPrinterNotReadyWithTheReason) {
  const FailureCase& c = GetParam();
  const std::optional<std::string> reason = reason_of({.text = c.command});
  ASSERT_TRUE(reason.has_value()) << c.command;
  if (c.whole) {
    EXPECT_EQ(*reason, c.reason);
  } else {
    EXPECT_NE(reason->find(c.reason), std::string::npos) << *reason;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintCommandFailures,
    ::testing::Values(
        FailureCase{"ExitStatus", "cat >/dev/null; exit 3",
                    "the print command ended with exit status 3"},
        FailureCase{"FirstLineOfItsErrorOutput",
                    "cat >/dev/null; echo 'lp: The printer or class does not exist.' >&2; "
                    "echo 'lp: second' >&2; exit 1",
                    "lp: The printer or class does not exist."},
        FailureCase{"BlankLinesBeforeTheFirstLineAreSkipped",
                    "printf '\\n  \\r\\nlp: no default destination\\n' >&2; exit 1",
                    "lp: no default destination"},
        FailureCase{"ControlCharactersShownEscaped",
                    "printf 'bad\\033[31m\\tred\\r\\nnext\\n' >&2; exit 2",
                    "bad\\x1b[31m\\tred"},
        FailureCase{"NotFound", "quorvix-no-such-print-command", "quorvix-no-such-print-command",
                    false},
        FailureCase{"EndedBySignal", "kill -9 $$", "the print command was ended by signal 9",
                    false}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Whether the process `pid` is gone: no longer there, or a zombie nobody has
// reaped yet (in a container the reaper may be missing).
bool is_gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  if (text.empty()) return true;
  const std::size_t close = text.rfind(')');
  return close != std::string::npos && text.substr(close + 2, 1) == "Z";
}

pid_t pid_in(const fs::path& file) {
  std::ifstream in(file);
  pid_t pid = 0;
  in >> pid;
  return pid;
}

// The shell and what it started in the background are stopped, also a
// program that will not end when asked.
TEST_F(PrintCommandTest, ACommandPastItsLimitIsStoppedWithItsWholeProcessGroup) {
  const std::string script = "(trap '' TERM; exec sleep 30) & echo $! > " + in_root("child.pid") +
                             "; sleep 30";
  const auto started = SteadyClock::now();
  EXPECT_EQ(reason_of({.text = script, .time_limit = 200ms}),
            "the print command did not end within 0.2 seconds and was stopped");
  EXPECT_LT(SteadyClock::now() - started, 5s);
  const pid_t child = pid_in(folder_.path("child.pid"));
  ASSERT_GT(child, 0);
  for (int i = 0; i < 100 && !is_gone(child); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(is_gone(child)) << "the background program " << child << " still runs";
}

// A program the command leaves running in the background holds its outputs
// open: the command's own end is what counts.
TEST_F(PrintCommandTest, AProgramLeftInTheBackgroundDoesNotHoldTheSuite) {
  const auto started = SteadyClock::now();
  EXPECT_EQ(reason_of({.text = "cat >/dev/null; sleep 3 & exit 0", .time_limit = 10s}),
            std::nullopt);
  EXPECT_LT(SteadyClock::now() - started, 2s);
}

TEST(PrintCommandSetting, IsTheVariablesValueUnlessItIsBlank) {
  EXPECT_FALSE(is_set(print_command_from(nullptr)));
  EXPECT_FALSE(is_set(print_command_from("")));
  EXPECT_FALSE(is_set(print_command_from(" \t ")));
  const PrintCommand lp = print_command_from("lp -d office -o cpi=12");
  EXPECT_EQ(lp.text, "lp -d office -o cpi=12");
  EXPECT_EQ(lp.time_limit, 30s);
}

TEST(EscapedLine, ShowsControlCharactersAsEscapesAndKeepsTwoHundred) {
  EXPECT_EQ(escaped_line("lp: error\r"), "lp: error");
  EXPECT_EQ(escaped_line("a\tb\x1b[0m\x7f\x01"), "a\\tb\\x1b[0m\\x7f\\x01");
  EXPECT_EQ(escaped_line("Drucker \xc3\xbc"), "Drucker \xc3\xbc") << "other bytes are left";
  const std::string shown = escaped_line(std::string(300, 'x'));
  EXPECT_EQ(shown.size(), 200u);
  EXPECT_EQ(shown.substr(197), "...");
}

}  // namespace
}  // namespace quorvix

// zynmenu printouts and zynmenu print as a user meets them in a shell: the
// printouts listed newest first, and one sent to the print command again,
// named as the screens and the listing name it. (Their bad arguments are in
// command_line_test.cpp's table.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/command_run.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::run_zynmenu;
using testing::Scenario;
using testing::text_lines;

constexpr std::string_view kOlder = "printouts/20261222-153012-spot-trend.txt";
constexpr std::string_view kNewer = "printouts/20261225-185344-wheel-bet.txt";

// Two printouts, a file of the user's that is none, and one of the same
// second as the newer, made after it.
void with_printouts(Scenario& s) {
  s.with_file(kOlder, "spot trend\r\n\f\r\n")
      .with_file(kNewer, std::string(3418, 'x'))
      .with_file("printouts/20261225-185344-wheel-bet-2.txt", "again\r\n")
      .with_file("printouts/notes.txt", "mine");
}

TEST(PrintoutsCommand, ListsThePrintoutsNewestFirstWithTheirTitleAndSize) {
  Scenario s;
  with_printouts(s);
  const auto run = run_zynmenu(s, {"printouts"});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(text_lines(run.out),
            (std::vector<std::string>{
                "2026-12-25 18:53:44  wheel bet                  7 bytes  "
                "printouts/20261225-185344-wheel-bet-2.txt",
                "2026-12-25 18:53:44  wheel bet              3,418 bytes  "
                "printouts/20261225-185344-wheel-bet.txt",
                "2026-12-22 15:30:12  spot trend                15 bytes  "
                "printouts/20261222-153012-spot-trend.txt",
            }));
  EXPECT_EQ(run.err, "");
}

TEST(PrintoutsCommand, SaysSoWhenThereAreNone) {
  Scenario s;
  const auto run = run_zynmenu(s, {"printouts"});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "zynmenu: there are no printouts in " + s.suite().printouts().string() +
                         " yet\n");
}

// What the screen names after a job, the bare name, and a path to the file
// all name the same printout, from any working directory.
TEST(PrintCommand, SendsThePrintoutItsNameGivesToThePrintCommand) {
  Scenario s;
  with_printouts(s);
  const std::string sent = s.path("sent.bin").string();
  s.print_command("cat > '" + sent + "'; echo request id is office-7");
  for (const std::string& given : {std::string(kOlder), std::string(kOlder.substr(10)),
                                  s.path(kOlder).string()}) {
    const auto run = run_zynmenu(s, {"print", given});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_EQ(run.out, "request id is office-7\n" + std::string(kOlder) + ": sent to cat > '" +
                           sent + "'; echo request id is office-7\n");
    EXPECT_EQ(s.file("sent.bin"), "spot trend\r\n\f\r\n") << given;
    std::filesystem::remove(s.path("sent.bin"));
  }
}

TEST(PrintCommand, LastSendsTheNewest) {
  Scenario s;
  with_printouts(s);
  s.print_command("cat > '" + s.path("sent.bin").string() + "'");
  const auto run = run_zynmenu(s, {"print", "--last"});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(s.file("sent.bin"), "again\r\n");
  EXPECT_TRUE(run.out.starts_with("printouts/20261225-185344-wheel-bet-2.txt: sent to cat > "))
      << run;
}

struct Refusal {
  const char* name;
  std::vector<std::string> arguments;
  std::string command;  // the print command; "" for none set
  std::string message;  // all that is said on standard error
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class PrintRefused : public ::testing::TestWithParam<Refusal> {};

TEST_P(PrintRefused, SaysWhyAndExitsOne) {
  const Refusal& refusal = GetParam();
  Scenario s;
  with_printouts(s);
  if (!refusal.command.empty()) s.print_command(refusal.command);
  std::vector<std::string> arguments = refusal.arguments;
  for (std::string& argument : arguments) {
    if (argument.starts_with("SUITE/")) argument = s.path(argument.substr(6)).string();
  }
  std::string message = refusal.message;
  for (std::size_t at; (at = message.find("SUITE/")) != std::string::npos;) {
    message.replace(at, 6, s.suite().root().string() + "/");
  }
  const auto run = run_zynmenu(s, arguments);
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "zynmenu: " + message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintRefused,
    ::testing::Values(
        Refusal{"NoPrintCommandSet", {"print", "--last"}, "",
                "no print command is set: set QUORVIX_PRINT_COMMAND to a command that prints "
                "what it reads on its standard input, such as QUORVIX_PRINT_COMMAND=lp (CUPS)"},
        Refusal{"TheCommandFails", {"print", std::string(kNewer)},
                "cat >/dev/null; echo 'lp: The printer or class does not exist.' >&2; exit 1",
                std::string(kNewer) +
                    " was not printed: lp: The printer or class does not exist."},
        Refusal{"NoSuchPrintout", {"print", "20261231-000000-spot-trend.txt"}, "cat >/dev/null",
                "20261231-000000-spot-trend.txt is not a printout: there is no "
                "SUITE/printouts/20261231-000000-spot-trend.txt"},
        Refusal{"AFileOutsideThePrintouts", {"print", "SUITE/setup.zyn"}, "cat >/dev/null",
                "SUITE/setup.zyn is not a printout: it is not in SUITE/printouts"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(PrintCommand, LastWithNoPrintoutsIsRefused) {
  Scenario s;
  s.print_command("cat >/dev/null");
  const auto run = run_zynmenu(s, {"print", "--last"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.err, "zynmenu: there are no printouts in " + s.suite().printouts().string() +
                         " yet\n");
}

// The help says where printouts go and how to print them.
TEST(PrintCommand, TheHelpTellsWhereThePrintoutsGoAndHowToPrintThem) {
  Scenario s;
  const std::string help = run_zynmenu(s, {"--help"}).out;
  for (const char* text : {"zynmenu printouts", "zynmenu print FILE | --last",
                           "printouts/ of the", "QUORVIX_PRINT_COMMAND=lp", "CUPS", "30 seconds"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace quorvix

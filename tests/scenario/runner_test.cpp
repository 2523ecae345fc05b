// The hand-over: programs built fresh on every start, the screen and the files
// surviving, a missing program reported by name.
#include <gtest/gtest.h>

#include "common/files/config.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::RunEnd;
using testing::Scenario;

// A test program that counts its own runs in a member (which must start at 0
// every time), writes on the screen, and hands over on a key.
class CountingProgram : public Program {
 public:
  CountingProgram(SuiteContext& context, int row) : context_(context), row_(row) {}
  ProgramName run() override {
    ++runs_;
    context_.console.put(row_, 1, "runs " + std::to_string(runs_));
    Key key = context_.console.wait_key();
    if (key == "m") return ProgramName::Zynmenu;
    if (key == "n") return ProgramName::Zynnew;
    if (key == "w") return ProgramName::Zynwheel;
    return ProgramName::End;
  }

 private:
  SuiteContext& context_;
  int row_;
  int runs_ = 0;
};

Scenario& with_counting_programs(Scenario& s) {
  s.with_program(ProgramName::Zynmenu,
                 [](SuiteContext& c) { return std::make_unique<CountingProgram>(c, 1); });
  s.with_program(ProgramName::Zynnew,
                 [](SuiteContext& c) { return std::make_unique<CountingProgram>(c, 2); });
  return s;
}

TEST(Runner, EachStartBuildsTheProgramAfreshAndTheScreenSurvivesTheHandOver) {
  Scenario s;
  with_counting_programs(s).keys("nmnq");
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynmenu, ProgramName::Zynnew,
                                                 ProgramName::Zynmenu, ProgramName::Zynnew}));
  EXPECT_EQ(s.row_trimmed(1), "runs 1");
  EXPECT_EQ(s.row_trimmed(2), "runs 1");
}

TEST(Runner, AProgramNotInTheBuildEndsTheSuiteWithItsName) {
  Scenario s;
  with_counting_programs(s).keys("w");
  auto outcome = s.run(ProgramName::Zynmenu);
  EXPECT_EQ(outcome.end, RunEnd::ProgramMissing);
  EXPECT_EQ(outcome.missing, ProgramName::Zynwheel);
  EXPECT_NE(outcome.error.find("ZYNWHEEL"), std::string::npos);
}

TEST(Runner, TheRunStopsWhereTheProgramWaitsAfterTheLastKey) {
  Scenario s;
  with_counting_programs(s).keys("n");
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.trail().back(), ProgramName::Zynnew);
  s.keys("q");
  EXPECT_EQ(s.run(ProgramName::Zynnew).end, RunEnd::SuiteEnded);
}

TEST(Harness, ShowsChecksTextAndTheColoursOfEveryCell) {
  Scenario s;
  s.with_program(ProgramName::Zynmenu, [](SuiteContext& c) {
    struct Painter : Program {
      explicit Painter(Console& console) : console_(console) {}
      ProgramName run() override {
        console_.color(14, 0);
        console_.put(3, 31, "MENU");
        console_.color(26, 1);
        console_.put(3, 34, "U");
        return ProgramName::End;
      }
      Console& console_;
    };
    return std::make_unique<Painter>(c.console);
  });
  s.run(ProgramName::Zynmenu);
  EXPECT_TRUE(testing::shows(s.screen(), 3, 31, "MEN", {14, 0}));
  EXPECT_TRUE(testing::shows(s.screen(), 3, 34, "U", {26, 1}));
  EXPECT_FALSE(testing::shows(s.screen(), 3, 31, "MENU", {14, 0}));
  EXPECT_FALSE(testing::shows(s.screen(), 3, 31, "MENX", {14, 0}));
}

TEST(ProgramNames, AreComparedWithoutRegardToCase) {
  EXPECT_EQ(program_from_name("zynstat2"), ProgramName::Zynstat2);
  EXPECT_EQ(program_from_name("ZynWheel"), ProgramName::Zynwheel);
  EXPECT_EQ(program_from_name("ZYNNEW"), ProgramName::Zynnew);
  EXPECT_EQ(program_from_name("ZYNNEW4"), std::nullopt);
  EXPECT_EQ(program_from_name("END"), std::nullopt);
  EXPECT_EQ(program_title(ProgramName::Zynnew5), "ZYNNEW5");
}

TEST(Installation, AFirstStartHasTheInstalledConfigurationAndAnEmptyDatabaseOnDriveA) {
  Scenario s;
  EXPECT_EQ(read_drive_letter(s.suite()), "");
  EXPECT_EQ(read_flag(s.suite(), kStartFlagFile), 0);
  EXPECT_EQ(read_flag(s.suite(), kSortFlagFile), 0);
  for (const char* letter : {"A", "B", "C"}) {
    GameSetup setup = read_setup(s.suite(), setup_file_for_drive(letter));
    EXPECT_EQ(setup, (GameSetup{letter, "N", "0", 0, 0}));
  }
  EXPECT_EQ(read_setup(s.suite(), kCurrentSetupFile), (GameSetup{"A", "N", "0", 0, 0}));
  EXPECT_EQ(s.file("a/numbers.zyn"), "\"A\",\"N\",\"0\",0,0\r\n");
  EXPECT_TRUE(s.suite().drive_ready("B"));
  EXPECT_TRUE(s.suite().drive_ready("c"));
}

TEST(Installation, NeverOverwritesAUsersFiles) {
  Scenario s;
  s.with_file("setup.zyn", "\"B\",\"Y\",\"1\",152,49\r\n");
  install_missing_files(std::filesystem::path(QUORVIX_SOURCE_DIR) / "data", s.suite());
  EXPECT_EQ(s.file("setup.zyn"), "\"B\",\"Y\",\"1\",152,49\r\n");
}

}  // namespace
}  // namespace quorvix

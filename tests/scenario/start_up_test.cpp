// The start of the suite (and of its command line) over files as a kill, the
// user or an older version left them: a per-drive setup file missing beside
// a database that holds drawings, a first write of the database cut short,
// and the temporary files of other rewrites. Each is set up as files on disk
// and met through the real start-up (Scenario::start_suite, the start-up
// zynmenu runs), then through what the user does next.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/command_run.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::run_zynmenu;
using testing::RunEnd;
using testing::Scenario;

constexpr std::string_view kEnterSetup = "<Down><Down><Down><Enter>";
const std::string kInstalledSetupB = "\"B\",\"N\",\"0\",0,0\r\n";

// A database on drive `letter` of `drawings` drawings of a 6/44 game dated
// 01/01/01, 01/02/01 and so on; the largest number it holds is 44.
std::string database(std::string_view letter, int drawings) {
  std::string content = "\"" + std::string(letter) + "\",\"N\",\"0\",0,44\r\n";
  for (int day = 1; day <= drawings; ++day) {
    const std::string date = std::string(day < 10 ? "010" : "01") + std::to_string(day) + "01";
    content += "\"" + date + "\",1,2,3,4,5,44,0,0\r\n";
  }
  return content;
}

// A return to the main menu on drive B (start flag 1), whose database holds
// twelve drawings and whose setup file setupb.zyn is gone. Drive A is as a
// first start left it.
struct MissingSetupFile : ::testing::Test {
  Scenario s;
  const std::string drive_b = database("B", 12);
  void SetUp() override {
    s.with_file("start.zyn", "1\r\n").with_file("drive.zyn", "\"B\"\r\n");
    s.with_file("b/numbers.zyn", drive_b).without_file("setupb.zyn");
  }
};

// The start-up does not put back a setup file "not set up" beside twelve
// drawings (whose warning would send the user to create a new database over
// them): the load error screen names the missing file and the two ways to set
// the game again that keep them.
TEST_F(MissingSetupFile, BesideDrawingsIsNamedOnTheLoadErrorScreen) {
  ASSERT_EQ(s.start_suite(), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 14, "Data File Not Found or Drive Specified Not Available!"));
  EXPECT_TRUE(s.shows_rows(
      16, 17,
      {"   setupb.zyn is missing. To keep drive B's drawings, set its game again with",
       " SYSTEM SETUP B, drive B, or zynmenu import --drive B --highest N --bonus 0|1|2"}));
  EXPECT_FALSE(s.exists("setupb.zyn"));
  EXPECT_EQ(s.file("b/numbers.zyn"), drive_b);
  EXPECT_EQ(s.row_trimmed(12).find("MUST Be Setup"), std::string::npos);
}

// A drive with no drawings has nothing to lose: its missing setup file is put
// back as installed, a game not set up.
TEST_F(MissingSetupFile, OfADriveWithoutDrawingsIsPutBack) {
  s.with_file("b/numbers.zyn", "\"B\",\"N\",\"0\",0,0\r\n").without_file("setupc.zyn");
  s.without_file("c/numbers.zyn").keys("<Space>");
  ASSERT_EQ(s.start_suite(), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("setupb.zyn"), kInstalledSetupB);
  EXPECT_EQ(s.file("setupc.zyn"), "\"C\",\"N\",\"0\",0,0\r\n");
  EXPECT_TRUE(s.shows(3, 31, " M A I N  M E N U "));
}

// The first way: from the error screen to drive A, SYSTEM SETUP B with the
// game (49, no bonus number), and drive B again. The game is written, the
// twelve drawings kept and counted.
TEST_F(MissingSetupFile, SystemSetupChoiceBForTheDriveSetsTheGameAndKeepsTheDrawings) {
  s.keys("<Enter>a<Space>").keys(kEnterSetup).keys("b49nb");
  ASSERT_EQ(s.start_suite(), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(3, 31, " M A I N  M E N U "));
  // The drive letter as typed at the drive question.
  EXPECT_EQ(s.file("setupb.zyn"), "\"b\",\"n\",\"0\",12,49\r\n");
  EXPECT_EQ(s.file("setup.zyn"), "\"b\",\"n\",\"0\",12,49\r\n");
  EXPECT_EQ(s.file("b/numbers.zyn"), drive_b);
  EXPECT_EQ(s.file("drive.zyn"), "\"b\"\r\n");
}

// The second way: an import that gives the game. The twelve drawings are
// kept beside the one the history adds, and the setup file is written.
TEST_F(MissingSetupFile, TheImportWithTheGameSetsItAndKeepsTheDrawings) {
  s.with_file("in.csv", "date,n1,n2,n3,n4,n5,n6\n2001-02-01,7,8,9,10,11,12\n");
  const auto run = run_zynmenu(
      s, {"import", "--drive", "B", "--highest", "49", "--bonus", "0", s.path("in.csv").string()});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(s.file("setupb.zyn"), "\"B\",\"N\",\"0\",13,49\r\n");
  const std::string kept = s.file("b/numbers.zyn");
  EXPECT_TRUE(kept.starts_with("\"B\",\"N\",\"0\",13,49\r\n\"010101\",1,2,3,4,5,44,0,0\r\n"));
  EXPECT_TRUE(kept.ends_with("\"011201\",1,2,3,4,5,44,0,0\r\n\"020101\",7,8,9,10,11,12,0,0\r\n"));

  s.keys("<Space>");
  ASSERT_EQ(s.start_suite(), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(3, 31, " M A I N  M E N U "));
}

// Without the game the import cannot set the drive up, and changes nothing.
TEST_F(MissingSetupFile, AnImportWithoutTheGameIsRefused) {
  s.with_file("in.csv", "date,n1,n2,n3,n4,n5,n6\n2001-02-01,7,8,9,10,11,12\n");
  const auto run = run_zynmenu(s, {"import", "--drive", "B", s.path("in.csv").string()});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_FALSE(s.exists("setupb.zyn"));
  EXPECT_EQ(s.file("b/numbers.zyn"), drive_b);
}

// A fresh drive B (not set up, no database), and the first write of its
// database (an import) killed part way: only what that write left is on the
// drive.
struct InterruptedFirstWrite : ::testing::Test {
  Scenario s;
  const std::string whole = database("B", 12);
  void SetUp() override {
    s.with_file("start.zyn", "1\r\n").with_file("drive.zyn", "\"B\"\r\n");
  }
};

// A cut copy as tempfile.zyn (an earlier version wrote through that name) is
// not taken for the database: it is removed, and the drive has no database,
// as before the write. The import, run again, then writes it whole.
TEST_F(InterruptedFirstWrite, ACutTempfileIsRemovedAndTheDriveIsAsBefore) {
  s.with_file("b/tempfile.zyn", whole.substr(0, whole.size() - 9));
  ASSERT_EQ(s.start_suite(), RunEnd::ScriptUsedUp);
  EXPECT_FALSE(s.exists("b/tempfile.zyn"));
  EXPECT_FALSE(s.exists("b/numbers.zyn"));
  EXPECT_TRUE(s.shows(12, 14, "Data File Not Found or Drive Specified Not Available!"));
  EXPECT_TRUE(s.shows_in_rows(16, 17, "numbers.zyn: cannot be opened"));

  s.with_file("in.csv", "date,n1,n2,n3,n4,n5,n6\n2001-02-01,7,8,9,10,11,12\n");
  const auto run = run_zynmenu(s, {"import", "--drive", "B", "--highest", "44", "--bonus", "0",
                                   s.path("in.csv").string()});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(s.file("b/numbers.zyn"),
            "\"B\",\"N\",\"0\",1,44\r\n\"020101\",7,8,9,10,11,12,0,0\r\n");
}

// The suite's own temporary file is never taken for the database, even whole:
// without its rename the write did not happen.
TEST_F(InterruptedFirstWrite, TheSuitesOwnTemporaryFileIsRemovedEvenWhole) {
  s.with_file("b/numbers.zyn.tmp", whole);
  ASSERT_EQ(s.start_suite(), RunEnd::ScriptUsedUp);
  EXPECT_FALSE(s.exists("b/numbers.zyn.tmp"));
  EXPECT_FALSE(s.exists("b/numbers.zyn"));
  EXPECT_TRUE(s.shows(12, 14, "Data File Not Found or Drive Specified Not Available!"));
}

// What the old home leaves between deleting the database and renaming its
// rewrite: a whole tempfile.zyn alone. It becomes the database.
TEST_F(InterruptedFirstWrite, AWholeTempfileOfTheOldHomeBecomesTheDatabase) {
  s.with_file("setupb.zyn", "\"B\",\"N\",\"0\",12,44\r\n").with_file("b/tempfile.zyn", whole);
  ASSERT_EQ(s.start_suite(), RunEnd::ScriptUsedUp);
  EXPECT_FALSE(s.exists("b/tempfile.zyn"));
  EXPECT_EQ(s.file("b/numbers.zyn"), whole);
  EXPECT_TRUE(s.shows(3, 31, " M A I N  M E N U "));
  EXPECT_EQ(s.file("setupb.zyn"), "\"B\",\"N\",\"0\",12,44\r\n");
}

// Every temporary file a kill can leave, beside the file it was to replace
// or without it, through a link too: the next start removes each, every file
// is as it was before its write, and none is read as the file it stood for.
TEST(LeftoverTemporaryFiles, AreRemovedAtTheNextStartAndNeverRead) {
  Scenario s;
  const std::string setup_a = "\"A\",\"N\",\"0\",2,49\r\n";
  const std::string database_a = "\"A\",\"N\",\"0\",2,49\r\n\"010101\",1,2,3,4,5,6,0,0\r\n"
                                 "\"010201\",1,2,3,4,5,7,0,0\r\n";
  s.with_file("start.zyn", "1\r\n").with_file("drive.zyn", "\"A\"\r\n");
  s.with_file("sort.zyn", "1\r\n");
  s.with_file("elsewhere/setupa.zyn", setup_a).without_file("setupa.zyn");
  std::filesystem::create_symlink(s.path("elsewhere/setupa.zyn"), s.path("setupa.zyn"));
  s.with_file("a/numbers.zyn", database_a);
  s.without_file("setupc.zyn");
  const std::vector<std::pair<std::string, std::string>> leftovers = {
      {"sort.zyn.tmp", "3"},                        // ZYNSORT killed
      {"start.zyn.tmp", "0\r\n"},                   // a farewell killed
      {"setupb.zyn.tmp", "\"B\",\"Y\",\"2\",0,55"},  // beside setupb.zyn
      {"setupc.zyn.tmp", "\"C\",\"Y\",\"1\",9,45\r\n"},  // a first write of setupc.zyn
      {"elsewhere/setupa.zyn.tmp", "\"A\",\"Y\",\"1\",0,4"},  // beside the link's target
      {"checkbet.zyn.tmp", "8,28,\"\",\"C\"\r\n"},
      {"a/numbers.zyn.tmp", "\"A\",\"N\",\"0\",2,49\r\n\"010101\",1,2"},
      {"SETUP.ZYN.tmp", "\"A\",\"N\",\"0\",0,0\r\n"},
  };
  for (const auto& [name, content] : leftovers) s.with_file(name, content);
  const std::string setup_b = s.file("setupb.zyn");

  ASSERT_EQ(s.start_suite(), RunEnd::ScriptUsedUp);
  for (const auto& [name, content] : leftovers) EXPECT_FALSE(s.exists(name)) << name;
  EXPECT_EQ(s.file("sort.zyn"), "1\r\n");
  EXPECT_EQ(s.file("setupb.zyn"), setup_b);
  EXPECT_EQ(s.file("setupc.zyn"), "\"C\",\"N\",\"0\",0,0\r\n") << "as installed, not the leftover";
  EXPECT_FALSE(s.exists("checkbet.zyn"));
  EXPECT_TRUE(std::filesystem::is_symlink(s.path("setupa.zyn")));
  EXPECT_EQ(s.file("a/numbers.zyn"), database_a);
  EXPECT_TRUE(s.shows(3, 31, " M A I N  M E N U "));
  EXPECT_EQ(s.file("elsewhere/setupa.zyn"), setup_a);
}

}  // namespace
}  // namespace quorvix

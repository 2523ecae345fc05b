// zynmenu import as a user meets it: every row checked before anything is
// written, the CSV forms it takes, a drive set up by the import, re-imports,
// conflicts, the time order of the result, and what the suite then shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/config.h"
#include "tests/support/command_run.h"
#include "tests/support/csv_fixture.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::CommandRun;
using testing::crlf_lines;
using testing::fixture_path;
using testing::run_zynmenu;
using testing::RunEnd;
using testing::Scenario;
using testing::text_lines;

// Drive A set up for 6 from 49 with `bonus_code` bonus numbers, holding two
// drawings typed in the bank (main numbers as typed, not sorted).
void set_up_drive_a(Scenario& s, const std::string& bonus_code = "1") {
  const std::string flag = bonus_code == "0" ? "N" : "Y";
  const std::string record = "\"A\",\"" + flag + "\",\"" + bonus_code + "\",2,49";
  s.with_file("drive.zyn", crlf_lines({R"("A")"}))
      .with_file("setupa.zyn", crlf_lines({record}))
      .with_file("setup.zyn", crlf_lines({record}))
      .with_file("sort.zyn", crlf_lines({"1"}))
      .with_file("a/numbers.zyn", crlf_lines({record, R"("123199",41,5,12,23,34,40,7,0)",
                                              R"("010600",1,2,3,4,5,6,0,0)"}));
}

CommandRun import_text(Scenario& s, const std::string& csv, std::vector<std::string> options = {}) {
  s.with_file("in.csv", csv);
  options.insert(options.begin(), "import");
  options.push_back(s.path("in.csv").string());
  return run_zynmenu(s, options);
}

// What a refused import says on stderr, one line per problem.
std::vector<std::string> refusal(Scenario& s, const std::vector<std::string>& problems,
                                 const std::string& counts) {
  std::vector<std::string> lines;
  for (const std::string& problem : problems) lines.push_back(s.path("in.csv").string() + problem);
  lines.push_back("zynmenu: nothing imported (" + counts + "); the database is unchanged");
  return lines;
}

struct BadRow {
  std::string bonus_code;  // of drive A's game
  std::string header;
  std::string row;  // on line 3, after a good row on line 2
  std::string reason;
};

void PrintTo(const BadRow& bad, std::ostream* out) { *out << bad.row; }

class ImportBadRow : public ::testing::TestWithParam<BadRow> {};

TEST_P(ImportBadRow, IsReportedWithItsLineAndNothingIsWritten) {
  Scenario s;
  set_up_drive_a(s, GetParam().bonus_code);
  const std::vector<std::string> files = {"a/numbers.zyn", "setupa.zyn", "setup.zyn", "sort.zyn"};
  std::vector<std::string> before;
  for (const std::string& file : files) before.push_back(s.file(file));
  const std::string good =
      "2001-01-06,1,2,3,4,5,6" + std::string(GetParam().header.ends_with("bonus2")  ? ",,"
                                             : GetParam().header.ends_with("bonus") ? ","
                                                                                    : "");
  const auto run = import_text(s, GetParam().header + "\n" + good + "\n" + GetParam().row + "\n");
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(text_lines(run.err), refusal(s, {":3: " + GetParam().reason}, "1 bad row")) << run;
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(s.file(files[i]), before[i]) << files[i];
}

const std::string kMain = "date,n1,n2,n3,n4,n5,n6";
const std::string kOneBonus = kMain + ",bonus";
const std::string kTwoBonus = kMain + ",bonus,bonus2";

INSTANTIATE_TEST_SUITE_P(
    Reasons, ImportBadRow,
    ::testing::Values(
        BadRow{"1", kOneBonus, ",1,2,3,4,5,6,", "the date is empty"},
        BadRow{"1", kOneBonus, "31.01.1998,1,2,3,4,5,6,",
               "the date \"31.01.1998\" is not in the form YYYY-MM-DD or MM/DD/YYYY"},
        BadRow{"1", kOneBonus, "98-01-31,1,2,3,4,5,6,",
               "the date \"98-01-31\" is not in the form YYYY-MM-DD or MM/DD/YYYY"},
        BadRow{"1", kOneBonus, "2001-02-29,1,2,3,4,5,6,",
               "the date 2001-02-29 is not a calendar date"},
        BadRow{"1", kOneBonus, "04/31/2001,1,2,3,4,5,6,",
               "the date 04/31/2001 is not a calendar date"},
        BadRow{"1", kOneBonus, "1949-12-31,1,2,3,4,5,6,",
               "the date 1949-12-31 lies outside 1950 to 2049, the years the suite can store"},
        BadRow{"1", kOneBonus, "01/01/2050,1,2,3,4,5,6,",
               "the date 01/01/2050 lies outside 1950 to 2049, the years the suite can store"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,,4,5,6,", "n3 is empty"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,3,4,5", "n6 is empty"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,4.5,4,5,6,", "n3 is \"4.5\", not a whole number"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,-3,4,5,6,", "n3 is \"-3\", not a whole number"},
        BadRow{"1", kOneBonus, "2001-01-13,0,2,3,4,5,6,", "n1 is 0, outside 1 to 49"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,3,4,5,50,", "n6 is 50, outside 1 to 49"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,3,4,5,99999999999,",
               "n6 is 99999999999, outside 1 to 49"},
        BadRow{"1", kOneBonus, "2001-01-13,7,2,3,4,5,7,", "the number 7 is both n1 and n6"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,3,4,5,6,x", "bonus is \"x\", not a whole number"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,3,4,5,6,50", "bonus is 50, outside 0 to 49"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,3,4,5,6,4",
               "bonus is 4, one of the six main numbers"},
        BadRow{"0", kOneBonus, "2001-01-13,1,2,3,4,5,6,9",
               "bonus is 9, but the game draws no bonus number"},
        BadRow{"1", kTwoBonus, "2001-01-13,1,2,3,4,5,6,8,9",
               "bonus2 is 9, but the game draws no second bonus number"},
        BadRow{"2", kTwoBonus, "2001-01-13,1,2,3,4,5,6,8,6",
               "bonus2 is 6, one of the six main numbers"},
        BadRow{"2", kTwoBonus, "2001-01-13,1,2,3,4,5,6,8,8", "bonus and bonus2 are both 8"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,3,4,5,6,7,8",
               "the row has 9 cells, more than the 8 columns of the header"},
        BadRow{"1", kOneBonus, "2001-01-13,\"1,2,3,4,5,6,7",
               "a cell in double quotes is not closed before its comma or the line end"},
        BadRow{"1", kOneBonus, "2001-01-06,1,2,3,4,5,7,",
               "the date 2001-01-06 is also on line 2, with other numbers"}));

struct BadHeader {
  std::string csv;
  std::string problem;  // after the file's name
};

void PrintTo(const BadHeader& bad, std::ostream* out) { *out << ::testing::PrintToString(bad.csv); }

class ImportBadHeader : public ::testing::TestWithParam<BadHeader> {};

TEST_P(ImportBadHeader, RefusesTheWholeFile) {
  Scenario s;
  set_up_drive_a(s);
  const std::string before = s.file("a/numbers.zyn");
  const auto run = import_text(s, GetParam().csv);
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(text_lines(run.err),
            (std::vector<std::string>{s.path("in.csv").string() + GetParam().problem,
                                      "zynmenu: nothing imported; the database is unchanged"}));
  EXPECT_EQ(s.file("a/numbers.zyn"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, ImportBadHeader,
    ::testing::Values(
        BadHeader{"", ":1: the history is empty: it holds no header row"},
        BadHeader{"\n \r\n", ":1: the history is empty: it holds no header row"},
        BadHeader{"2001-01-06,1,2,3,4,5,6\n",
                  ":1: the history has no header row: a history begins with the row "
                  "date,n1,n2,n3,n4,n5,n6 and may add bonus and bonus2"},
        BadHeader{"\ndate,n1,n2,n3,n4,n5\n",
                  ":2: the header row lacks n6 (a history begins with the row "
                  "date,n1,n2,n3,n4,n5,n6 and may add bonus and bonus2)"},
        BadHeader{"date,n1,n2,n3,n4,n5,n6,jackpot\n",
                  ":1: the header row names the column \"jackpot\"; the columns of a history "
                  "are date, n1 to n6, bonus and bonus2"},
        BadHeader{"date,n1,n2,n3,n4,n5,n6,N1\n", ":1: the header row names the column n1 twice"},
        BadHeader{"date,n1,,n2,n3,n4,n5,n6\n", ":1: the header row gives column 3 no name"}));

TEST(Import, ReportsEveryBadRowUpToTwentyAndCountsTheRest) {
  Scenario s;
  set_up_drive_a(s);
  std::string csv = kOneBonus + "\n";
  for (int day = 1; day <= 25; ++day)
    csv += "2002-03-" + std::to_string(100 + day).substr(1) + ",1,2,3,4,5,77,\n";
  const auto run = import_text(s, csv);
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = text_lines(run.err);
  ASSERT_EQ(lines.size(), 22u) << run;
  EXPECT_EQ(lines[0], s.path("in.csv").string() + ":2: n6 is 77, outside 1 to 49");
  EXPECT_EQ(lines[19], s.path("in.csv").string() + ":21: n6 is 77, outside 1 to 49");
  EXPECT_EQ(lines[20], s.path("in.csv").string() + ": 5 more not shown");
  EXPECT_EQ(lines[21], "zynmenu: nothing imported (25 bad rows); the database is unchanged");
}

TEST(Import, TakesTheFormsOfRealFiles) {
  Scenario s;
  set_up_drive_a(s, "2");
  // A byte-order mark, CR LF, capitals, blanks and trailing commas in the
  // header, columns in another order, both date forms, quoted cells, blank
  // bonus cells and rows a spreadsheet leaves: empty lines and lines of
  // empty cells.
  const std::string csv =
      "\xEF\xBB\xBF"
      "Date, N1,n2,n3,n4,n5,n6, Bonus2 ,bonus,,\r\n"
      "2002-07-04,10,20,30,40,41,42,9,8\r\n"
      "\r\n"
      "\"07/11/2002\", \"1\",2,3,4,5,6,,\r\n"
      "7/18/2002,11,12,13,14,15,16\r\n"
      ",,,,,,,,\r\n";
  const auto run = import_text(s, csv);
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(s.file("a/numbers.zyn"),
            crlf_lines({R"("A","Y","2",5,49)", R"("123199",41,5,12,23,34,40,7,0)",
                        R"("010600",1,2,3,4,5,6,0,0)", R"("070402",10,20,30,40,41,42,8,9)",
                        R"("071102",1,2,3,4,5,6,0,0)", R"("071802",11,12,13,14,15,16,0,0)"}));
}

TEST(Import, ReadsStandardInputForADash) {
  Scenario s;
  set_up_drive_a(s);
  const auto run =
      run_zynmenu(s, {"import", "--", "-"}, kOneBonus + "\n2001-01-06,1,2,3,4,5,6,9\n");
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out,
            "(standard input): 1 drawing read, 1 added, 0 skipped as already present, 0 replaced; "
            "drive A now holds 3 drawings\n");
}

TEST(Import, AFileThatCannotBeReadIsNamed) {
  Scenario s;
  set_up_drive_a(s);
  const std::string missing = s.path("missing.csv").string();
  const auto run = run_zynmenu(s, {"import", missing});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "zynmenu: " + missing + ": cannot be opened (No such file or directory)\n");
}

// The active drive, its sort pending (flag 1): the result is in time order,
// so the flag becomes 0, and setup.zyn carries the new count.
TEST(ImportOrder, TheResultIsInTimeOrderAcrossTheYear2000) {
  Scenario s;
  set_up_drive_a(s);
  const auto run = import_text(s, kOneBonus +
                                      "\n2001-01-06,1,2,3,4,5,6,\n"
                                      "1999-12-29,7,8,9,10,11,12,13\n"
                                      "2000-01-01,1,2,3,4,5,7,\n"
                                      "1998-05-05,1,2,3,4,5,8,\n"
                                      "2000-01-01,7,5,4,3,2,1,\n");  // the same drawing again
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out, s.path("in.csv").string() +
                         ": 5 drawings read, 4 added, 1 skipped as already present, 0 replaced; "
                         "drive A now holds 6 drawings\n");
  const std::string record = R"("A","Y","1",6,49)";
  EXPECT_EQ(s.file("a/numbers.zyn"),
            crlf_lines({record, R"("050598",1,2,3,4,5,8,0,0)", R"("122999",7,8,9,10,11,12,13,0)",
                        R"("123199",41,5,12,23,34,40,7,0)", R"("010100",1,2,3,4,5,7,0,0)",
                        R"("010600",1,2,3,4,5,6,0,0)", R"("010601",1,2,3,4,5,6,0,0)"}));
  EXPECT_EQ(s.file("setupa.zyn"), crlf_lines({record}));
  EXPECT_EQ(s.file("setup.zyn"), crlf_lines({record}));
  EXPECT_EQ(read_flag(s.suite(), kSortFlagFile), 0);
}

TEST(ImportAgain, AddsNothingAndWritesNothing) {
  Scenario s;
  set_up_drive_a(s);
  // The drawings the database holds, the main numbers in another order.
  const std::string csv = kOneBonus + "\n1999-12-31,5,12,23,34,40,41,7\n2000-01-06,1,2,3,4,5,6,\n";
  const std::string before = s.file("a/numbers.zyn");
  const auto run = import_text(s, csv);
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out, s.path("in.csv").string() +
                         ": 2 drawings read, 0 added, 2 skipped as already present, 0 replaced; "
                         "drive A holds 2 drawings\n");
  EXPECT_EQ(s.file("a/numbers.zyn"), before);
  EXPECT_EQ(read_flag(s.suite(), kSortFlagFile), 1);  // nothing written: the sort stays pending
}

TEST(ImportAgain, AWeekLaterAddsOnlyTheNewDrawing) {
  Scenario s;
  set_up_drive_a(s);
  const std::string history =
      kOneBonus + "\n1999-12-31,5,12,23,34,40,41,7\n2000-01-06,1,2,3,4,5,6,\n";
  const auto run = import_text(s, history + "2000-01-13,9,8,7,6,5,4,3\n");
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_TRUE(run.out.find(": 3 drawings read, 1 added, 2 skipped") != std::string::npos) << run;
  EXPECT_TRUE(s.file("a/numbers.zyn")
                  .ends_with("\"010600\",1,2,3,4,5,6,0,0\r\n\"011300\",9,8,7,6,5,4,3,0\r\n"));
}

TEST(ImportConflict, IsRefusedWithTheRecordedNumbersAndTheWayOut) {
  Scenario s;
  set_up_drive_a(s);
  const std::string before = s.file("a/numbers.zyn");
  const auto run = import_text(s, kOneBonus + "\n1999-12-31,5,12,23,34,40,42,7\n");
  EXPECT_EQ(run.status, 1);
  std::vector<std::string> expected = refusal(
      s, {":2: the date 1999-12-31 is recorded with other numbers (41 5 12 23 34 40, bonus 7)"},
      "1 conflict");
  expected.push_back(
      "zynmenu: a conflict is a date recorded with other numbers; --replace lets the file's "
      "drawing replace the recorded one");
  EXPECT_EQ(text_lines(run.err), expected) << run;
  EXPECT_EQ(s.file("a/numbers.zyn"), before);
}

TEST(ImportConflict, WithReplaceTheFilesDrawingTakesTheDate) {
  Scenario s;
  set_up_drive_a(s);
  const auto run = import_text(s, kOneBonus + "\n1999-12-31,5,12,23,34,40,42,7\n", {"--replace"});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out, s.path("in.csv").string() +
                         ": 1 drawing read, 0 added, 0 skipped as already present, 1 replaced; "
                         "drive A now holds 2 drawings\n");
  EXPECT_EQ(s.file("a/numbers.zyn"),
            crlf_lines({R"("A","Y","1",2,49)", R"("123199",5,12,23,34,40,42,7,0)",
                        R"("010600",1,2,3,4,5,6,0,0)"}));
}

TEST(ImportGame, ADriveNotSetUpNeedsTheGame) {
  Scenario s;  // a first start: drive B is not set up and has no database
  const std::string setup_before = s.file("setupb.zyn");
  for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
           {"--drive", "B"}, {"--drive", "B", "--highest", "49"}}) {
    const auto run = import_text(s, kMain + "\n2001-01-06,1,2,3,4,5,6\n", options);
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_EQ(run.err,
              "zynmenu: drive B is not set up yet: its game has no highest number; give its game "
              "with --highest N --bonus 0|1|2\n");
    EXPECT_FALSE(s.exists("b/numbers.zyn"));
    EXPECT_EQ(s.file("setupb.zyn"), setup_before);
  }
}

TEST(ImportGame, SetsUpADriveAsSystemSetupDoes) {
  Scenario s;  // a first start: drive A is active (none chosen yet), B is not
  const std::string current_before = s.file("setup.zyn");
  const auto run =
      import_text(s, kOneBonus + "\n2001-01-13,1,2,3,4,5,6,\n2001-01-06,11,12,13,14,15,16,17\n",
                  {"--highest", "49", "--drive", "b", "--bonus", "1"});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out,
            s.path("in.csv").string() +
                ": 2 drawings read, 2 added, 0 skipped as already present, 0 replaced; "
                "drive B, set up for 6 from 49 with 1 bonus number, now holds 2 drawings\n");
  const std::string record = R"("b","Y","1",2,49)";
  EXPECT_EQ(s.file("b/numbers.zyn"), crlf_lines({record, R"("010601",11,12,13,14,15,16,17,0)",
                                                 R"("011301",1,2,3,4,5,6,0,0)"}));
  EXPECT_EQ(s.file("setupb.zyn"), crlf_lines({record}));
  // Not the active drive: the current game and the sort flag are left alone.
  EXPECT_EQ(s.file("setup.zyn"), current_before);
  EXPECT_EQ(read_flag(s.suite(), kSortFlagFile), 0);
}

TEST(ImportGame, AGameThatDisagreesWithTheDrivesIsRefused) {
  Scenario s;
  set_up_drive_a(s);
  const std::string before = s.file("a/numbers.zyn");
  for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
           {"--highest", "45"}, {"--bonus", "2"}, {"--highest", "49", "--bonus", "0"}}) {
    const auto run = import_text(s, kMain + "\n2001-01-06,1,2,3,4,5,6\n", options);
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_TRUE(run.err.starts_with(
        "zynmenu: drive A is set up for 6 from 49 with 1 bonus number, not 6 from "))
        << run;
    EXPECT_TRUE(run.err.ends_with(" (SYSTEM SETUP changes the game of a drive)\n")) << run;
    EXPECT_EQ(s.file("a/numbers.zyn"), before);
  }
  EXPECT_EQ(
      import_text(s, kMain + "\n2001-01-06,1,2,3,4,5,6\n", {"--highest", "49", "--bonus", "1"})
          .status,
      0);
}

TEST(ImportGame, ADamagedDatabaseIsNeverRewritten) {
  Scenario s;
  set_up_drive_a(s);
  const std::string damaged = crlf_lines({R"("A","Y","1",2,49)", R"("123199",41,5,12,23,34)"});
  s.with_file("a/numbers.zyn", damaged);
  const auto run = import_text(s, kMain + "\n2001-01-06,1,2,3,4,5,6\n");
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_TRUE(run.err.starts_with("zynmenu: a/numbers.zyn, line 2: ")) << run;
  EXPECT_EQ(s.file("a/numbers.zyn"), damaged);
}

// An export imports back to the same database, byte for byte.
TEST(ImportRoundTrip, ExportThenImportGivesTheSameDatabase) {
  Scenario first;
  ASSERT_EQ(run_zynmenu(first, {"import", "--highest=49", "--bonus=0",
                                fixture_path("de_lotto6aus49_excerpt.csv").string()})
                .status,
            0);
  const std::string exported = run_zynmenu(first, {"export"}).out;
  Scenario second;
  const auto run =
      run_zynmenu(second, {"import", "--highest", "49", "--bonus", "0", "-"}, exported);
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(second.file("a/numbers.zyn"), first.file("a/numbers.zyn"));
  EXPECT_EQ(run_zynmenu(second, {"export"}).out, exported);
}

// A real history, and the suite then shows it as if it had been typed: the
// main menu's recount, and the bank's size and last drawing.
TEST(ImportRealHistory, TheSuiteShowsItAsIfTyped) {
  Scenario s;
  s.with_file("drive.zyn", crlf_lines({R"("A")"})).with_file("start.zyn", crlf_lines({"1"}));
  const auto run = run_zynmenu(
      s, {"import", "--highest", "49", "--bonus", "1", fixture_path("ca_lotto649.csv").string()});
  ASSERT_EQ(run.status, 0) << run;
  EXPECT_TRUE(
      run.out.ends_with(": 4210 drawings read, 4210 added, 0 skipped as already present, "
                        "0 replaced; drive A, set up for 6 from 49 with 1 bonus number, now "
                        "holds 4210 drawings\n"))
      << run;

  s.keys("<Enter>");  // the main menu: the bank
  ASSERT_EQ(s.run(ProgramName::Zynmenu), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.trail().back(), ProgramName::Zynnew);
  EXPECT_EQ(read_setup(s.suite(), "setupa.zyn"), (GameSetup{"A", "Y", "1", 4210, 49}));
  EXPECT_TRUE(s.shows(18, 14, " DATA BASE SIZE: 4210 "));
  EXPECT_TRUE(s.shows_in_row(18, "PICK 6 FROM 49"));
  // The last drawing of the history: 2024-05-25, 14 21 31 37 39 42, bonus 19.
  const Drawing last = testing::fixture_drawings("ca_lotto649.csv").back();
  ASSERT_EQ(last, (Drawing{"052524", {14, 21, 31, 37, 39, 42}, 19, 0}));
  EXPECT_TRUE(s.shows(19, 35, "05/25/24 "));
  EXPECT_TRUE(s.shows(19, 44, "14-21-31-37-39-42"));
  EXPECT_TRUE(s.shows_in_row(19, "19"));
}

}  // namespace
}  // namespace quorvix

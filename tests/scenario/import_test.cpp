// zynmenu import as a user meets it: every row checked before anything is
// written, the CSV forms it takes, a drive set up by the import, re-imports,
// conflicts, the time order of the result, and what the suite then shows.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <istream>
#include <streambuf>
#include <string>
#include <vector>

#include "common/files/config.h"
#include "common/files/suite_lock.h"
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
  // Bonus code "0" gives the flag "N", while "1" and "2" give "Y". With code "2" the record reads
  // "A","Y","2",2,49.
  const std::string flag = bonus_code == "0" ? "N" : "Y";
  // The same record stands in both setup files and on the first line of the database. Its 2 is the
  // number of drawings and must agree with the two drawing lines written below, and 49 is the
  // highest number.
  const std::string record = "\"A\",\"" + flag + "\",\"" + bonus_code + "\",2,49";
  // The drawing dates are stored as month, day and two-digit year: 123199 is 1999-12-31 and 010600
  // is 2000-01-06. Later tests use exactly these two dates to provoke skips, conflicts and
  // replacements, so changing them here changes what those tests mean. The 1 in sort.zyn marks a
  // sort as pending.
  s.with_file("drive.zyn", crlf_lines({R"("A")"}))
      .with_file("setupa.zyn", crlf_lines({record}))
      .with_file("setup.zyn", crlf_lines({record}))
      .with_file("sort.zyn", crlf_lines({"1"}))
      .with_file("a/numbers.zyn", crlf_lines({record, R"("123199",41,5,12,23,34,40,7,0)",
                                              R"("010600",1,2,3,4,5,6,0,0)"}));
}

// The options are taken by value because the command line is built in place: "import" goes in
// front, the path of in.csv at the end, and the caller's options stay between them. With
// {"--replace"} the call becomes import --replace PATH.
CommandRun import_text(Scenario& s, const std::string& csv, std::vector<std::string> options = {}) {
  s.with_file("in.csv", csv);
  options.insert(options.begin(), "import");
  options.push_back(s.path("in.csv").string());
  return run_zynmenu(s, options);
}

// What a refused import says on stderr, one line per problem.
std::vector<std::string> refusal(Scenario& s, const std::vector<std::string>& problems,
                                 const std::string& counts) {
  // Each problem is glued directly to the path, so it has to bring its own ":2: " or similar. The
  // closing line with counts in parentheses belongs to refusals over rows and conflicts. A file
  // refused as a whole ends with a line without counts.
  std::vector<std::string> lines;
  for (const std::string& problem : problems) lines.push_back(s.path("in.csv").string() + problem);
  lines.push_back("zynmenu: nothing imported (" + counts + "); the database is unchanged");
  return lines;
}

// One case for a file of three parts: header, good row, bad row. The good row shows that one bad
// row is enough to hold back the others.
struct BadRow {
  // Passed to set_up_drive_a, so it is "0", "1" or "2" and has to suit the bonus columns of the
  // header.
  std::string bonus_code;  // of drive A's game
  std::string header;
  std::string row;  // after a good row on line 2
  // The message without path and line number, which the test adds from the line member.
  std::string reason;
  std::string good = {};  // the good row; by default one that fits the header
  int line = 3;           // of the bad row
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadRow.
// Without it a failing case would be shown as the raw bytes of the struct. PrintToString quotes
// the row and escapes control characters, which one of the cases contains.
void PrintTo(const BadRow& bad, std::ostream* out) { *out << ::testing::PrintToString(bad.row); }

// A good row for a header of date, n1 to n6 and its bonus columns.
std::string good_row_for(const BadRow& bad) {
  // A given good row wins. Headers such as date,numbers,bonus need one, because the row built
  // below has six separate number cells and would not fit them.
  if (!bad.good.empty()) return bad.good;
  const std::string& header = bad.header;
  // The blank cells match the bonus columns: two commas after bonus2, one after bonus, none
  // otherwise. A header ending in "Bonus Ball" falls in the last group and gets seven cells for
  // eight columns. That works because a row may leave out blank cells at its end.
  return "2001-01-06,1,2,3,4,5,6" + std::string(header.ends_with("bonus2")  ? ",,"
                                                : header.ends_with("bonus") ? ","
                                                                            : "");
}

// The three instantiations Dates, Numbers and Lines supply the cases, and each case runs in a
// scenario of its own.
class ImportBadRow : public ::testing::TestWithParam<BadRow> {};

// Expects exactly one problem line and the count "1 bad row", so a complaint about the good row
// fails the test as well.
TEST_P(ImportBadRow, IsReportedWithItsLineAndNothingIsWritten) {
  Scenario s;
  set_up_drive_a(s, GetParam().bonus_code);
  // These are the files an import into the active drive changes when it succeeds: the database,
  // both setup records and the sort flag.
  const std::vector<std::string> files = {"a/numbers.zyn", "setupa.zyn", "setup.zyn", "sort.zyn"};
  std::vector<std::string> before;
  // The contents have to be read before the import runs, since they are what the last loop
  // compares with.
  for (const std::string& file : files) before.push_back(s.file(file));
  const auto run = import_text(
      s, GetParam().header + "\n" + good_row_for(GetParam()) + "\n" + GetParam().row + "\n");
  EXPECT_EQ(run.status, 1) << run;
  // The summary of a successful import goes to standard output, so a refusal leaves that empty and
  // speaks on standard error.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(
      text_lines(run.err),
      refusal(s, {":" + std::to_string(GetParam().line) + ": " + GetParam().reason}, "1 bad row"))
      << run;
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(s.file(files[i]), before[i]) << files[i];
}

// The strings below are built from this one when the program starts. Initialization follows the
// order of definition within the file, so kMain has to stay above them.
const std::string kMain = "date,n1,n2,n3,n4,n5,n6";
const std::string kOneBonus = kMain + ",bonus";
const std::string kTwoBonus = kMain + ",bonus,bonus2";
// All six main numbers share one cell here, and the messages therefore speak of "numbers" instead
// of n1 to n6.
const std::string kOneCell = "date,numbers,bonus";
// The comma at the end is the blank bonus cell.
const std::string kOneCellGood = "2001-01-06,1 2 3 4 5 6,";
// These headers are recognized without any option. The messages then name the field and the header
// together, as in n3 ("Ball 3"), so that the user finds the column in the file.
const std::string kBalls = "Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball";
// Adds the number of a drawing within its date. With it, a repeated date is told apart by date and
// number, and messages say "drawing 1 of the date".
const std::string kOfDate = kOneBonus + ",drawing_of_date";

// The limits are tried on both sides: 1949-12-31 is the last day before the range and 2050-01-01
// the first after it. The range spans a hundred years because the database keeps two digits of the
// year, so 99 is read as 1999 and 00 as 2000. In 01/01/2050 both orders give the same day, so no
// question of order gets in the way of the range message.
INSTANTIATE_TEST_SUITE_P(
    Dates, ImportBadRow,
    ::testing::Values(
        BadRow{"1", kOneBonus, ",1,2,3,4,5,6,", "the date is empty"},
        BadRow{"1", kOneBonus, "98-01-31,1,2,3,4,5,6,",
               "the date \"98-01-31\" has a two-digit year; write the year in full (which "
               "century is meant cannot be told)"},
        BadRow{"1", kOneBonus, "31.01.98,1,2,3,4,5,6,",
               "the date \"31.01.98\" has a two-digit year; write the year in full (which "
               "century is meant cannot be told)"},
        BadRow{"1", kOneBonus, "1998-01-31x,1,2,3,4,5,6,",
               "the date \"1998-01-31x\" is in none of the forms the import reads (zynmenu "
               "--help lists them)"},
        BadRow{"1", kOneBonus, "the 6th,1,2,3,4,5,6,",
               "the date \"the 6th\" is in none of the forms the import reads (zynmenu --help "
               "lists them)"},
        BadRow{"1", kOneBonus, "09-Okt-2001,1,2,3,4,5,6,",
               "the date \"09-Okt-2001\" names no month: \"Okt\" is no English month name or "
               "abbreviation"},
        BadRow{"1", kOneBonus, "2001-02-29,1,2,3,4,5,6,",
               "the date 2001-02-29 is not a calendar date"},
        BadRow{"1", kOneBonus, "2001-13-01,1,2,3,4,5,6,",
               "the date 2001-13-01 is not a calendar date"},
        // Neither day first nor month first gives a date.
        BadRow{"1", kOneBonus, "04/31/2001,1,2,3,4,5,6,",
               "the date 04/31/2001 is not a calendar date"},
        BadRow{"1", kOneBonus, "31.13.2001,1,2,3,4,5,6,",
               "the date 31.13.2001 is not a calendar date"},
        BadRow{"1", kOneBonus, "30-Feb-2001,1,2,3,4,5,6,",
               "the date 30-Feb-2001 is not a calendar date"},
        BadRow{"1", kOneBonus, "1949-12-31,1,2,3,4,5,6,",
               "the date 1949-12-31 lies outside 1950 to 2049, the years the suite can store"},
        BadRow{"1", kOneBonus, "01/01/2050,1,2,3,4,5,6,",
               "the date 01/01/2050 lies outside 1950 to 2049, the years the suite can store"},
        BadRow{"1", kOneBonus, "\"Jan 1, 2050\",1,2,3,4,5,6,",
               "the date Jan 1, 2050 lies outside 1950 to 2049, the years the suite can store"}));

// The text is judged before the value: "-3" and "4.5" are no whole numbers, while 0 and 50 are
// whole but out of range. The value 99999999999 does not fit in 32 bits and must still be reported
// as typed, not as a wrapped number. A row that stops after five numbers counts as having an empty
// n6. The bonus range starts at 0, since 0 is how the database records a missing bonus.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ImportBadRow,
    ::testing::Values(
        BadRow{"1", kOneBonus, "2001-01-13,1,2,,4,5,6,", "n3 is empty"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,3,4,5", "n6 is empty"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,4.5,4,5,6,", "n3 is \"4.5\", not a whole number"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,-3,4,5,6,", "n3 is \"-3\", not a whole number"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,\x1b[31m,4,5,6,",
               "n3 is \"\\x1b[31m\", not a whole number"},
        BadRow{"1", kOneBonus, "2001-01-13,0,2,3,4,5,6,", "n1 is 0, outside 1 to 49"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,3,4,5,50,", "n6 is 50, outside 1 to 49"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,3,4,5,99999999999,",
               "n6 is 99999999999, outside 1 to 49"},
        BadRow{"1", kOneBonus, "2001-01-13,7,2,3,4,5,7,", "the number 7 is both n1 and n6"},
        BadRow{"1", kBalls, "2001-01-13,1,2,,4,5,6,", "n3 (\"Ball 3\") is empty"},
        BadRow{"1", kBalls, "2001-01-13,7,2,3,4,5,7,",
               "the number 7 is both n1 (\"Ball 1\") and n6 (\"Ball 6\")"},
        BadRow{"1", kOneCell, "2001-01-13,,", "numbers is empty", kOneCellGood},
        BadRow{"1", kOneCell, "2001-01-13,1 2 3 4 5,",
               "numbers is \"1 2 3 4 5\", not six whole numbers", kOneCellGood},
        BadRow{"1", kOneCell, "2001-01-13,1 2 3 4 5 6 7,",
               "numbers is \"1 2 3 4 5 6 7\", not six whole numbers", kOneCellGood},
        BadRow{"1", kOneCell, "2001-01-13,1-2-x-4-5-6,",
               "numbers is \"1-2-x-4-5-6\", not six whole numbers", kOneCellGood},
        BadRow{"1", kOneCell, "2001-01-13,1 2 3 4 5 50,", "numbers holds 50, outside 1 to 49",
               kOneCellGood},
        BadRow{"1", kOneCell, "2001-01-13,\"1,2,3,4,5,5\",", "numbers holds 5 twice", kOneCellGood},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,3,4,5,6,x", "bonus is \"x\", not a whole number"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,3,4,5,6,50", "bonus is 50, outside 0 to 49"},
        BadRow{"1", kOneBonus, "2001-01-13,1,2,3,4,5,6,4",
               "bonus is 4, one of the six main numbers"},
        BadRow{"1", kBalls, "2001-01-13,1,2,3,4,5,6,4",
               "bonus (\"Bonus Ball\") is 4, one of the six main numbers"},
        BadRow{"2", kTwoBonus, "2001-01-13,1,2,3,4,5,6,8,6",
               "bonus2 is 6, one of the six main numbers"},
        BadRow{"1", kOfDate, "2001-01-13,1,2,3,4,5,6,,0",
               "drawing_of_date is 0, outside 1 to 1000000", "2001-01-06,1,2,3,4,5,6,,1"}));

INSTANTIATE_TEST_SUITE_P(
    Lines, ImportBadRow,
    ::testing::Values(
        BadRow{"1", kOneBonus, "2001-01-13,1,2,3,4,5,6,7,8",
               "the row has 9 cells, more than the 8 columns of the header"},
        BadRow{"1", kOneBonus, "2001-01-13,\"1,2,3,4,5,6,7",
               "a cell in double quotes is not closed before its comma or the line end"},
        BadRow{"1", "date;n1;n2;n3;n4;n5;n6;bonus", "2001-01-13;\"1;2;3;4;5;6;7",
               "a cell in double quotes is not closed before its semicolon or the line end",
               "2001-01-06;1;2;3;4;5;6;"},
        BadRow{"1", kOneBonus, "2001-01-06,1,2,3,4,5,7,",
               "the date 2001-01-06 is also on line 2, with other numbers"},
        // One drawing in two date forms.
        BadRow{"1", kOneBonus, "01/06/2001,1,2,3,4,5,7,",
               "the date 2001-01-06 is also on line 2, with other numbers",
               "2001-01-06,1,2,3,4,5,6,\n01/13/2001,11,12,13,14,15,16,", 4},
        BadRow{"1", kOfDate, "2001-01-06,1,2,3,4,5,7,,1",
               "the date 2001-01-06 (drawing 1 of the date) is also on line 2, with other numbers",
               "2001-01-06,1,2,3,4,5,6,,1"}));

// A file the import cannot read as a whole: one line says what was found
// and what mends it.
struct BadFile {
  // The complete text of the file, header included, since the header is often what is wrong.
  std::string csv;
  // Starts with ":1: " or another line number, because the test puts the path directly in front.
  std::string problem;  // after the file's name
  // Placed between "import" and the file name. A case that changes only the bonus code has to pass
  // {} here to reach the next member.
  std::vector<std::string> options = {};
  std::string bonus_code = "1";  // of drive A's game
};

// Needed for the same reason as the one for BadRow. Here the whole CSV text identifies the case.
void PrintTo(const BadFile& bad, std::ostream* out) { *out << ::testing::PrintToString(bad.csv); }

// Kept apart from ImportBadRow because these cases supply the whole file and their own options,
// and the refusal has a different closing line.
class ImportBadFile : public ::testing::TestWithParam<BadFile> {};

// A problem with the file as a whole stops the import at once, so exactly two lines are expected:
// the problem and a closing line without counts.
TEST_P(ImportBadFile, IsRefusedWholeWithTheWayToMendIt) {
  Scenario s;
  set_up_drive_a(s, GetParam().bonus_code);
  const std::string before = s.file("a/numbers.zyn");
  const auto run = import_text(s, GetParam().csv, GetParam().options);
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(text_lines(run.err),
            (std::vector<std::string>{s.path("in.csv").string() + GetParam().problem,
                                      "zynmenu: nothing imported; the database is unchanged"}));
  EXPECT_EQ(s.file("a/numbers.zyn"), before);
}

// The messages list the columns of the header they found. This text is that list for kMain, so the
// two have to be changed together.
const std::string kSixColumns =
    "(its columns: \"date\", \"n1\", \"n2\", \"n3\", \"n4\", \"n5\", \"n6\")";

INSTANTIATE_TEST_SUITE_P(
    Headers, ImportBadFile,
    ::testing::Values(
        BadFile{"", ":1: the history is empty: it holds no header row"},
        BadFile{"\n \r\n,,\n", ":1: the history is empty: it holds no header row"},
        BadFile{"2001-01-06,1,2,3,4,5,6\n",
                ":1: the history has no header row: a history begins with the row "
                "date,n1,n2,n3,n4,n5,n6 and may add bonus and bonus2"},
        BadFile{"\ndate,n1,n2,n3,n4,n5\n",
                ":2: the header row has no column for n6 (its columns: \"date\", \"n1\", \"n2\", "
                "\"n3\", \"n4\", \"n5\"); name the columns with --column n6=HEADER (the fields "
                "are date, n1 to n6, numbers, bonus and bonus2), or rename them in the file"},
        BadFile{"Draw,Erste Zahl,n2,n3,n4,n5,n6\n",
                ":1: the header row has no column for date and n1 (its columns: \"Draw\", "
                "\"Erste Zahl\", \"n2\", \"n3\", \"n4\", \"n5\", \"n6\"); name the columns with "
                "--column date=HEADER (the fields are date, n1 to n6, numbers, bonus and "
                "bonus2), or rename them in the file"},
        BadFile{"date,n1,n2,n3,n4,n5,n6,N1\n",
                ":1: the columns \"n1\" and \"N1\" would both be n1; --ignore the one that is "
                "not, or name the one that is with --column n1=HEADER"},
        BadFile{"date,Winning Numbers,Ball 1\n",
                ":1: the main numbers would come both from \"Winning Numbers\" (all six) and "
                "from \"Ball 1\"; --ignore the one that is not meant"},
        BadFile{"date,\"n1,n2,n3,n4,n5,n6\n",
                ":1: the header row: a cell in double quotes is not closed before its comma or "
                "the line end"}));

// The separator is worked out from the header alone. None of the three characters, or more than
// one of them, stops the import instead of leading to a guess.
INSTANTIATE_TEST_SUITE_P(
    Delimiters, ImportBadFile,
    ::testing::Values(
        BadFile{"date n1 n2 n3 n4 n5 n6\n",
                ":1: the header row \"date n1 n2 n3 n4 n5 n6\" is one column: no comma, "
                "semicolon or tab separates its cells; give the character that does with "
                "--delimiter"},
        BadFile{"date,n1;n2\n",
                ":1: the header row holds more than one of comma, semicolon and tab, and which "
                "one separates its cells cannot be told; give it with --delimiter ',' or "
                "--delimiter ';'"},
        // The option overrides what the header shows.
        BadFile{"date,n1,n2,n3,n4,n5,n6\n",
                ":1: the header row has no column for date, n1, n2, n3, n4, n5 and n6 (its "
                "columns: \"date,n1,n2,n3,n4,n5,n6\"); name the columns with --column "
                "date=HEADER (the fields are date, n1 to n6, numbers, bonus and bonus2), or "
                "rename them in the file",
                {"--delimiter", ";"}}));

// Naming a column that does not exist is an error, so a typing mistake in an option does not pass
// unnoticed. "--ignore N6" does match n6, and the import then lacks a field it needs.
INSTANTIATE_TEST_SUITE_P(
    Options, ImportBadFile,
    ::testing::Values(
        BadFile{kMain + "\n",
                ":1: --column n1=\"Erste Zahl\" names no column of the header row " + kSixColumns,
                {"--column", "n1=Erste Zahl"}},
        BadFile{kMain + "\n",
                ":1: --ignore Superzahl names no column of the header row " + kSixColumns,
                {"--ignore", "Superzahl"}},
        BadFile{kMain + "\n2001-01-06,1,2,3,4,5,6\n",
                ":1: the header row has no column for n6 " + kSixColumns +
                    "; name the columns with --column n6=HEADER (the fields are date, n1 to n6, "
                    "numbers, bonus and bonus2), or rename them in the file",
                {"--ignore", "N6"}}));

// A column of numbers the game does not draw is refused at the first number
// in it: nothing is dropped unless the user names it.
INSTANTIATE_TEST_SUITE_P(
    NumbersTheGameDoesNotDraw, ImportBadFile,
    ::testing::Values(
        BadFile{kMain + ",Superzahl\n2001-01-06,1,2,3,4,5,6,\n2001-01-13,1,2,3,4,5,6,0\n",
                ":3: the column \"Superzahl\" holds a number (\"0\" on line 3), which the game (6 "
                "from 49 with 1 bonus number) does not draw; --ignore Superzahl leaves it out"},
        BadFile{kMain + ",Ball 7\n2001-01-06,1,2,3,4,5,6,7\n",
                ":2: the column \"Ball 7\" holds a number (\"7\" on line 2), which the game (6 "
                "from 49 with 1 bonus number) does not draw; --ignore \"Ball 7\" leaves it out"},
        BadFile{kTwoBonus + "\n2001-01-06,1,2,3,4,5,6,8,0\n2001-01-13,1,2,3,4,5,6,8,9\n",
                ":3: the column \"bonus2\" holds a second bonus number (\"9\" on line 3), which "
                "the game (6 from 49 with 1 bonus number) does not draw; --ignore bonus2 leaves "
                "it out"},
        BadFile{kOneBonus + "\n2001-01-13,1,2,3,4,5,6,9\n",
                ":2: the column \"bonus\" holds a bonus number (\"9\" on line 2), which the game "
                "(6 from 49 with no bonus number) does not draw; --ignore bonus leaves it out",
                {}, "0"}));

INSTANTIATE_TEST_SUITE_P(
    DateOrders, ImportBadFile,
    ::testing::Values(
        BadFile{kMain + "\n02/11/2024,1,3,6,10,18,42\n09/11/2024,2,3,6,10,18,42\n",
                ":2: the date 02/11/2024 may be day first (2024-11-02) or month first "
                "(2024-02-11), and no row of the file tells which (none has a day above 12); "
                "give the order with --date-format DMY or --date-format MDY"},
        BadFile{kMain + "\n2024-11-16,1,3,6,10,18,42\n11-09-2024,2,3,6,10,18,42\n",
                ":3: the date 11-09-2024 may be day first (2024-09-11) or month first "
                "(2024-11-09), and no row of the file tells which (none has a day above 12); "
                "give the order with --date-format DMY or --date-format MDY"},
        BadFile{kMain + "\n13/11/2024,1,3,6,10,18,42\n02/11/2024,2,3,6,10,18,42\n"
                        "11/30/2024,2,3,6,10,18,43\n",
                ":4: the rows disagree on the order of the dates: line 2 has 13/11/2024 (day "
                "first) and line 4 has 11/30/2024 (month first); correct the file, or give the "
                "order with --date-format DMY or --date-format MDY"},
        BadFile{kMain + "\n12.25.2024,1,3,6,10,18,42\n25.12.2023,2,3,6,10,18,42\n",
                ":3: the rows disagree on the order of the dates: line 2 has 12.25.2024 (month "
                "first) and line 3 has 25.12.2023 (day first); correct the file, or give the "
                "order with --date-format DMY or --date-format MDY"}));

// The row of 70,000 commas is over the limit of 65,536 bytes. The closing line has no count, which
// shows that the whole file is refused and the line is not treated as a bad row.
TEST(ImportBadFile, ALineLongerThanAHistoryHasIsRefused) {
  Scenario s;
  set_up_drive_a(s);
  const auto run = import_text(s, kMain + "\n" + std::string(70'000, ',') + "\n");
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(text_lines(run.err),
            (std::vector<std::string>{
                s.path("in.csv").string() +
                    ":2: the line is longer than 65,536 bytes: the file is no drawing history (a "
                    "row of one is a few dozen bytes)",
                "zynmenu: nothing imported; the database is unchanged"}));
}

// The limit is on what is shown, not on what is checked: the closing line still counts all 25
// rows.
TEST(Import, ReportsEveryBadRowUpToTwentyAndCountsTheRest) {
  Scenario s;
  set_up_drive_a(s);
  std::string csv = kOneBonus + "\n";
  // Adding 100 and dropping the first digit pads the day to two digits: day 7 becomes "107" and
  // then "07".
  for (int day = 1; day <= 25; ++day)
    csv += "2002-03-" + std::to_string(100 + day).substr(1) + ",1,2,3,4,5,77,\n";
  const auto run = import_text(s, csv);
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = text_lines(run.err);
  // Twenty problems, the line "5 more not shown" and the closing line make 22. This has to be an
  // ASSERT, because the checks below index up to 21 and would read past the end of a shorter list.
  ASSERT_EQ(lines.size(), 22u) << run;
  EXPECT_EQ(lines[0], s.path("in.csv").string() + ":2: n6 is 77, outside 1 to 49");
  EXPECT_EQ(lines[19], s.path("in.csv").string() + ":21: n6 is 77, outside 1 to 49");
  EXPECT_EQ(lines[20], s.path("in.csv").string() + ": 5 more not shown");
  EXPECT_EQ(lines[21], "zynmenu: nothing imported (25 bad rows); the database is unchanged");
}

TEST(Import, TakesTheFormsOfRealFiles) {
  Scenario s;
  // The game needs two bonus numbers, since the first row fills bonus2 as well.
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
  // Cells follow the header and not their position: 9,8 under Bonus2 and bonus is stored as 8,9.
  // 7/18/2002 can only be month first, which makes 07/11/2002 July 11, stored as 071102. The row
  // that ends after n6 gets 0 for both bonus numbers. Two drawings and three new ones give the
  // count 5.
  EXPECT_EQ(s.file("a/numbers.zyn"),
            crlf_lines({R"("A","Y","2",5,49)", R"("123199",41,5,12,23,34,40,7,0)",
                        R"("010600",1,2,3,4,5,6,0,0)", R"("070402",10,20,30,40,41,42,8,9)",
                        R"("071102",1,2,3,4,5,6,0,0)", R"("071802",11,12,13,14,15,16,0,0)"}));
}

// The "--" ends the options, and the lone dash after it still means standard input. The summary
// then says "(standard input)" where the path would stand.
TEST(Import, ReadsStandardInputForADash) {
  Scenario s;
  set_up_drive_a(s);
  const auto run =
      run_zynmenu(s, {"import", "--", "-"}, kOneBonus + "\n2001-01-06,1,2,3,4,5,6,9\n");
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out,
            "(standard input): 1 drawing read, 1 added, 0 skipped as already present, 0 replaced; "
            "drive A now holds 3 drawings; dates read as YYYY-MM-DD\n");
}

// Without a file there are no rows to report, so the message is a single line and has no closing
// "nothing imported" line.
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
  // The file is out of order on purpose and crosses the turn of the century. Its last row has the
  // numbers of 2000-01-01 in reverse, and since the order of the main numbers does not count, it
  // is the same drawing. Five rows thus make four drawings, and with the two recorded ones the
  // drive holds six.
  const auto run = import_text(s, kOneBonus +
                                      "\n2001-01-06,1,2,3,4,5,6,\n"
                                      "1999-12-29,7,8,9,10,11,12,13\n"
                                      "2000-01-01,1,2,3,4,5,7,\n"
                                      "1998-05-05,1,2,3,4,5,8,\n"
                                      "2000-01-01,7,5,4,3,2,1,\n");  // the same drawing again
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out, s.path("in.csv").string() +
                         ": 4 drawings read (from 5 rows), 4 added, 0 skipped as already present, "
                         "0 replaced; drive A now holds 6 drawings; dates read as YYYY-MM-DD\n");
  const std::string record = R"("A","Y","1",6,49)";
  // Comparing the stored dates as text would put 010100 first. The expected order is by year, then
  // month and day, with 98 and 99 before 00 and 01. The recorded drawing keeps its numbers as
  // typed, with 41 in front.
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
  // The recorded line starts with 41 and the file's row ends with it. The file on disk has to stay
  // identical, so a match must not bring the recorded numbers into another order.
  const std::string before = s.file("a/numbers.zyn");
  const auto run = import_text(s, csv);
  EXPECT_EQ(run.status, 0) << run;
  // The summary says "holds" and not "now holds", because the count did not change.
  EXPECT_EQ(run.out, s.path("in.csv").string() +
                         ": 2 drawings read, 0 added, 2 skipped as already present, 0 replaced; "
                         "drive A holds 2 drawings; dates read as YYYY-MM-DD\n");
  EXPECT_EQ(s.file("a/numbers.zyn"), before);
  EXPECT_EQ(read_flag(s.suite(), kSortFlagFile), 1);  // nothing written: the sort stays pending
}

// The usual way to keep a drive up to date is to import the whole, longer history again. The two
// known drawings are skipped and one is added.
TEST(ImportAgain, AWeekLaterAddsOnlyTheNewDrawing) {
  Scenario s;
  set_up_drive_a(s);
  const std::string history =
      kOneBonus + "\n1999-12-31,5,12,23,34,40,41,7\n2000-01-06,1,2,3,4,5,6,\n";
  const auto run = import_text(s, history + "2000-01-13,9,8,7,6,5,4,3\n");
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_TRUE(run.out.find(": 3 drawings read, 1 added, 2 skipped") != std::string::npos) << run;
  // The new numbers are stored in the order of the file, 9,8,7,6,5,4, and are not sorted. The 3
  // after them is the bonus number.
  EXPECT_TRUE(s.file("a/numbers.zyn")
                  .ends_with("\"010600\",1,2,3,4,5,6,0,0\r\n\"011300\",9,8,7,6,5,4,3,0\r\n"));
}

TEST(ImportConflict, IsRefusedWithTheRecordedNumbersAndTheWayOut) {
  Scenario s;
  set_up_drive_a(s);
  const std::string before = s.file("a/numbers.zyn");
  // Differs from the recorded drawing in one number, 42 in place of 41. The bonus number 7 is the
  // same, so the main numbers alone cause the conflict.
  const auto run = import_text(s, kOneBonus + "\n1999-12-31,5,12,23,34,40,42,7\n");
  EXPECT_EQ(run.status, 1);
  // The message repeats the recorded numbers in their stored order, with 41 first, so the user can
  // compare them with the file.
  std::vector<std::string> expected = refusal(
      s, {":2: the date 1999-12-31 is recorded with other numbers (41 5 12 23 34 40, bonus 7)"},
      "1 conflict");
  // This hint comes after the closing line, so a refusal with conflicts is one line longer than
  // one with bad rows alone.
  expected.push_back(
      "zynmenu: a conflict is a date recorded with other numbers; --replace lets the file's "
      "drawing replace the recorded one");
  EXPECT_EQ(text_lines(run.err), expected) << run;
  EXPECT_EQ(s.file("a/numbers.zyn"), before);
}

TEST(ImportConflict, WithReplaceTheFilesDrawingTakesTheDate) {
  Scenario s;
  set_up_drive_a(s);
  // The same row that is refused without the option.
  const auto run = import_text(s, kOneBonus + "\n1999-12-31,5,12,23,34,40,42,7\n", {"--replace"});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out, s.path("in.csv").string() +
                         ": 1 drawing read, 0 added, 0 skipped as already present, 1 replaced; "
                         "drive A now holds 2 drawings; dates read as YYYY-MM-DD\n");
  // The date keeps its place and the count stays 2, since a replacement adds no drawing. The
  // numbers are now in the order of the file.
  EXPECT_EQ(s.file("a/numbers.zyn"),
            crlf_lines({R"("A","Y","1",2,49)", R"("123199",5,12,23,34,40,42,7,0)",
                        R"("010600",1,2,3,4,5,6,0,0)"}));
}

TEST(ImportGame, ADriveNotSetUpNeedsTheGame) {
  Scenario s;  // a first start: drive B is not set up and has no database
  const std::string setup_before = s.file("setupb.zyn");
  // The first set of options gives no game and the second only half of one. Both must end in the
  // same message, because the missing number of bonus numbers is not assumed to be anything.
  for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
           {"--drive", "B"}, {"--drive", "B", "--highest", "49"}}) {
    const auto run = import_text(s, kMain + "\n2001-01-06,1,2,3,4,5,6\n", options);
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_EQ(run.err,
              "zynmenu: drive B is not set up yet: its game has no highest number; give its game "
              "with --highest N --bonus 0|1|2\n");
    // The refusal has to come before a database is created, or a drive without a game would be
    // left with one.
    EXPECT_FALSE(s.exists("b/numbers.zyn"));
    EXPECT_EQ(s.file("setupb.zyn"), setup_before);
  }
}

TEST(ImportGame, SetsUpADriveAsSystemSetupDoes) {
  Scenario s;  // a first start: drive A is active (none chosen yet), B is not
  const std::string current_before = s.file("setup.zyn");
  // The rows are in reverse order of time and the drive letter is in lower case. Both matter for
  // the files expected below.
  const auto run =
      import_text(s, kOneBonus + "\n2001-01-13,1,2,3,4,5,6,\n2001-01-06,11,12,13,14,15,16,17\n",
                  {"--highest", "49", "--drive", "b", "--bonus", "1"});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out,
            s.path("in.csv").string() +
                ": 2 drawings read, 2 added, 0 skipped as already present, 0 replaced; "
                "drive B, set up for 6 from 49 with 1 bonus number, now holds 2 drawings; dates "
                "read as YYYY-MM-DD\n");
  // The record keeps the drive letter as given, "b", while the summary calls it drive B.
  const std::string record = R"("b","Y","1",2,49)";
  // January 6 comes first although it is the second row of the file, so a newly created database
  // is put in time order too.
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
  // An option given alone is compared with the drive as well: 45 against 49, then 2 bonus numbers
  // against 1. In the last set the highest number agrees and only the bonus numbers differ.
  for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
           {"--highest", "45"}, {"--bonus", "2"}, {"--highest", "49", "--bonus", "0"}}) {
    const auto run = import_text(s, kMain + "\n2001-01-06,1,2,3,4,5,6\n", options);
    EXPECT_EQ(run.status, 1) << run;
    // Only the start and the end are compared, because the game named in between is different for
    // each set of options.
    EXPECT_TRUE(run.err.starts_with(
        "zynmenu: drive A is set up for 6 from 49 with 1 bonus number, not 6 from "))
        << run;
    EXPECT_TRUE(run.err.ends_with(" (SYSTEM SETUP changes the game of a drive)\n")) << run;
    EXPECT_EQ(s.file("a/numbers.zyn"), before);
  }
  // Naming the game the drive already has is no disagreement, and the import goes through.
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
  // Names the line of the database and not of the CSV file, whose rows are fine here.
  EXPECT_TRUE(run.err.starts_with("zynmenu: a/numbers.zyn, line 2: ")) << run;
  EXPECT_EQ(s.file("a/numbers.zyn"), damaged);
}

// An export imports back to the same database, byte for byte.
TEST(ImportRoundTrip, ExportThenImportGivesTheSameDatabase) {
  Scenario first;
  // An ASSERT, because everything below depends on this database. The options are joined to their
  // values with "=" here and given as separate words in the second import, so both ways are used.
  ASSERT_EQ(run_zynmenu(first, {"import", "--highest=49", "--bonus=0",
                                fixture_path("de_lotto6aus49_excerpt.csv").string()})
                .status,
            0);
  // The export writes to standard output, and that text becomes the standard input of the second
  // import.
  const std::string exported = run_zynmenu(first, {"export"}).out;
  Scenario second;
  const auto run =
      run_zynmenu(second, {"import", "--highest", "49", "--bonus", "0", "-"}, exported);
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(second.file("a/numbers.zyn"), first.file("a/numbers.zyn"));
  // Exporting again closes the circle: the text as well as the database survives the trip.
  EXPECT_EQ(run_zynmenu(second, {"export"}).out, exported);
}

// A real history, and the suite then shows it as if it had been typed: the
// main menu's recount, and the bank's size and last drawing.
TEST(ImportRealHistory, TheSuiteShowsItAsIfTyped) {
  Scenario s;
  // Drive A is chosen here but has no setup record of its own yet, which is why the import has to
  // be given the game.
  s.with_file("drive.zyn", crlf_lines({R"("A")"})).with_file("start.zyn", crlf_lines({"1"}));
  const auto run = run_zynmenu(
      s, {"import", "--highest", "49", "--bonus", "1", fixture_path("ca_lotto649.csv").string()});
  // If the import fails, the screens checked below have nothing to show, so the test ends here.
  ASSERT_EQ(run.status, 0) << run;
  EXPECT_TRUE(
      run.out.ends_with(": 4210 drawings read, 4210 added, 0 skipped as already present, "
                        "0 replaced; drive A, set up for 6 from 49 with 1 bonus number, now "
                        "holds 4210 drawings; dates read as YYYY-MM-DD\n"))
      << run;

  s.keys("<Enter>");  // the main menu: the bank
  // The run is expected to end because no keys are left, with the last program still on the screen
  // for the checks that follow.
  ASSERT_EQ(s.run(ProgramName::Zynmenu), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.trail().back(), ProgramName::Zynnew);
  // The count must be 4210 after the suite's own recount, which shows that it reads the same
  // number of drawings as the import wrote.
  EXPECT_EQ(read_setup(s.suite(), "setupa.zyn"), (GameSetup{"A", "Y", "1", 4210, 49}));
  EXPECT_TRUE(s.shows(18, 14, " DATA BASE SIZE: 4210 "));
  EXPECT_TRUE(s.shows_in_row(18, "PICK 6 FROM 49"));
  // The last drawing of the history: 2024-05-25, 14 21 31 37 39 42, bonus 19.
  const Drawing last = testing::fixture_drawings("ca_lotto649.csv").back();
  // Ties the literal texts below to the fixture. If the fixture gets a newer last drawing, the
  // test stops here instead of failing on the screen positions.
  ASSERT_EQ(last, (Drawing{"052524", {14, 21, 31, 37, 39, 42}, 19, 0}));
  EXPECT_TRUE(s.shows(19, 35, "05/25/24 "));
  EXPECT_TRUE(s.shows(19, 44, "14-21-31-37-39-42"));
  EXPECT_TRUE(s.shows_in_row(19, "19"));
}

// --dry-run: everything read and checked, the same summary, nothing written.
TEST(ImportDryRun, SaysWhatTheImportWouldDoAndWritesNothing) {
  Scenario s;
  set_up_drive_a(s);
  // A real import of this file would change all four: it adds a drawing, which alters the counts
  // and clears the sort flag.
  const std::vector<std::string> files = {"a/numbers.zyn", "setupa.zyn", "setup.zyn", "sort.zyn"};
  std::vector<std::string> before;
  for (const std::string& file : files) before.push_back(s.file(file));
  // One new drawing and one already recorded with its numbers in another order. The summary
  // therefore has to announce 2 + 1 = 3 drawings.
  const auto run = import_text(
      s, kOneBonus + "\n2001-01-06,1,2,3,4,5,6,\n1999-12-31,5,12,23,34,40,41,7\n", {"--dry-run"});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out, s.path("in.csv").string() +
                         ": 2 drawings read, 1 added, 1 skipped as already present, 0 replaced; "
                         "drive A would hold 3 drawings; dates read as YYYY-MM-DD; a dry run: "
                         "nothing was written\n");
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(s.file(files[i]), before[i]) << files[i];
  // Comparing the four files would not show a temporary file left beside the database.
  EXPECT_FALSE(s.exists("a/numbers.zyn.tmp"));
}

TEST(ImportDryRun, OfADriveNotSetUpSaysItWouldBeSetUp) {
  Scenario s;  // a first start: drive B is not set up and has no database
  // The setup file exists before the drive is set up, so its contents are compared and not just
  // its presence.
  const std::string setup_before = s.file("setupb.zyn");
  const auto run = import_text(s, kMain + "\n2001-01-06,1,2,3,4,5,6\n",
                               {"--drive", "B", "--highest", "45", "--bonus", "0", "--dry-run"});
  EXPECT_EQ(run.status, 0) << run;
  // The wording changes with the dry run: "to be set up" and "would hold" in place of "set up" and
  // "now holds".
  EXPECT_EQ(run.out, s.path("in.csv").string() +
                         ": 1 drawing read, 1 added, 0 skipped as already present, 0 replaced; "
                         "drive B, to be set up for 6 from 45 with no bonus number, would hold 1 "
                         "drawing; dates read as YYYY-MM-DD; a dry run: nothing was written\n");
  EXPECT_FALSE(s.exists("b/numbers.zyn"));
  EXPECT_EQ(s.file("setupb.zyn"), setup_before);
}

TEST(ImportDryRun, ReportsTheSameProblems) {
  Scenario s;
  set_up_drive_a(s);
  const std::string csv = kOneBonus + "\n2001-01-06,1,2,3,4,5,60,\n1999-12-31,5,12,23,34,40,42,7\n";
  // The real import can run first because it is refused and writes nothing. The dry run then meets
  // the same database, and the two messages can be compared word for word.
  const auto real = import_text(s, csv);
  const auto dry = import_text(s, csv, {"--dry-run"});
  EXPECT_EQ(dry.status, 1) << dry;
  EXPECT_EQ(dry.err, real.err);
  // Two problems, the closing line with the counts, and the hint about --replace.
  EXPECT_EQ(text_lines(dry.err).size(), 4u) << dry;
}

// Columns the names table lacks, or that it names wrongly, are mapped by
// option; others are left out by name.
TEST(ImportColumns, AreMappedAndIgnoredByOption) {
  Scenario s;
  set_up_drive_a(s);
  // Zusatzzahl holds 9 and Bonus holds 8, so the stored bonus number shows which column was taken.
  const std::string csv =
      "Ziehung;Erste Zahl;Zweite Zahl;n3;n4;n5;n6;Zusatzzahl;Bonus;Spiel 77\n"
      "06.01.2001;1;2;3;4;5;6;9;8;1234567\n";
  // Header names given in options match without regard to case, and an underscore stands for a
  // blank: ZWEITE_ZAHL finds "Zweite Zahl". The value may follow --column as a word of its own or
  // after "=".
  const auto run = import_text(s, csv,
                               {"--column", "date=ziehung", "--column", "n1=Erste Zahl",
                                "--column=n2=ZWEITE_ZAHL", "--ignore", "Zusatzzahl"});
  EXPECT_EQ(run.status, 0) << run;
  // 06.01.2001 could be read both ways, yet no --date-format is needed: dates with dots are taken
  // as day first, and the summary says so. Spiel 77 is left out without an option but is still
  // listed, so the user sees what was not used.
  EXPECT_TRUE(run.out.ends_with(
      "; dates read as DD.MM.YYYY (day first, as dates with dots are written); ignored columns: "
      "Zusatzzahl, Spiel 77\n"))
      << run;
  // January 6, as day first gives it, with the 8 from Bonus.
  EXPECT_TRUE(s.file("a/numbers.zyn").ends_with("\"010601\",1,2,3,4,5,6,8,0\r\n"));
}

// The bank lets the second bonus number equal the first; so does the import.
TEST(ImportRows, TakeTheBonusNumbersTheBankTakes) {
  Scenario s;
  set_up_drive_a(s, "2");
  const auto run = import_text(s, kTwoBonus + "\n2001-01-06,1,2,3,4,5,6,8,8\n");
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_TRUE(s.file("a/numbers.zyn").ends_with("\"010601\",1,2,3,4,5,6,8,8\r\n"));
}

TEST(ImportRows, ThatRepeatADrawingAreOneDrawing) {
  Scenario s;
  set_up_drive_a(s);
  // Files with one row per prize level repeat each drawing. The three rows of 2001-01-06 are not
  // all next to each other and one has its numbers reversed, so neither position nor order may
  // matter when they are joined. Prize Level holds numbers but does not stop the import.
  const auto run = import_text(s,
                               "Draw Date,Prize Level,n1,n2,n3,n4,n5,n6,bonus\n"
                               "2001-01-06,1,1,2,3,4,5,6,9\n"
                               "2001-01-06,2,6,5,4,3,2,1,9\n"
                               "2001-01-13,1,1,2,3,4,5,7,9\n"
                               "2001-01-06,3,1,2,3,4,5,6,9\n");
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_TRUE(run.out.find(": 2 drawings read (from 4 rows), 2 added,") != std::string::npos)
      << run;
  EXPECT_TRUE(s.file("a/numbers.zyn")
                  .ends_with("\"010601\",1,2,3,4,5,6,9,0\r\n\"011301\",1,2,3,4,5,7,9,0\r\n"));
}

// What is not a regular file is refused at once, never waited on or read
// without end.
TEST(ImportSource, ThatIsNoRegularFileIsRefused) {
  Scenario s;
  set_up_drive_a(s);
  const std::string fifo = s.path("fifo.csv").string();
  // Opening a FIFO for reading normally waits for a writer, and here none comes. An import that
  // opened it without checking its kind would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string file;
    std::string message;
  };
  // The FIFO would block, /dev/zero would be read without end, and the folder "a" is there because
  // the database was written into it.
  for (const Case& c : {Case{fifo, fifo + " is not a regular file (it is a FIFO)"},
                        Case{"/dev/zero", "/dev/zero is not a regular file (it is a device)"},
                        Case{s.path("a").string(),
                             s.path("a").string() + " is not a regular file (it is a folder)"}}) {
    const auto run = run_zynmenu(s, {"import", c.file});
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_EQ(run.err, "zynmenu: " + c.message + "\n");
  }
}

// Standard input that never ends (zero bytes, say) is refused at the first
// line longer than a history has.
TEST(ImportSource, StandardInputWithoutEndIsRefused) {
  // A stream buffer that offers the same 4096 zero bytes again whenever they are used up and does
  // not report an end. There is no line break among them, so the input is one endless line.
  struct Endless : std::streambuf {
    // The parentheses matter: in braces, the two values would be taken as a list of characters.
    std::string piece = std::string(4096, '\0');
    int_type underflow() override {
      // Makes the whole piece readable again. It has to come before the return, since underflow
      // reports the current character without consuming it.
      setg(piece.data(), piece.data(), piece.data() + piece.size());
      // to_int_type keeps a character distinct from the end-of-file value, so a zero byte counts
      // as data.
      return traits_type::to_int_type(piece.front());
    }
  } endless;
  // The stream keeps only a pointer to the buffer, so the buffer has to be declared first and live
  // longer.
  std::istream in(&endless);
  Scenario s;
  set_up_drive_a(s);
  const auto run = run_zynmenu(s, {"import", "-"}, in);
  EXPECT_EQ(run.status, 1) << run;
  // Sixteen pieces of 4096 bytes make exactly 65,536, so the limit is passed in the seventeenth.
  // If the limit were checked only at the end of a line, this test would not return.
  EXPECT_EQ(text_lines(run.err).front(),
            "(standard input):1: the line is longer than 65,536 bytes: the file is no drawing "
            "history (a row of one is a few dozen bytes)");
}

// A file's name and its cells reach the terminal with their control
// characters escaped.
TEST(ImportSource, ControlCharactersInMessagesAreEscaped) {
  Scenario s;
  set_up_drive_a(s);
  const std::string name = s.path("in\x1b[31m.csv").string();
  // Runs before the file is written below, because it needs the name to be missing.
  const auto missing = run_zynmenu(s, {"import", name});
  EXPECT_EQ(missing.err, "zynmenu: " + s.path("in\\x1b[31m.csv").string() +
                             ": cannot be opened (No such file or directory)\n");
  // The literal is split after \x9b because a hexadecimal escape takes in every hex digit that
  // follows, and the 2 of "2J" would become part of it.
  s.with_file("in\x1b[31m.csv",
              "date,n1,n2,n3,n4,n5,n6,\x9b"
              "2J\n2001-01-06,1,2,3,4,5,6,\xff\n");
  const auto run = run_zynmenu(s, {"import", name});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_TRUE(run.out.starts_with(s.path("in\\x1b[31m.csv").string() + ": 1 drawing read")) << run;
  // The header with the control byte is printed as \x9b2J. The import succeeds because the column
  // holds no number, so it is ignored and does not count as one the game lacks.
  EXPECT_TRUE(run.out.ends_with("; ignored columns: \\x9b2J\n")) << run;
}

// Another import (or export) holds the lock: the message says which, and
// that it ends by itself.
TEST(ImportLock, SaysWhatHoldsIt) {
  Scenario s;
  set_up_drive_a(s);
  s.with_file("in.csv", kMain + "\n2001-01-06,1,2,3,4,5,6\n");
  // The lock is held for as long as this object lives, so it needs a name and must outlast the run
  // below.
  const SuiteLock other(s.suite(), "zynmenu export");
  const auto run = run_zynmenu(s, {"import", s.path("in.csv").string()});
  EXPECT_EQ(run.status, 1) << run;
  // The message gives the holder's own description and process number. The lock was taken by this
  // test, so the number is that of the test process.
  EXPECT_EQ(run.err, "zynmenu: cannot import now: zynmenu export (process " +
                         std::to_string(::getpid()) + ") is working on " +
                         s.suite().root().string() + "; import again when it has ended\n");
}

}  // namespace
}  // namespace quorvix

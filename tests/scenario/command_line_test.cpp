// zynmenu's command line as a user meets it in a shell: --help, --version,
// the messages for bad arguments (of every command), export, and the lock of
// a running suite.
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/files/suite_lock.h"
#include "tests/support/command_run.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::crlf_lines;
using testing::run_zynmenu;
using testing::Scenario;
using testing::text_lines;

// One record serves as the drive's setup and as the first line of its database. The 2 is the count
// of drawings, so a database that starts with it should hold two lines after it, and the 49 is the
// highest number the game allows.
const std::string kSixFrom49With1 = R"("A","Y","1",2,49)";

// Drive A set up for 6 from 49 with one bonus number, holding two drawings
// typed in the bank (the main numbers as typed, not sorted).
void set_up_drive_a(Scenario& s) {
  // The setup files and the database header get the same text. Change the game or the count in one
  // place only and the drive contradicts itself.
  const std::string record = crlf_lines({kSixFrom49With1});
  // Naming A here makes it the active drive. Dates are stored as month, day and two-digit year:
  // "123199" is 1999-12-31 and "010600" is 2000-01-06. The last two fields of a drawing are its
  // bonus numbers, with 0 for none.
  s.with_file("drive.zyn", crlf_lines({R"("A")"}))
      .with_file("setupa.zyn", record)
      .with_file("setup.zyn", record)
      .with_file("a/numbers.zyn", crlf_lines({kSixFrom49With1, R"("123199",41,5,12,23,34,40,7,0)",
                                              R"("010600",1,2,3,4,5,6,0,0)"}));
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
  Scenario s;
  // Help wins wherever it stands: "import --help" ends with status 0 although import alone is
  // refused for its lacking FILE, and "--help import" gives help instead of starting an import.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--help"},
                                             {"-h"},
                                             {"import", "--help"},
                                             {"export", "-h"},
                                             {"check", "--help"},
                                             {"--help", "import"}}) {
    const auto run = run_zynmenu(s, arguments);
    EXPECT_EQ(run.status, 0) << run;
    // Only the start of the text is compared, so the help can grow without changing this test; its
    // options and its width have tests of their own.
    EXPECT_TRUE(run.out.starts_with("Usage: zynmenu\n")) << run;
    EXPECT_EQ(run.err, "");
  }
  const auto version = run_zynmenu(s, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "zynmenu (Quorvix) 1.0\n");
}

TEST(CommandLine, TheHelpNamesEveryOption) {
  Scenario s;
  const std::string help = run_zynmenu(s, {"--help"}).out;
  // The names are listed by hand, so a new option is checked here only after it is added. This is
  // a plain search for the text: it shows that the help mentions the name, not that it explains
  // it.
  for (const char* option : {"--drive", "--highest", "--bonus", "--replace", "--dry-run",
                             "--delimiter", "--date-format", "--column", "--ignore", "--version"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

TEST(CommandLine, TheHelpFitsAnEightyColumnTerminal) {
  Scenario s;
  for (const std::string& line : text_lines(run_zynmenu(s, {"--help"}).out)) {
    // The limit is 79, not 80, which leaves the last column free. size() counts bytes, so a
    // character outside ASCII would count as more than one column.
    EXPECT_LE(line.size(), 79u) << line;
  }
}

// One refused command line. The arguments are those after the program's name, and the word IN
// among them stands for the path of a real CSV file, which is known only once the test has made
// its directory.
struct BadArguments {
  std::vector<std::string> arguments;
  std::string message;  // the first line on stderr
};

// GoogleTest finds this function through the namespace of BadArguments and uses it to show the
// parameter of a failed case. Without it a failure would show the raw bytes of the struct.
void PrintTo(const BadArguments& bad, std::ostream* out) {
  for (const std::string& argument : bad.arguments) *out << argument << " ";
}

class CommandLineBadArguments : public ::testing::TestWithParam<BadArguments> {};

// Bad arguments end with status 2, which sets them apart from the status 1 of a refused file, a
// locked suite or a drive that is not set up. Standard output stays empty, so a script that reads
// it gets no stray text.
TEST_P(CommandLineBadArguments, NameTheArgumentGiveTheHintAndExitTwo) {
  Scenario s;
  // Some messages depend on the game, so the drive must be set up first: "--numbers 1,2,3,4,5,50"
  // is refused because the game ends at 49, and "--bonus 7,8" because it draws one bonus number.
  set_up_drive_a(s);
  // The file exists and can be read, so an import case cannot be refused merely because its input
  // is missing.
  s.with_file("in.csv", "date,n1,n2,n3,n4,n5,n6\n2001-01-06,1,2,3,4,5,6\n");
  const std::string before = s.file("a/numbers.zyn");
  std::vector<std::string> arguments = GetParam().arguments;
  for (std::string& argument : arguments) {
    // Only an argument that is exactly IN is replaced. IN2 stays as it is, since the message for a
    // second FILE must quote it literally.
    if (argument == "IN") argument = s.path("in.csv").string();
  }
  const auto run = run_zynmenu(s, arguments);
  EXPECT_EQ(run.status, 2) << run;
  EXPECT_EQ(run.out, "");
  // The whole of stderr is compared, so a third line would fail the case as well. The extra
  // parentheses around the vector are needed: the preprocessor would otherwise take the comma
  // inside its braces for one between macro arguments.
  EXPECT_EQ(
      text_lines(run.err),
      (std::vector<std::string>{GetParam().message, "Try 'zynmenu --help' for more information."}));
  // A refused command must not have touched the database, which matters most for the import cases.
  EXPECT_EQ(s.file("a/numbers.zyn"), before);
}

// No name generator is given, so GoogleTest numbers the cases and a row put in the middle
// renumbers those after it. Some rows sit just past a limit: 28 where the highest number starts at
// 29, 2050 where dates end at 2049. Others give one option in both its forms, such as "--drive A
// --drive=B", which counts as twice. Field names and headers are compared without regard to case,
// so N1 repeats n1 and zahl repeats Zahl. The last two rows expect an escape character to be
// printed as the text \x1b, so that it cannot control the terminal.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineBadArguments,
    ::testing::Values(
        BadArguments{{"--frob"}, "zynmenu: unknown option '--frob'"},
        BadArguments{{"--frob=1"}, "zynmenu: unknown option '--frob'"},
        BadArguments{{"--help=x"}, "zynmenu: option '--help' takes no value"},
        BadArguments{{"--version=1"}, "zynmenu: option '--version' takes no value"},
        BadArguments{{"frob"},
                     "zynmenu: unknown command 'frob' (the commands are import, export, check, "
                     "printouts and print)"},
        BadArguments{{"import"}, "zynmenu: import needs the FILE to read (- for standard input)"},
        BadArguments{{"printouts", "all"}, "zynmenu: printouts takes no arguments; 'all' is one"},
        BadArguments{{"print"},
                     "zynmenu: print needs the FILE of a printout, or --last for the newest"},
        BadArguments{{"print", "A.txt", "--last"},
                     "zynmenu: print takes a FILE or --last, not both"},
        BadArguments{{"print", "A.txt", "B.txt"},
                     "zynmenu: print sends one FILE; 'B.txt' is one too many"},
        BadArguments{{"print", "--last=2"}, "zynmenu: option '--last' takes no value"},
        BadArguments{{"import", "IN", "IN2"},
                     "zynmenu: import reads one FILE; 'IN2' is one too many"},
        BadArguments{{"import", "-x", "IN"}, "zynmenu: unknown option '-x'"},
        BadArguments{{"import", "--drvie", "B", "IN"}, "zynmenu: unknown option '--drvie'"},
        BadArguments{{"import", "--drive", "D", "IN"},
                     "zynmenu: --drive \"D\": the data drive is A, B or C"},
        BadArguments{{"import", "--drive=", "IN"},
                     "zynmenu: --drive \"\": the data drive is A, B or C"},
        BadArguments{{"import", "--highest", "28", "--bonus", "0", "IN"},
                     "zynmenu: --highest \"28\": the highest number of a game lies from 29 to 70"},
        BadArguments{{"import", "--highest=4x9", "IN"},
                     "zynmenu: --highest \"4x9\": the highest number of a game lies from 29 to 70"},
        BadArguments{{"import", "--bonus", "3", "IN"},
                     "zynmenu: --bonus \"3\": a drawing has 0, 1 or 2 bonus numbers"},
        BadArguments{{"import", "--replace=yes", "IN"},
                     "zynmenu: option '--replace' takes no value"},
        BadArguments{{"import", "IN", "--drive"}, "zynmenu: option '--drive' needs a value"},
        BadArguments{{"import", "--drive", "A", "--drive=B", "IN"},
                     "zynmenu: option '--drive' is given twice"},
        BadArguments{{"export", "--replace"}, "zynmenu: unknown option '--replace'"},
        BadArguments{{"export", "a.csv", "b.csv"},
                     "zynmenu: export writes one FILE; 'b.csv' is one too many"},
        BadArguments{{"check", "bet.zyn"},
                     "zynmenu: check takes no FILE ('bet.zyn'); name a saved bet with "
                     "--bet FILE"},
        BadArguments{{"check", "--latest", "--history"},
                     "zynmenu: --latest and --history both choose the drawings to check against; "
                     "give one of them"},
        BadArguments{
            {"check", "--date", "2024-05-25", "--numbers", "1,2,3,4,5,6"},
            "zynmenu: --date and --numbers both choose the drawings to check against; give "
            "one of them"},
        BadArguments{{"check", "--bonus", "7"}, "zynmenu: --bonus goes with --numbers"},
        BadArguments{{"check", "--last", "5"}, "zynmenu: --last goes with --history"},
        BadArguments{{"check", "--history", "--last", "0"},
                     "zynmenu: --last \"0\": the latest drawings checked are 1 or more"},
        BadArguments{{"check", "--history", "--last", "x"},
                     "zynmenu: --last \"x\": the latest drawings checked are 1 or more"},
        BadArguments{{"check", "--date", "2024-02-30"},
                     "zynmenu: --date \"2024-02-30\": a date is YYYY-MM-DD, from 1950 to 2049"},
        BadArguments{{"check", "--date", "2050-01-01"},
                     "zynmenu: --date \"2050-01-01\": a date is YYYY-MM-DD, from 1950 to 2049"},
        BadArguments{{"check", "--numbers", "1,2,3,4,5"},
                     "zynmenu: --numbers \"1,2,3,4,5\": six different numbers, joined by commas"},
        BadArguments{{"check", "--numbers", "1,2,3,4,5,5"},
                     "zynmenu: --numbers \"1,2,3,4,5,5\": six different numbers, joined by commas"},
        BadArguments{{"check", "--numbers", "1,2,3,4,5,x"},
                     "zynmenu: --numbers \"1,2,3,4,5,x\": six different numbers, joined by commas"},
        BadArguments{{"check", "--numbers", "1,2,3,4,5,50"},
                     "zynmenu: --numbers: 50 is not a number of the game of drive A (1 to 49)"},
        BadArguments{{"check", "--numbers", "1,2,3,4,5,0"},
                     "zynmenu: --numbers: 0 is not a number of the game of drive A (1 to 49)"},
        BadArguments{{"check", "--numbers", "1,2,3,4,5,6", "--bonus", "7,8"},
                     "zynmenu: --bonus: the game of drive A draws 1 bonus number"},
        BadArguments{{"check", "--numbers", "1,2,3,4,5,6", "--bonus", "6"},
                     "zynmenu: --bonus: 6 is one of the six numbers"},
        BadArguments{
            {"check", "--numbers", "1,2,3,4,5,6", "--bonus", "50"},
            "zynmenu: --bonus: 50 is not a number of the game of drive A (1 to 49, or 0 for "
            "none)"},
        BadArguments{{"check", "--numbers", "1,2,3,4,5,6", "--bonus", "7,8,9"},
                     "zynmenu: --bonus \"7,8,9\": one or two bonus numbers, joined by a comma (0: "
                     "none drawn)"},
        BadArguments{{"check", "--drive", "D"},
                     "zynmenu: --drive \"D\": the data drive is A, B or C"},
        BadArguments{{"check", "--csv=yes"}, "zynmenu: option '--csv' takes no value"},
        BadArguments{{"check", "--bet"}, "zynmenu: option '--bet' needs a value"},
        BadArguments{{"import", "--delimiter", "|", "IN"},
                     "zynmenu: --delimiter \"|\": the cells of a history are separated by a comma "
                     "(,), a semicolon (;) or a tab (tab)"},
        BadArguments{{"import", "--date-format", "DDMMYY", "IN"},
                     "zynmenu: --date-format \"DDMMYY\": the orders are DMY (day first), MDY "
                     "(month first) and YMD (year first)"},
        BadArguments{{"import", "--date-format", "DMY", "--date-format=MDY", "IN"},
                     "zynmenu: option '--date-format' is given twice"},
        BadArguments{{"import", "--column", "n1", "IN"},
                     "zynmenu: --column \"n1\": give FIELD=HEADER, such as --column n1=\"Erste "
                     "Zahl\""},
        BadArguments{{"import", "--column", "n7=Ball 7", "IN"},
                     "zynmenu: --column \"n7=Ball 7\": \"n7\" is no field; the fields are date, "
                     "n1 to n6, numbers, bonus and bonus2"},
        BadArguments{{"import", "--column", "n1=", "IN"},
                     "zynmenu: --column \"n1=\": give the header of the column after the ="},
        BadArguments{{"import", "--column", "n1=A", "--column", "N1=B", "IN"},
                     "zynmenu: --column \"N1=B\": n1 is given a column twice"},
        BadArguments{{"import", "--column", "n1=Zahl", "--column", "n2=zahl", "IN"},
                     "zynmenu: --column \"n2=zahl\": the column \"zahl\" is given for n1 already"},
        BadArguments{{"import", "--ignore", " ", "IN"},
                     "zynmenu: --ignore \" \": give the header of the column to leave out"},
        BadArguments{{"import", "--dry-run=yes", "IN"},
                     "zynmenu: option '--dry-run' takes no value"},
        BadArguments{{"import", "--drive", "\x1b[2J", "IN"},
                     "zynmenu: --drive \"\\x1b[2J\": the data drive is A, B or C"},
        BadArguments{{"--\x1b[2J"}, "zynmenu: unknown option '--\\x1b[2J'"}));

TEST(CommandLineExport, WritesTheDrawingsInFileOrderWithIsoDatesAndTheGamesBonusColumns) {
  Scenario s;
  set_up_drive_a(s);
  const auto run = run_zynmenu(s, {"export"});
  EXPECT_EQ(run.status, 0) << run;
  // The main numbers keep the order in which they were typed, 41 before 5. The second drawing has
  // 0 as its bonus number, which becomes an empty cell after the last comma. The second bonus
  // field gets no column, because this game draws one bonus number and both drawings hold 0 there.
  EXPECT_EQ(run.out,
            "date,n1,n2,n3,n4,n5,n6,bonus\n"
            "1999-12-31,41,5,12,23,34,40,7\n"
            "2000-01-06,1,2,3,4,5,6,\n");
  EXPECT_EQ(run.err, "");
}

TEST(CommandLineExport, ToAFileReplacesItWholeAndSaysSo) {
  Scenario s;
  set_up_drive_a(s);
  Scenario elsewhere(Scenario::Start::Empty);  // a folder outside the suite directory
  elsewhere.with_file("out.csv", "old content that is longer than the export will be, by far\n");
  const std::string out = elsewhere.path("out.csv").string();
  // The drive letter is given in lower case and the message names drive A, so the case of the
  // letter does not matter.
  const auto run = run_zynmenu(s, {"export", "--drive=a", out});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out, out + ": 2 drawings of drive A written\n");
  // With "-" the export goes to standard output, which gives the expected content of the file
  // without writing it out again here.
  EXPECT_EQ(elsewhere.file("out.csv"), run_zynmenu(s, {"export", "-"}).out);
  // No temporary file may stay beside the target once the export has succeeded.
  EXPECT_FALSE(elsewhere.exists("out.csv.tmp"));
}

TEST(CommandLineExport, KeepsABonusNumberRecordedBeforeTheGameDroppedIt) {
  Scenario s;
  // The record says N and 0, a game without bonus numbers, while the drawing below still holds 9
  // in its first bonus field. The export puts that 9 under kept_bonus instead of bonus, so it is
  // neither lost nor taken for a number the game draws today.
  const std::string record = R"("A","N","0",1,49)";
  s.with_file("setupa.zyn", crlf_lines({record}))
      .with_file("a/numbers.zyn", crlf_lines({record, R"("010203",1,2,3,4,5,6,9,0)"}));
  EXPECT_EQ(run_zynmenu(s, {"export"}).out,
            "date,n1,n2,n3,n4,n5,n6,kept_bonus\n2003-01-02,1,2,3,4,5,6,9\n");
}

// What export writes, import into the same game reads back to the same
// database: also the drawings the plain form cannot carry (a bonus number
// the game has dropped since, two drawings of one date, a second bonus
// number equal to the first, as the bank takes it).
struct RoundTrip {
  std::string record;    // the game's setup record, with its drawings
  // Must equal the record above except for the count of drawings. The import raises the 0 to 2 or
  // 3, and only then can the two databases match in their first line too.
  std::string empty;     // the same game's record without drawings
  std::string drawings;  // the database's lines after its header
  std::string header;    // of the export
};

void PrintTo(const RoundTrip& trip, std::ostream* out) { *out << trip.header; }

class CommandLineRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(CommandLineRoundTrip, ExportThenImportGivesTheSameDatabase) {
  const RoundTrip& trip = GetParam();
  Scenario first;
  // The database is the record followed by the drawings, so the count in the record has to agree
  // with the number of lines in the drawings.
  first.with_file("setupa.zyn", crlf_lines({trip.record}))
      .with_file("a/numbers.zyn", crlf_lines({trip.record}) + trip.drawings);
  const auto exported = run_zynmenu(first, {"export"});
  // The exported text is the input of the import below, so the test stops here on a failure
  // instead of reporting errors that only follow from it.
  ASSERT_EQ(exported.status, 0) << exported;
  EXPECT_TRUE(exported.out.starts_with(trip.header + "\n")) << exported;

  Scenario second;  // the same game, no drawings yet
  second.with_file("setupa.zyn", crlf_lines({trip.empty}))
      .with_file("a/numbers.zyn", crlf_lines({trip.empty}));
  // The third argument is what the command reads as standard input, named by "-". The drive
  // already has its game, so --highest and --bonus are not needed.
  const auto imported = run_zynmenu(second, {"import", "-"}, exported.out);
  ASSERT_EQ(imported.status, 0) << imported;
  // The files are compared as whole text, so the order of the drawings, the line ends and the
  // count in the header must all come back unchanged.
  EXPECT_EQ(second.file("a/numbers.zyn"), first.file("a/numbers.zyn"));
  EXPECT_EQ(run_zynmenu(second, {"export"}).out, exported.out);
}

// The first game draws no bonus number but holds a 9, hence kept_bonus. The second draws one, so
// the 13 in the second field goes to kept_bonus2. The third has three drawings of 2003-01-02,
// which call for the column drawing_of_date, and two of them hold 9 as both bonus numbers.
INSTANTIATE_TEST_SUITE_P(
    Databases, CommandLineRoundTrip,
    ::testing::Values(
        RoundTrip{R"("A","N","0",2,49)", R"("A","N","0",0,49)",
                  crlf_lines({R"("010203",1,2,3,4,5,6,9,0)", R"("010903",7,8,9,10,11,12,0,0)"}),
                  "date,n1,n2,n3,n4,n5,n6,kept_bonus"},
        RoundTrip{R"("A","Y","1",2,49)", R"("A","Y","1",0,49)",
                  crlf_lines({R"("010203",1,2,3,4,5,6,9,13)", R"("010903",7,8,9,10,11,12,1,0)"}),
                  "date,n1,n2,n3,n4,n5,n6,bonus,kept_bonus2"},
        RoundTrip{R"("A","Y","2",3,45)", R"("A","Y","2",0,45)",
                  crlf_lines({R"("010203",1,2,3,4,5,6,9,9)", R"("010203",6,5,4,3,2,1,9,9)",
                              R"("010203",41,5,12,23,34,40,7,0)"}),
                  "date,n1,n2,n3,n4,n5,n6,bonus,bonus2,drawing_of_date"}));

// The one exception: a date the suite's old home stored though the month
// lacks the day is exported as it stands, and an import refuses it.
TEST(CommandLineRoundTrip, AnOldDateTheCalendarLacksIsRefusedByTheImport) {
  Scenario first;
  const std::string record = R"("A","N","0",2,49)";
  first.with_file("setupa.zyn", crlf_lines({record}))
      .with_file("a/numbers.zyn", crlf_lines({record, R"("022889",1,2,3,4,5,6,0,0)",
                                              R"("023189",7,8,9,10,11,12,0,0)"}));
  const auto exported = run_zynmenu(first, {"export"});
  ASSERT_EQ(exported.status, 0) << exported;
  Scenario second;
  // The second suite has no game on drive A yet, so the import has to be told its highest number
  // and its count of bonus numbers.
  const auto imported =
      run_zynmenu(second, {"import", "--highest", "49", "--bonus", "0", "-"}, exported.out);
  EXPECT_EQ(imported.status, 1) << imported;
  // An import takes all rows or none: the good row of 1989-02-28 is not stored either, because one
  // row is bad.
  EXPECT_EQ(text_lines(imported.err),
            (std::vector<std::string>{
                "(standard input):3: the date 1989-02-31 is not a calendar date",
                "zynmenu: nothing imported (1 bad row); the database is unchanged"}));
}

// The suite directory's files are the suite's own: an export never writes
// over one (the database above all), by its name or through a link.
TEST(CommandLineExport, NeverWritesIntoTheSuiteDirectory) {
  Scenario s;
  set_up_drive_a(s);
  const std::string before = s.file("a/numbers.zyn");
  const std::string root = s.suite().root().string();
  Scenario elsewhere(Scenario::Start::Empty);  // a folder outside the suite directory
  const std::string link = elsewhere.path("history.csv").string();
  // The link lies outside the suite directory but leads to the database, so comparing the path as
  // written with the root would not be enough to refuse it.
  std::filesystem::create_symlink(s.path("a/numbers.zyn"), link);
  // Four ways into the directory: a plain path, one with ".." in it, the link from outside, and a
  // file that does not exist yet. The message repeats the path as it was given, not the one it
  // leads to.
  for (const std::string& target :
       {s.path("a/numbers.zyn").string(), s.path("a/../setup.zyn").string(), link,
        s.path("a/new.csv").string()}) {
    const auto run = run_zynmenu(s, {"export", target});
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_EQ(run.err, "zynmenu: " + target + " lies in the suite directory " + root +
                           ", which holds the suite's own files; export to a file outside it\n");
  }
  EXPECT_EQ(s.file("a/numbers.zyn"), before);
  EXPECT_FALSE(s.exists("a/new.csv"));
}

TEST(CommandLineExport, WithoutASuiteDirectoryHasNothingToExportAndMakesNone) {
  Scenario s(Scenario::Start::Empty);
  const std::filesystem::path missing = s.path("nowhere");
  const testing::CommandRun run = [&] {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    testing::CommandRun result;
    // run_command is called directly here, so that the suite root can be a path that does not
    // exist. The streams are local to the lambda, and their text is copied into the result before
    // they go.
    result.status = run_command(std::vector<std::string>{"export"}, {in, out, err},
                                {.suite_root = missing, .installed_data = s.path("data")});
    result.out = out.str();
    result.err = err.str();
    return result;
  }();
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.err,
            "zynmenu: nothing to export: there is no suite directory " + missing.string() +
                " (QUORVIX_HOME, or the default, names where the suite keeps its files)\n");
  // An export only reads, so it must not create the directory, whereas a first import does install
  // the suite.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(CommandLineExport, ADriveNotSetUpHasNothingToExport) {
  Scenario s;  // a first start: drive B has no database
  const auto run = run_zynmenu(s, {"export", "--drive", "B"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "zynmenu: drive B is not set up yet: it has no database to export\n");
}

TEST(CommandLineExport, ADamagedDatabaseIsNamedWithItsLineAndTheSuiteDirectory) {
  Scenario s;
  set_up_drive_a(s);
  s.with_file("a/numbers.zyn", crlf_lines({kSixFrom49With1, R"("123199",41,5,12,23,34,99,7,0)"}));
  const auto run = run_zynmenu(s, {"export"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "zynmenu: a/numbers.zyn, line 2: the number 99 is outside 1 to 49 (in the suite "
            "directory " +
                s.suite().root().string() + ")\n");
}

TEST(CommandLineLock, AnExportMeetingAnImportSaysSo) {
  Scenario s;
  set_up_drive_a(s);
  // The lock is held until the test ends, under the name given here, which the message repeats.
  // This process holds it, so getpid() gives the process number to expect.
  const SuiteLock import(s.suite(), "zynmenu import");
  const auto run = run_zynmenu(s, {"export"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "zynmenu: cannot export now: zynmenu import (process " +
                         std::to_string(::getpid()) + ") is working on " +
                         s.suite().root().string() + "; export again when it has ended\n");
}

TEST(CommandLineLock, ImportAndExportAreRefusedWhileTheSuiteRuns) {
  Scenario s;
  set_up_drive_a(s);
  // The file has a bonus column because the game draws one bonus number. It has to be a file the
  // game accepts, since the same import must succeed after the lock is gone.
  s.with_file("in.csv", "date,n1,n2,n3,n4,n5,n6,bonus\n2001-01-06,1,2,3,4,5,6,7\n");
  const std::string before = s.file("a/numbers.zyn");
  const std::string root = s.suite().root().string();
  {
    // The inner block sets how long the lock lives: its destructor releases it at the closing
    // brace. Without a name of its own, the lock is reported as Quorvix running.
    const SuiteLock running_suite(s.suite());
    const auto import = run_zynmenu(s, {"import", s.path("in.csv").string()});
    EXPECT_EQ(import.status, 1) << import;
    EXPECT_EQ(import.err, "zynmenu: cannot import now: Quorvix is running on " + root +
                              "; leave the suite, then import again\n");
    const auto export_run = run_zynmenu(s, {"export"});
    EXPECT_EQ(export_run.status, 1) << export_run;
    EXPECT_EQ(export_run.out, "");
    EXPECT_EQ(export_run.err, "zynmenu: cannot export now: Quorvix is running on " + root +
                                  "; leave the suite, then export again\n");
    // The refused import must have left the database as it was, so this is checked while the lock
    // is still held.
    EXPECT_EQ(s.file("a/numbers.zyn"), before);
  }
  // Once the suite has ended, the same import goes through.
  EXPECT_EQ(run_zynmenu(s, {"import", s.path("in.csv").string()}).status, 0);
}

TEST(CommandLineSuiteDirectory, AFirstImportInstallsTheSuiteAsAFirstStartDoes) {
  Scenario s(Scenario::Start::Empty);
  s.with_file("in.csv", "date,n1,n2,n3,n4,n5,n6\n2001-01-06,1,2,3,4,5,6\n");
  // Nothing is set up in an empty directory, so the options have to define the game before the
  // drawing can be stored.
  const auto run =
      run_zynmenu(s, {"import", "--highest", "49", "--bonus", "0", s.path("in.csv").string()});
  EXPECT_EQ(run.status, 0) << run;
  // These two files do not come from the CSV file, so finding them shows that the import installed
  // the suite before it stored the drawing.
  EXPECT_TRUE(s.exists("sys19.zyn"));
  EXPECT_EQ(s.file("start.zyn"), crlf_lines({"0"}));
  // The count in the header is 1 after the import, 2001-01-06 is stored as "010601", and the bonus
  // fields are 0 because the game draws none.
  EXPECT_EQ(s.file("a/numbers.zyn"),
            crlf_lines({R"("A","N","0",1,49)", R"("010601",1,2,3,4,5,6,0,0)"}));
}

}  // namespace
}  // namespace quorvix

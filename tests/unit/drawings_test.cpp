/*
 * Checks the drawings database of a drive, the text file numbers.zyn with one header line and then
 * one record of nine fields per drawing. The fixture makes a temporary suite directory with drive
 * a, and the tests place exact bytes there, call DrawingDatabase and compare results, error texts
 * and the bytes left behind. Reading, windows of first or latest drawings, and number and date
 * checks form one part. The other part is writing: replacement goes through a temporary file, and
 * tests stop it midway or leave such files behind to see what the next operation makes of them.
 */
#include "common/files/drawings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/files/file_error.h"
#include "common/files/textfile.h"
#include "tests/support/csv_fixture.h"
#include "tests/support/error_text.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::crlf_lines;
using testing::error_text;
using testing::fixture_drawings;
using testing::Scenario;

// The last two fields are the number of drawings and the highest number of the game. kHeader is
// this setup in file form, and the two must be changed together, because rewrite tests pass kSetup
// and expect kHeader in the file.
const GameSetup kSetup{"A", "N", "0", 2, 49};
const std::string kHeader = "\"A\",\"N\",\"0\",2,49";
// The three sample records are deliberately out of numerical order in kSecond, whose numbers start
// 41,3: the order of the numbers in a record has to survive reading and writing.
const std::string kFirst = "\"010589\",5,12,23,34,40,41,7,0";
const std::string kSecond = "\"011289\",41,3,9,17,28,33,0,0";
const std::string kThird = "\"011989\",1,2,3,4,5,6,0,0";

Drawing drawing(std::string date, std::array<int, 6> main, int bonus1 = 0, int bonus2 = 0) {
  return Drawing{std::move(date), main, bonus1, bonus2};
}

// A suite directory with drive A ready; the database on it.
class Database : public ::testing::Test {
 protected:
  // Runs after both members are built, so db_ already exists when the drive folder is made. Tests
  // that depend on other names or links on the disk build their own DrawingDatabase after making
  // them.
  Database() { std::filesystem::create_directories(folder_.path("a")); }
  void put(std::string_view content) { folder_.with_file("a/numbers.zyn", content); }
  void put_temp(std::string_view content) { folder_.with_file("a/tempfile.zyn", content); }
  std::string bytes() const { return folder_.file("a/numbers.zyn"); }
  bool has_database() const { return folder_.exists("a/numbers.zyn"); }
  bool has_temp() const { return folder_.exists("a/tempfile.zyn"); }

  // Must stay declared before db_, which is built from its suite(); members are initialised in the
  // order of declaration.
  Scenario folder_{Scenario::Start::Empty};
  DrawingDatabase db_{folder_.suite(), "a"};
};

TEST(DrawingLines, AreWrittenInTheFileForm) {
  // Text fields are quoted and numbers are bare, and the line carries its own CR LF. The expected
  // bytes are spelled out so that a change of the file form shows here.
  EXPECT_EQ(header_line({"C", "Y", "1", 152, 49}), "\"C\",\"Y\",\"1\",152,49\r\n");
  EXPECT_EQ(drawing_line(drawing("010589", {5, 12, 23, 34, 40, 41}, 7)), kFirst + "\r\n");
  EXPECT_EQ(drawing_line(drawing("123199", {49, 1, 2, 3, 4, 5}, 6, 7)),
            "\"123199\",49,1,2,3,4,5,6,7\r\n");
}

TEST(DrawingPaths, FollowTheDriveLetter) {
  const SuiteDir suite("/s");
  EXPECT_EQ(DrawingDatabase(suite, "B").path(), std::filesystem::path("/s/b/numbers.zyn"));
  EXPECT_EQ(DrawingDatabase(suite, "c").temp_path(),
            std::filesystem::path("/s/c/numbers.zyn.tmp"));
  EXPECT_EQ(DrawingDatabase(suite, "c").old_temp_path(),
            std::filesystem::path("/s/c/tempfile.zyn"));
  // A blank drive letter falls back to drive a. The cases above also show that a capital letter
  // leads to a folder in lower case.
  EXPECT_EQ(DrawingDatabase(suite, " ").path(), std::filesystem::path("/s/a/numbers.zyn"));
}

struct CountCase {
  const char* name;
  std::string content;
  int count;
  std::string last_date;  // "" when there is no last drawing
  // Taken over main and bonus numbers together: in the case BonusNumbersCount the main numbers
  // reach 41, the bonus numbers 47 and then 48, and 48 is expected.
  int largest;            // the largest number held
};

class DatabaseCount : public Database, public ::testing::WithParamInterface<CountCase> {};

TEST_P(DatabaseCount, CountsEveryDrawingAfterTheHeader) {
  put(GetParam().content);
  const DrawingCount result = db_.count();
  EXPECT_EQ(result.count, GetParam().count);
  EXPECT_EQ(result.last.has_value(), !GetParam().last_date.empty());
  // The check above reports a difference but does not stop the test, so an empty last must not be
  // dereferenced here.
  if (result.last) {
    EXPECT_EQ(result.last->date, GetParam().last_date);
  }
  EXPECT_EQ(result.largest, GetParam().largest);
}

// Records are counted by fields, not by lines. In RecordOverTwoLines the line stops after the date
// and 5,12,23, which is four fields; the next line adds 34,40,41,7,0, which makes nine and so one
// drawing. In LineFeedsOnly the last record has no line end at all and still counts. The 999 of
// the stale header has no influence on the result.
INSTANTIATE_TEST_SUITE_P(
    Database, DatabaseCount,
    ::testing::Values(
        CountCase{"HeaderOnly", crlf_lines({kHeader}), 0, "", 0},
        CountCase{"TwoDrawings", crlf_lines({kHeader, kFirst, kSecond}), 2, "011289", 41},
        CountCase{"DuplicateDates", crlf_lines({kHeader, kFirst, kSecond, kFirst}), 3, "010589",
                  41},
        CountCase{"TrailingBlankLines", crlf_lines({kHeader, kFirst, "", "  "}), 1, "010589", 41},
        CountCase{"LineFeedsOnly", kHeader + "\n" + kFirst + "\n" + kSecond, 2, "011289", 41},
        CountCase{"RecordOverTwoLines", crlf_lines({kHeader, "\"010589\",5,12,23", "34,40,41,7,0"}),
                  1, "010589", 41},
        CountCase{"StaleHeaderCountIgnored", crlf_lines({"\"A\",\"N\",\"0\",999,49", kFirst}), 1,
                  "010589", 41},
        CountCase{"BonusNumbersCount",
                  crlf_lines({kHeader, "\"010589\",5,12,23,34,40,41,47,0", kSecond,
                              "\"011989\",1,2,3,4,5,6,0,48"}),
                  3, "011989", 48}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST_F(Database, ReadAllGivesTheHeaderAndTheDrawingsInFileOrder) {
  // The later date comes first, so a reader that sorted would be caught. The header differs from
  // kSetup in all its fields, and its small letters must come back as they stand.
  put(crlf_lines({"\"b\",\"y\",\"2\",7,45", kSecond, kFirst}));
  const DrawingFile file = db_.read_all();
  EXPECT_EQ(file.header, (GameSetup{"b", "y", "2", 7, 45}));
  ASSERT_EQ(file.drawings.size(), 2u);
  EXPECT_EQ(file.drawings[0], drawing("011289", {41, 3, 9, 17, 28, 33}));
  EXPECT_EQ(file.drawings[1], drawing("010589", {5, 12, 23, 34, 40, 41}, 7));
}

struct MalformedCase {
  const char* name;
  std::string content;
  std::string message;
};

class MalformedDatabase : public Database, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedDatabase, IsAFormatErrorForEveryReader) {
  put(GetParam().content);
  // Four ways into the same file have to fail with the same message. latest(1) wants one drawing
  // but still has to read through the others to find it, and rewrite meets the fault while its
  // temporary file may be half written.
  for (const auto& read : std::vector<std::function<void()>>{
           [&] { db_.count(); }, [&] { db_.read_all(); }, [&] { db_.latest(1); },
           [&] { db_.rewrite(kSetup, [](const Drawing&) { return RewriteDecision::keep(); }); }}) {
    EXPECT_EQ(error_text<FormatError>(read), GetParam().message);
  }
  // A failed rewrite must leave the damaged file byte for byte, so that it can still be mended by
  // hand, and no temporary file beside it.
  EXPECT_EQ(bytes(), GetParam().content);
  EXPECT_FALSE(has_temp());
}

// The line named in a message is the one where the record begins. A record that stops early is
// told apart by what follows it: "020289",1,2,3 before another quoted date "ends after 4 of its 9
// fields", while "011289",41,3,9 at the end of the file is "the file ends in the middle of a
// record". In FieldMissing the date and seven numbers make eight fields, and the quoted date on
// the next line cannot be the ninth.
INSTANTIATE_TEST_SUITE_P(
    Database, MalformedDatabase,
    ::testing::Values(
        MalformedCase{"NoHeader", crlf_lines({kFirst, kSecond}),
                      "a/numbers.zyn has no header line"},
        MalformedCase{"Empty", "", "a/numbers.zyn has no header line"},
        MalformedCase{"BlankLinesOnly", "\r\n\r\n", "a/numbers.zyn has no header line"},
        MalformedCase{"HeaderCutShort", "\"A\",\"N\"\r\n",
                      "a/numbers.zyn, line 1: the file ends in the middle of a record"},
        MalformedCase{"BadNumber", crlf_lines({kHeader, kFirst, "\"011289\",41,3,x9,17,28,33,0,0"}),
                      "a/numbers.zyn, line 3: \"x9\" is not a number"},
        MalformedCase{"DrawingCutShort", crlf_lines({kHeader, kFirst, "\"011289\",41,3,9"}),
                      "a/numbers.zyn, line 3: the file ends in the middle of a record"},
        MalformedCase{"FiveDigitDate", crlf_lines({kHeader, "\"10589\",5,12,23,34,40,41,7,0"}),
                      "a/numbers.zyn, line 2: the date \"10589\" is not six digits"},
        MalformedCase{"LetterInDate", crlf_lines({kHeader, "\"01O589\",5,12,23,34,40,41,7,0"}),
                      "a/numbers.zyn, line 2: the date \"01O589\" is not six digits"},
        // One field missing: the next record's date would be the second bonus.
        MalformedCase{"FieldMissing",
                      crlf_lines({kHeader, "\"010589\",5,12,23,34,40,41,7", kSecond}),
                      "a/numbers.zyn, line 2: the drawing ends after 8 of its 9 fields"},
        MalformedCase{"ShortRecordOnLine3",
                      crlf_lines({kHeader, kFirst, "\"020289\",1,2,3", kThird}),
                      "a/numbers.zyn, line 3: the drawing ends after 4 of its 9 fields"},
        // Without quotes the next date reads as a number, too large for a game.
        MalformedCase{"ShortRecordBeforeABareDate",
                      crlf_lines({kHeader, "\"020289\",1,2,3,4,5,6,0", "011989,1,2,3,4,5,6,0,0"}),
                      "a/numbers.zyn, line 2: the drawing ends after 8 of its 9 fields"},
        // One field too many: it would be the next record's date.
        MalformedCase{
            "FieldExtra", crlf_lines({kHeader, kFirst + ",9", kSecond}),
            "a/numbers.zyn, line 2: the line holds more than the nine fields of a drawing"},
        MalformedCase{"HeaderFieldExtra", crlf_lines({kHeader + ",7", kFirst}),
                      "a/numbers.zyn, line 1: the header line holds more than its five fields"},
        MalformedCase{"MonthThirteen", crlf_lines({kHeader, kFirst, "\"139982\",1,2,3,4,5,6,0,0"}),
                      "a/numbers.zyn, line 3: the date \"139982\" is not a date"},
        MalformedCase{"DayThirtyTwo", crlf_lines({kHeader, "\"013289\",1,2,3,4,5,6,0,0"}),
                      "a/numbers.zyn, line 2: the date \"013289\" is not a date"},
        MalformedCase{"MonthZero", crlf_lines({kHeader, "\"003189\",1,2,3,4,5,6,0,0"}),
                      "a/numbers.zyn, line 2: the date \"003189\" is not a date"},
        MalformedCase{"DayZero", crlf_lines({kHeader, "\"010089\",1,2,3,4,5,6,0,0"}),
                      "a/numbers.zyn, line 2: the date \"010089\" is not a date"},
        MalformedCase{"HalfANumber", crlf_lines({kHeader, "\"010589\",5,12,3.5,34,40,41,7,0"}),
                      "a/numbers.zyn, line 2: \"3.5\" is not a whole number"},
        // Without a game's highest number, 70 bounds every game.
        MalformedCase{"MainNumberAboveSeventy",
                      crlf_lines({kHeader, "\"010589\",5,12,71,34,40,41,7,0"}),
                      "a/numbers.zyn, line 2: the number 71 is outside 1 to 70"},
        MalformedCase{"MainNumberZero", crlf_lines({kHeader, "\"010589\",5,12,0,34,40,41,7,0"}),
                      "a/numbers.zyn, line 2: the number 0 is outside 1 to 70"},
        MalformedCase{"NegativeBonus", crlf_lines({kHeader, "\"010589\",5,12,23,34,40,41,-1,0"}),
                      "a/numbers.zyn, line 2: the bonus number -1 is outside 0 to 70"},
        MalformedCase{"SecondBonusAboveSeventy",
                      crlf_lines({kHeader, "\"010589\",5,12,23,34,40,41,7,99"}),
                      "a/numbers.zyn, line 2: the bonus number 99 is outside 0 to 70"},
        MalformedCase{"UnterminatedQuote", crlf_lines({kHeader, "\"010589,5,12,23,34,40,41,7,0"}),
                      "a/numbers.zyn, line 2: a quoted field has no closing quote"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// Older versions of the suite took day 31 in every month and 29 February in
// every year: their databases are read, and rewritten, with such dates as
// they stand.
TEST_F(Database, KeepsTheDatesOlderVersionsStoredThoughTheMonthLacksTheDay) {
  // Dates are month, day, year: 31 February, 31 April, and 29 February of 2001, which is no leap
  // year. The reader accepts them because it holds the day to 1 to 31 whatever the month; the day
  // 32 in the cases above is refused.
  const std::vector<std::string> old_dates = {"\"023189\",1,2,3,4,5,6,0,0",
                                              "\"043190\",7,8,9,10,11,12,0,0",
                                              "\"022901\",13,14,15,16,17,18,0,0"};
  const std::string content = crlf_lines({kHeader, old_dates[0], old_dates[1], old_dates[2]});
  put(content);
  EXPECT_EQ(db_.count().count, 3);
  const std::vector<Drawing> drawings = db_.read_all().drawings;
  ASSERT_EQ(drawings.size(), 3u);
  EXPECT_EQ(drawings[0].date, "023189");
  EXPECT_EQ(drawings[2].date, "022901");
  // The header goes out as kSetup has it, with a count of 2 although three drawings follow. That
  // equals the header put in, which is why the whole file can be compared.
  db_.rewrite(kSetup, [](const Drawing&) { return RewriteDecision::keep(); });
  EXPECT_EQ(bytes(), content);
}

TEST_F(Database, EveryOperationNeedsTheDriveFolder) {
  // The fixture makes folder a and nothing else, so drive B has no folder.
  const DrawingDatabase on_b(folder_.suite(), "B");
  const auto keep = [](const Drawing&) { return RewriteDecision::keep(); };
  const std::vector<std::function<void()>> operations = {
      [&] { on_b.open(); },
      [&] { on_b.count(); },
      [&] { on_b.read_all(); },
      [&] {
        on_b.append(drawing("010589", {1, 2, 3, 4, 5, 6}));
      },
      [&] { on_b.rewrite(kSetup, keep); },
      [&] { on_b.write_all(kSetup, {}); },
      [&] { on_b.create(kSetup); }};
  for (const auto& operation : operations) EXPECT_THROW(operation(), DriveNotReady);
  // The writing operations, create among them, must not make the drive folder themselves: a
  // missing folder means that the drive is not ready.
  EXPECT_FALSE(folder_.exists("b"));
}

TEST_F(Database, AMissingDatabaseIsFileNotFound) {
  const auto keep = [](const Drawing&) { return RewriteDecision::keep(); };
  EXPECT_THROW(db_.count(), FileNotFound);
  EXPECT_THROW(db_.read_all(), FileNotFound);
  // Appending does not start a database. A file begun this way would have no header, and the
  // readers would refuse it.
  EXPECT_THROW(db_.append(drawing("010589", {1, 2, 3, 4, 5, 6})), FileNotFound);
  EXPECT_THROW(db_.rewrite(kSetup, keep), FileNotFound);
  EXPECT_FALSE(has_database());
}

TEST_F(Database, CreateWritesOnlyAHeaderWithNoDrawings) {
  put(crlf_lines({kHeader, kFirst}));
  put_temp("left over");
  // The setup says 17 drawings, but the header is written with 0, since the new file holds none.
  // The drawing that was there before is gone: create replaces and does not ask.
  db_.create({"a", "Y", "2", 17, 45});
  EXPECT_EQ(bytes(), "\"a\",\"Y\",\"2\",0,45\r\n");
  EXPECT_FALSE(has_temp());
  EXPECT_EQ(db_.count().count, 0);
}

TEST_F(Database, AppendAddsOneLineAtTheEnd) {
  db_.create({"A", "N", "0", 0, 49});
  db_.append(drawing("010589", {5, 12, 23, 34, 40, 41}, 7));
  db_.append(drawing("011289", {41, 3, 9, 17, 28, 33}));
  // Appending leaves the header as it is, so it still says 0 after two drawings. A caller who
  // wants a current count takes it from count(), which goes by the records.
  EXPECT_EQ(bytes(), crlf_lines({"\"A\",\"N\",\"0\",0,49", kFirst, kSecond}));
  const DrawingCount result = db_.count();
  EXPECT_EQ(result.count, 2);
  EXPECT_EQ(result.last, drawing("011289", {41, 3, 9, 17, 28, 33}));
}

TEST_F(Database, WriteAllReplacesTheFileWhole) {
  put(crlf_lines({kHeader, kFirst, kSecond, kThird}));
  // The header is written as given, and its count is the caller's matter: here 1 for the one
  // drawing passed.
  db_.write_all({"A", "N", "0", 1, 49}, {drawing("011989", {1, 2, 3, 4, 5, 6})});
  EXPECT_EQ(bytes(), crlf_lines({"\"A\",\"N\",\"0\",1,49", kThird}));
  EXPECT_FALSE(has_temp());
}

// What a rewrite does with each date; dates not named are kept.
using Plan = std::map<std::string, RewriteDecision>;

struct RewriteCase {
  const char* name;
  std::string before;
  GameSetup header;
  Plan plan;
  std::string after;
};

int drawings_in(const std::string& content) {
  DrawingReader reader(content, "fixture");
  // The header has to be taken off first; read_drawing would otherwise start on its fields. The
  // function gives the tests a count that does not come from the database class.
  reader.read_header();
  int count = 0;
  for (; !reader.at_end(); ++count) reader.read_drawing();
  return count;
}

class DatabaseRewrite : public Database, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(DatabaseRewrite, WritesAFreshHeaderAndEachDrawingAsDecided) {
  const RewriteCase& c = GetParam();
  put(c.before);
  std::vector<std::string> seen;
  db_.rewrite(c.header, [&](const Drawing& d) {
    seen.push_back(d.date);
    // The plan is looked up by date, so two drawings of the same date get the same decision. For
    // kFirst, kSecond, kFirst with 010589 to be dropped, kSecond alone is left.
    auto it = c.plan.find(d.date);
    return it == c.plan.end() ? RewriteDecision::keep() : it->second;
  });
  EXPECT_EQ(bytes(), c.after);
  EXPECT_FALSE(has_temp());
  // The pass always runs to the end of the file.
  EXPECT_EQ(static_cast<int>(seen.size()), drawings_in(c.before));
}

// Differs from kSecond in the first main number, 1 for 41, and in the first bonus number, 4 for 0,
// while the date stays the same.
const Drawing kChanged = drawing("011289", {1, 3, 9, 17, 28, 33}, 4);

// The header comes from the argument and not from the old file or from a count: HeaderOnly goes in
// with 5, holds no drawings, and comes out with the 2 of kSetup. Callers that drop drawings
// therefore pass the new count themselves, as DropTheOnlyDrawing does with 0. The last case shows
// that spaces around fields and bare line feeds are accepted on reading and are not carried over
// on writing.
INSTANTIATE_TEST_SUITE_P(
    Database, DatabaseRewrite,
    ::testing::Values(
        RewriteCase{"KeepAll",
                    crlf_lines({kHeader, kFirst, kSecond}),
                    kSetup,
                    {},
                    crlf_lines({kHeader, kFirst, kSecond})},
        RewriteCase{"StaleHeaderFromConfiguration",
                    crlf_lines({"\"B\",\"Y\",\"2\",99,70", kFirst, kSecond}),
                    kSetup,
                    {},
                    crlf_lines({kHeader, kFirst, kSecond})},
        RewriteCase{"ChangeKeepsPosition", crlf_lines({kHeader, kFirst, kSecond, kThird}), kSetup,
                    Plan{{"011289", RewriteDecision::change(kChanged)}},
                    crlf_lines({kHeader, kFirst, "\"011289\",1,3,9,17,28,33,4,0", kThird})},
        RewriteCase{"DropFirst", crlf_lines({kHeader, kFirst, kSecond}), kSetup,
                    Plan{{"010589", RewriteDecision::drop()}}, crlf_lines({kHeader, kSecond})},
        RewriteCase{"DropEveryRecordWithTheDate", crlf_lines({kHeader, kFirst, kSecond, kFirst}),
                    kSetup, Plan{{"010589", RewriteDecision::drop()}},
                    crlf_lines({kHeader, kSecond})},
        RewriteCase{"DropTheOnlyDrawing",
                    crlf_lines({kHeader, kFirst}),
                    {"A", "N", "0", 0, 49},
                    Plan{{"010589", RewriteDecision::drop()}},
                    crlf_lines({"\"A\",\"N\",\"0\",0,49"})},
        RewriteCase{"HeaderOnly",
                    crlf_lines({"\"A\",\"N\",\"0\",5,49"}),
                    kSetup,
                    {},
                    crlf_lines({kHeader})},
        RewriteCase{"ReadsLooseFormWritesStrictForm",
                    " \"A\" , \"N\",\"0\",2,49\n\"010589\", 5,12,23,34,40,41, 7 ,0\n",
                    kSetup,
                    {},
                    crlf_lines({kHeader, kFirst})}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST_F(Database, RewriteRemovesALeftoverTempFirst) {
  put(crlf_lines({kHeader, kFirst}));
  // The leftover is a whole database with other contents. As numbers.zyn exists, it must be
  // neither taken in its place nor added to; a kThird in the result would show either mistake.
  put_temp(crlf_lines({kHeader, kThird, kThird, kThird}));
  db_.rewrite(kSetup, [](const Drawing&) { return RewriteDecision::keep(); });
  EXPECT_EQ(bytes(), crlf_lines({kHeader, kFirst}));
  EXPECT_FALSE(has_temp());
}

// A dialogue that stops in the middle of the pass, as a crash between writing
// the temporary file and the rename would.
template <typename Thrown>
void abandon_on_second(const DrawingDatabase& db, Thrown thrown) {
  int seen = 0;
  db.rewrite(kSetup, [&](const Drawing&) {
    // The first drawing has been dropped by the time of the throw, so a partial result put in
    // place would lack it and the comparison of bytes would fail.
    if (++seen == 2) throw thrown;
    return RewriteDecision::drop();
  });
}

TEST_F(Database, AnAbandonedRewriteLeavesTheDatabaseByteForByte) {
  // The old header says 7 where the rewrite would write 2, so a changed header alone would be
  // noticed too.
  const std::string before = crlf_lines({"\"A\",\"N\",\"0\",7,49", kFirst, kSecond, kThird});
  put(before);
  EXPECT_THROW(abandon_on_second(db_, std::runtime_error("ESC")), std::runtime_error);
  EXPECT_EQ(bytes(), before);
  EXPECT_FALSE(has_temp());
  put_temp("left over");
  // An int is no std::exception. The temporary file must go on this way out as well, so the
  // tidying cannot rest on catching one kind of exception. The leftover put in before is gone
  // afterwards too.
  EXPECT_THROW(abandon_on_second(db_, 42), int);
  EXPECT_EQ(bytes(), before);
  EXPECT_FALSE(has_temp());
}

// Each operation, run on a drive where only tempfile.zyn survived a rewrite.
struct RecoveryCase {
  const char* name;
  // Takes the database as const: operations that look like plain reading still rename or remove
  // files on the disk when a temporary file is found.
  std::function<void(const DrawingDatabase&)> operation;
  std::string after;
};

class DatabaseRecovery : public Database, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(DatabaseRecovery, TakesTheTempFileAsTheDatabase) {
  put_temp(crlf_lines({kHeader, kFirst, kSecond}));
  GetParam().operation(db_);
  EXPECT_FALSE(has_temp());
  EXPECT_EQ(bytes(), GetParam().after);
}

// The reading operations leave the recovered bytes unchanged. Append and Rewrite have to recover
// first and then do their own work: Append ends with kThird behind the two recovered drawings, and
// Rewrite with kSecond alone under the new header.
INSTANTIATE_TEST_SUITE_P(
    Database, DatabaseRecovery,
    ::testing::Values(
        RecoveryCase{"Open", [](const DrawingDatabase& db) { EXPECT_FALSE(db.open().at_end()); },
                     crlf_lines({kHeader, kFirst, kSecond})},
        RecoveryCase{"Count", [](const DrawingDatabase& db) { EXPECT_EQ(db.count().count, 2); },
                     crlf_lines({kHeader, kFirst, kSecond})},
        RecoveryCase{
            "ReadAll",
            [](const DrawingDatabase& db) { EXPECT_EQ(db.read_all().drawings.size(), 2u); },
            crlf_lines({kHeader, kFirst, kSecond})},
        RecoveryCase{"Append",
                     [](const DrawingDatabase& db) {
                       db.append(drawing("011989", {1, 2, 3, 4, 5, 6}));
                     },
                     crlf_lines({kHeader, kFirst, kSecond, kThird})},
        RecoveryCase{"Rewrite",
                     [](const DrawingDatabase& db) {
                       db.rewrite({"A", "N", "0", 1, 49}, [](const Drawing& d) {
                         return d.date == "010589" ? RewriteDecision::drop()
                                                   : RewriteDecision::keep();
                       });
                     },
                     crlf_lines({"\"A\",\"N\",\"0\",1,49", kSecond})}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// A tempfile.zyn without numbers.zyn that is not a whole database is a first
// write cut short (by an earlier version of this suite, which wrote through
// that name): it is removed, and the drive has no database, as before it.
struct CutTempCase {
  const char* name;
  std::string content;
};

class DatabaseCutTemp : public Database, public ::testing::WithParamInterface<CutTempCase> {};

TEST_P(DatabaseCutTemp, IsRemovedAndNeverTakenForTheDatabase) {
  put_temp(GetParam().content);
  // The same answer as for a drive that never had a database, not a format error about the cut
  // file. The two checks after it confirm that nothing was renamed and nothing left.
  EXPECT_THROW(db_.count(), FileNotFound);
  EXPECT_FALSE(has_temp());
  EXPECT_FALSE(has_database());
}

// The test of wholeness has to include the last line end. In InsideTheLastNumber the cut record
// has a date and eight numbers, nine valid fields, and would pass as a drawing with the wrong
// second bonus. In BeforeTheLineFeed the missing line feed is the sole sign of the cut.
INSTANTIATE_TEST_SUITE_P(
    Database, DatabaseCutTemp,
    ::testing::Values(
        CutTempCase{"Empty", ""},
        CutTempCase{"InTheHeader", "\"A\",\"N\",\"0\",2"},
        CutTempCase{"InsideAQuotedDate", crlf_lines({kHeader, kFirst}) + "\"0112"},
        // Its last number cut is still a number of the game: 3 for 36.
        CutTempCase{"InsideTheLastNumber",
                    crlf_lines({kHeader, kFirst}) + "\"011289\",41,3,9,17,28,33,7,3"},
        CutTempCase{"AfterAComma", crlf_lines({kHeader, kFirst}) + "\"011289\",41,3,"},
        CutTempCase{"BeforeTheLineFeed", crlf_lines({kHeader, kFirst}) + kSecond + "\r"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST_F(Database, AWholeTempfileLeftByTheOldHomeIsRecoveredWithItsOldDates) {
  const std::string whole = crlf_lines({kHeader, kFirst, "\"023189\",1,2,3,4,5,6,0,0"});
  // The added byte is the old end-of-file mark. It follows the last line end, so the file counts
  // as whole, and it is still there after recovery because the file is renamed as it stands and
  // not written anew.
  put_temp(whole + "\x1a");
  EXPECT_EQ(db_.count().count, 2);
  EXPECT_EQ(bytes(), whole + "\x1a");
  EXPECT_FALSE(has_temp());
}

// Thrown by the probe to stop a write where a kill would.
struct Killed {};

// The first write of a database (a drive without numbers.zyn) killed after
// each of its steps, every byte among them; then the drive is opened. Until
// the rename the drive has no database, as before the write, and no
// temporary file is left; from the rename on it holds the whole database.
TEST_F(Database, AFirstWriteKilledAtAnyStepLeavesNoDatabaseOrTheWholeOne) {
  const std::string content = crlf_lines({kHeader, kFirst, kSecond, kThird});
  int calls = 0;
  // A first run that is not stopped counts the calls of the probe. The content has 18 + 31 + 30 +
  // 26 = 105 bytes, and four further steps make 109 calls, so the loop below stops the write at
  // calls 0 to 108.
  replace_file(db_.path(), content, db_.temp_path(), [&](ReplaceStep, std::size_t) { ++calls; });
  ASSERT_EQ(calls, static_cast<int>(content.size()) + 4);
  for (int killed_at = 0; killed_at < calls; ++killed_at) {
    // The counting run, and later the rounds stopped after the rename, leave a database behind.
    // Without the removal the next round would not be a first write.
    std::filesystem::remove(db_.path());
    bool renamed = false;
    int call = 0;
    EXPECT_THROW(replace_file(db_.path(), content, db_.temp_path(),
                              [&](ReplaceStep step, std::size_t) {
                                // Noted before the throw, so a write stopped at the Renamed step
                                // itself counts as renamed. Once set it stays set for the steps
                                // that follow.
                                renamed = renamed || step == ReplaceStep::Renamed;
                                if (call++ == killed_at) throw Killed{};
                              }),
                 Killed);
    if (renamed) {
      EXPECT_EQ(db_.count().count, 3) << killed_at;
    } else {
      EXPECT_THROW(db_.count(), FileNotFound) << killed_at;
    }
    // Looked at after count(), because it is the state after the drive has been opened again that
    // matters.
    EXPECT_FALSE(folder_.exists("a/numbers.zyn.tmp")) << killed_at;
  }
}

// The same first write as an earlier version of this suite made it, through
// tempfile.zyn: whatever the kill left, the drive then holds no database or
// one every reader takes, never a file cut inside a record.
TEST_F(Database, AFirstWriteOfAnEarlierVersionKilledAtAnyStepNeverLeavesACutDatabase) {
  const std::string content = crlf_lines({kHeader, kFirst, kSecond, kThird});
  // Runs to the full size inclusive, so the empty file and the whole content are both tried. The
  // lines end at 18, 49, 79 and 105 bytes; at other lengths the checks below leave no outcome but
  // a missing database. At 48 bytes, for instance, kFirst is complete except for its line feed.
  for (std::size_t cut = 0; cut <= content.size(); ++cut) {
    // An earlier cut may have been accepted and renamed to numbers.zyn, which would then win over
    // the new temporary file.
    std::filesystem::remove(db_.path());
    put_temp(content.substr(0, cut));
    try {
      const int count = db_.count().count;
      // What was accepted must be a plain beginning of the content that ends with a line, so whole
      // drawings may be missing at the end but none is altered.
      EXPECT_TRUE(content.starts_with(bytes())) << cut;
      EXPECT_TRUE(bytes().ends_with("\r\n")) << cut;
      EXPECT_LE(count, 3) << cut;
    } catch (const FileNotFound&) {
      EXPECT_FALSE(has_database()) << cut;
    }
    EXPECT_FALSE(has_temp()) << cut;
  }
}

TEST_F(Database, HoldsARealHistoryAcrossTheCentury) {
  const std::vector<Drawing> drawings = fixture_drawings("ca_lotto649.csv");
  // Stops the test at once when the fixture is not the expected one, since last and the header
  // count below depend on its size.
  ASSERT_EQ(drawings.size(), 4210u);
  const GameSetup header{"A", "Y", "1", 4210, 49};
  db_.write_all(header, drawings);
  const DrawingCount result = db_.count();
  EXPECT_EQ(result.count, 4210);
  EXPECT_EQ(result.last, drawings.back());
  EXPECT_EQ(result.last->date, "052524");
  const DrawingFile file = db_.read_all();
  EXPECT_EQ(file.drawings, drawings);
  EXPECT_EQ(file.header, header);
  // The history starts in 1982 and ends with 052524, so the stored dates do not rise as text or as
  // numbers. File order is what tells which drawing is the last.
  EXPECT_TRUE(
      bytes().starts_with("\"A\",\"Y\",\"1\",4210,49\r\n\"061282\",3,11,12,14,41,43,13,0\r\n"));
}

// n drawings, dated the 1st to the n-th of January 1989.
std::vector<Drawing> january(int n) {
  std::vector<Drawing> drawings;
  for (int day = 1; day <= n; ++day) {
    // Pads the day to two digits: day 1 gives "010" + "1" + "89" = 010189, day 10 gives "01" +
    // "10" + "89" = 011089. An n above 31 would produce dates that the reader refuses.
    const std::string date = (day < 10 ? "010" : "01") + std::to_string(day) + "89";
    drawings.push_back(drawing(date, {day, 2 + day, 3 + day, 4 + day, 5 + day, 6 + day}));
  }
  return drawings;
}

std::vector<std::string> dates_of(const std::vector<Drawing>& drawings) {
  std::vector<std::string> dates;
  for (const Drawing& d : drawings) dates.push_back(d.date);
  return dates;
}

std::vector<std::string> dates_of(const std::vector<Drawing>& drawings, std::size_t from,
                                  std::size_t to) {
  // Takes the half-open range from..to, so to - from dates come back. Both must lie within the
  // list, as the iterators are not checked.
  return dates_of(std::vector<Drawing>(drawings.begin() + static_cast<std::ptrdiff_t>(from),
                                       drawings.begin() + static_cast<std::ptrdiff_t>(to)));
}

// first(3) and latest(3) on databases of 0, 1, 3 and 5 drawings.
TEST_F(Database, FirstAndLatestAreWindowsInFileOrder) {
  for (int held : {0, 1, 3, 5}) {
    const std::vector<Drawing> all = january(held);
    db_.write_all(kSetup, all);
    // The number latest(3) can give: with 5 held the window is positions 2 to 4, with 1 held just
    // position 0.
    const std::size_t n = std::min<std::size_t>(3, all.size());
    EXPECT_EQ(dates_of(db_.latest(3)), dates_of(all, all.size() - n, all.size())) << held;
    // The two windows differ on a short file. latest gives what there is, while first treats its
    // argument as the number of records that must be there and throws ShortDatabase.
    if (held >= 3) {
      EXPECT_EQ(dates_of(db_.first(3)), dates_of(all, 0, 3)) << held;
    } else {
      EXPECT_THROW(db_.first(3), ShortDatabase) << held;
    }
    EXPECT_EQ(db_.latest(0), std::vector<Drawing>{}) << held;
    EXPECT_EQ(db_.first(0), std::vector<Drawing>{}) << held;
    EXPECT_EQ(db_.latest(held), all) << held;
    EXPECT_EQ(db_.first(held), all) << held;
  }
}

// The last S of exactly T records: the window of a chart over the recorded
// drawings of its setup.
TEST_F(Database, AWindowTakesTheLatestOfTheFirstRecords) {
  const std::vector<Drawing> all = january(6);
  db_.write_all(kSetup, all);
  // The first 4 of 6 records are January 1 to 4, and the latest 2 of those are the 3rd and the
  // 4th; the 5th and 6th stay out.
  EXPECT_EQ(dates_of(db_.read({.records = 4, .latest = 2})), dates_of(all, 2, 4));
  // A window wider than the records is cut to them, here 4 for a wish of 9, and is no error.
  EXPECT_EQ(dates_of(db_.read({.records = 4, .latest = 9})), dates_of(all, 0, 4));
  EXPECT_EQ(db_.read({.records = std::nullopt, .latest = std::nullopt}), all);
  // Two drawings could be delivered, but 7 records are asked for and 6 exist. The shortage is
  // reported even so, because the window would otherwise lie in the wrong place.
  EXPECT_THROW(db_.read({.records = 7, .latest = 2}), ShortDatabase);
}

// The last S of a file that must hold exactly T records: one record more is
// a stale count, one fewer a short database; an empty line at the end is no record.
TEST_F(Database, AnExactWindowRefusesAFileHoldingMoreOrFewerRecords) {
  const std::vector<Drawing> all = january(6);
  db_.write_all(kSetup, all);
  // The count comes from the argument, not from the header, which says 2 here while the file holds
  // 6.
  EXPECT_EQ(dates_of(db_.latest_of_exactly(6, 2)), dates_of(all, 4, 6));
  EXPECT_EQ(dates_of(db_.latest_of_exactly(6, 100)), dates_of(all, 0, 6));
  EXPECT_THROW(db_.latest_of_exactly(7, 2), ShortDatabase);
  // Caught by hand because the wanted count carried by the exception is checked as well as its
  // text. ADD_FAILURE covers the case in which nothing is thrown.
  try {
    db_.latest_of_exactly(5, 2);
    ADD_FAILURE() << "no error";
  } catch (const LongDatabase& error) {
    EXPECT_EQ(std::string(error.what()),
              "a/numbers.zyn holds more drawings than the 5 recorded in its game setup: the count "
              "is out of date. Return to the main menu, or start the suite anew, to have the "
              "database recounted");
    EXPECT_EQ(error.wanted, 5);
  }
  std::string text = header_line(kSetup);
  for (const Drawing& d : all) text += drawing_line(d);
  // The file is put together by hand, since write_all would not add the empty line. Taken for a
  // record, that line would make seven and lead to LongDatabase.
  put(text + "\r\n");
  EXPECT_EQ(db_.latest_of_exactly(6, 6).size(), 6u);
}

// Exactly T records are read: a damaged line after them is never reached.
TEST_F(Database, FirstReadsNoFurtherThanItsRecords) {
  put(crlf_lines({kHeader, kFirst, kSecond, "\"139982\",x"}));
  EXPECT_EQ(db_.first(2).size(), 2u);
  // To know which drawings are the latest, the reader has to go on to the end of the file, and
  // there it meets the damaged line.
  EXPECT_THROW(db_.latest(2), FormatError);
}

TEST_F(Database, AShortDatabaseSaysHowManyItHolds) {
  db_.write_all(kSetup, january(2));
  try {
    db_.first(10);
    ADD_FAILURE() << "no error";
  } catch (const ShortDatabase& error) {
    EXPECT_EQ(std::string(error.what()),
              "a/numbers.zyn holds 2 drawings, fewer than the 10 recorded in its game setup");
    // Both counts travel in the exception, so a caller can use them without taking the text apart.
    EXPECT_EQ(error.held, 2);
    EXPECT_EQ(error.wanted, 10);
  }
}

// With the game's highest number, main numbers lie in 1..N and bonus numbers
// in 0..N; a game not set up is checked against 70.
TEST_F(Database, NumbersAreCheckedAgainstTheGamesHighestNumber) {
  put(crlf_lines({kHeader, "\"010589\",5,12,23,34,36,38,37,0"}));
  const auto highest = [&](int n) { return DrawingDatabase(folder_.suite(), "a", n); };
  // The largest main number is 38, so a highest number of 38 just admits the record and 37 refuses
  // it. The next record turns this round, with 37 as a main number and 38 as a bonus number, to
  // show that the bonus has its own check and message.
  EXPECT_EQ(highest(38).count().count, 1);
  EXPECT_EQ(error_text<FormatError>([&] { highest(37).count(); }),
            "a/numbers.zyn, line 2: the number 38 is outside 1 to 37");
  put(crlf_lines({kHeader, "\"010589\",5,12,23,34,36,37,38,0"}));
  EXPECT_EQ(error_text<FormatError>([&] { highest(37).count(); }),
            "a/numbers.zyn, line 2: the bonus number 38 is outside 0 to 37");
  // Built from a setup, the database takes the highest number from it: 40 admits the 38 in the
  // record.
  EXPECT_EQ(DrawingDatabase(folder_.suite(), GameSetup{"a", "Y", "1", 1, 40}).latest(1).size(), 1u);
  put(crlf_lines({kHeader, "\"010589\",5,12,23,34,40,41,7,49"}));
  EXPECT_EQ(error_text<FormatError>([&] { highest(45).count(); }),
            "a/numbers.zyn, line 2: the bonus number 49 is outside 0 to 45");
  EXPECT_EQ(highest(0).count().count, 1);
  // The record holds 34, 40, 41 and 49 and is still read, as with 0 on the line above. A highest
  // number of 28 is thus not applied as a bound in the way 45 is.
  EXPECT_EQ(highest(28).count().count, 1);
}

TEST_F(Database, CalendarDatesThroughTheCenturyWindowAreRead) {
  // 29 February 2000 and 1996; 31 December; a whole number written "7.0".
  put(crlf_lines({kHeader, "\"022900\",1,2,3,4,5,6,0,0", "\"022996\",1,2,3,4,5,6,7.0,0",
                  "\"123149\",1,2,3,4,5,6,0,0"}));
  const DrawingFile file = db_.read_all();
  EXPECT_EQ(dates_of(file.drawings), (std::vector<std::string>{"022900", "022996", "123149"}));
  // A decimal point is accepted when nothing but zero follows, so 7.0 is stored as 7; the 3.5
  // among the malformed cases is refused.
  EXPECT_EQ(file.drawings[1].bonus1, 7);
}

// Files copied from the old home end with Ctrl-Z, sometimes with bytes after it.
TEST_F(Database, AnEndOfFileMarkEndsTheDatabase) {
  // The second ending has text after the mark. Read as a record it would be a format error, so
  // reading has to stop at the first mark. In the third an empty line comes before the mark and
  // adds no drawing.
  for (const std::string& tail :
       {std::string("\x1a"), std::string("\x1a\x1a garbage\r\n"), std::string("\r\n\x1a")}) {
    put(crlf_lines({kHeader, kFirst, kSecond}) + tail);
    EXPECT_EQ(db_.count().count, 2);
    EXPECT_EQ(db_.latest(5).size(), 2u);
  }
  // Here the mark follows the last field directly, without a line end. It must end the number 0
  // and not become part of it.
  put(kHeader + "\r\n" + kFirst + "\x1a");
  EXPECT_EQ(db_.count().last, drawing("010589", {5, 12, 23, 34, 40, 41}, 7));
}

// A database copied from an old diskette as NUMBERS.ZYN is found, and keeps
// its name when rewritten.
// Main number 1 of 0 marks a drawing an older version blanked out: the sort's
// reader passes over it, whatever its date; any other 0 is damage.
TEST(DrawingReaderBlanked, PassesOverOnlyADrawingWhoseFirstNumberIsZero) {
  DrawingReader reader(crlf_lines({kHeader, "\"000000\",0,0,0,0,0,0,0,0", kFirst,
                                   "\"013289\",0,12,23,34,40,99,7,0", kSecond,
                                   "\"011989\",5,0,23,34,40,41,7,0"}),
                       "a/numbers.zyn", 49);
  reader.read_header();
  // An empty optional means that a record was passed over, not that the file has ended; a caller
  // has to ask at_end() for that. The record is still consumed, so the next call gives kFirst.
  EXPECT_EQ(reader.read_drawing_unless_blanked(), std::nullopt);
  EXPECT_EQ(reader.read_drawing_unless_blanked(), drawing("010589", {5, 12, 23, 34, 40, 41}, 7));
  // This record has the day 32 and the number 99, both outside the limits. Its first main number 0
  // decides before those checks count.
  EXPECT_EQ(reader.read_drawing_unless_blanked(), std::nullopt);
  EXPECT_EQ(reader.read_drawing_unless_blanked(), drawing("011289", {41, 3, 9, 17, 28, 33}));
  // Here the 0 stands in second place, so the record is not blanked and the usual range check
  // applies, with the 49 given to the reader as upper limit.
  EXPECT_EQ(error_text<FormatError>([&] { reader.read_drawing_unless_blanked(); }),
            "a/numbers.zyn, line 6: the number 0 is outside 1 to 49");
}

TEST(DrawingReaderBlanked, ChecksEveryOtherDrawingAsReadDrawingDoes) {
  for (const std::string& record :
       {std::string("\"133189\",5,12,23,34,40,41,7,0"), std::string("\"0105\",x,12,23,34,40,41,7,0"),
        std::string("\"010589\",50,12,23,34,40,41,7,0")}) {
    const std::string content = crlf_lines({kHeader, record});
    DrawingReader checked(content, "a/numbers.zyn", 49);
    checked.read_header();
    // The expected text is taken from read_drawing itself, so the two methods cannot drift apart
    // unnoticed. The second record has two faults, a short date and an x, and both methods must
    // report the same one first. A second reader is used because the first has already moved into
    // the record.
    const std::string expected = error_text<FormatError>([&] { checked.read_drawing(); });
    DrawingReader tolerant(content, "a/numbers.zyn", 49);
    tolerant.read_header();
    EXPECT_EQ(error_text<FormatError>([&] { tolerant.read_drawing_unless_blanked(); }), expected)
        << record;
  }
}

TEST_F(Database, ADatabaseNamedInCapitalsIsUsedUnderItsName) {
  // The damaged last line is there to bring out an error text, which has to show the name as it is
  // on the disk.
  folder_.with_file("a/NUMBERS.ZYN", crlf_lines({kHeader, kFirst, "\"011289\",x"}));
  const DrawingDatabase db(folder_.suite(), "a");
  EXPECT_EQ(error_text<FormatError>([&] { db.count(); }),
            "a/NUMBERS.ZYN, line 3: \"x\" is not a number");
  // Writing must go to the name already in use. A new numbers.zyn beside NUMBERS.ZYN would leave
  // the drive with two databases.
  db.write_all(kSetup, {drawing("011989", {1, 2, 3, 4, 5, 6})});
  EXPECT_EQ(folder_.file("a/NUMBERS.ZYN"), crlf_lines({kHeader, kThird}));
  EXPECT_FALSE(has_database());
  EXPECT_EQ(db.count().count, 1);
  // A drive folder in capitals is the drive.
  std::filesystem::rename(folder_.path("a"), folder_.path("A"));
  EXPECT_EQ(DrawingDatabase(folder_.suite(), "a").count().count, 1);
}

TEST_F(Database, ALinkedDatabaseIsRewrittenWhereItLies) {
  folder_.with_file("kept/numbers.zyn", crlf_lines({kHeader, kFirst, kSecond}));
  std::filesystem::create_symlink(folder_.path("kept/numbers.zyn"), folder_.path("a/numbers.zyn"));
  // Built after the link is in place, unlike db_, which was made before the drive folder existed.
  const DrawingDatabase db(folder_.suite(), "a");
  db.rewrite(kSetup, [](const Drawing& d) {
    return d.date == "010589" ? RewriteDecision::drop() : RewriteDecision::keep();
  });
  db.append(drawing("011989", {1, 2, 3, 4, 5, 6}));
  // A rename onto the link would put a regular file in its place and leave the linked file with
  // the old drawings. The write therefore has to go to the target, and the two checks at the end
  // look for leftovers in both folders.
  EXPECT_TRUE(std::filesystem::is_symlink(folder_.path("a/numbers.zyn")));
  EXPECT_EQ(folder_.file("kept/numbers.zyn"), crlf_lines({kHeader, kSecond, kThird}));
  EXPECT_FALSE(has_temp());
  EXPECT_FALSE(folder_.exists("kept/tempfile.zyn"));
}

TEST_F(Database, AFifoNamedLikeTheDatabaseIsRefusedAtOnce) {
  // Opening a FIFO for reading waits until something opens it for writing. The kind of file must
  // be found out before that, or this test would hang instead of failing.
  ASSERT_EQ(::mkfifo(folder_.path("a/numbers.zyn").c_str(), 0644), 0);
  const std::string refused =
      folder_.path("a/numbers.zyn").string() + " is not a regular file (it is a FIFO)";
  EXPECT_EQ(error_text([&] { db_.count(); }), refused);
  EXPECT_EQ(error_text([&] { db_.append(drawing("011989", {1, 2, 3, 4, 5, 6})); }), refused);
  // Replacing by rename would not need to open the FIFO and could succeed, so the refusal has to
  // be made for writing as well.
  EXPECT_EQ(error_text([&] { db_.write_all(kSetup, {}); }), refused);
}

struct HistoryCase {
  const char* file;
  GameSetup setup;
  std::size_t drawings;
  // Written out by hand in the table, so a mistake made alike in the fixture reader and in the
  // round trip would still be noticed.
  Drawing last;
};

// Real histories with one, two and no bonus numbers pass every check of the
// reader, and come back as written.
TEST_F(Database, RealHistoriesReadBackWhole) {
  const std::vector<HistoryCase> cases = {{"ca_lotto649.csv",
                                           {"A", "Y", "1", 4210, 49},
                                           4210,
                                           drawing("052524", {14, 21, 31, 37, 39, 42}, 19)},
                                          {"au_saturday_lotto_excerpt.csv",
                                           {"a", "Y", "2", 200, 45},
                                           200,
                                           drawing("120101", {5, 7, 18, 21, 22, 29}, 40, 23)},
                                          {"de_lotto6aus49_excerpt.csv",
                                           {"A", "N", "0", 200, 49},
                                           200,
                                           drawing("053001", {16, 26, 27, 35, 47, 48})}};
  for (const HistoryCase& c : cases) {
    const std::vector<Drawing> drawings = fixture_drawings(c.file);
    ASSERT_EQ(drawings.size(), c.drawings) << c.file;
    // The setups name the drive as A or a, so the three histories share one file and each
    // write_all replaces the one before.
    const DrawingDatabase db(folder_.suite(), c.setup);
    db.write_all(c.setup, drawings);
    EXPECT_EQ(db.first(c.setup.drawings), drawings) << c.file;
    const std::vector<Drawing> latest = db.latest(20);
    // Needs at least 20 drawings for the iterator to stay inside the list; the size asserted
    // above, 200 or more, ensures it.
    EXPECT_EQ(latest, std::vector<Drawing>(drawings.end() - 20, drawings.end())) << c.file;
    EXPECT_EQ(latest.back(), c.last) << c.file;
  }
}

}  // namespace
}  // namespace quorvix

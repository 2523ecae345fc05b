#include "common/files/drawings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/files/file_error.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::crlf_lines;
using testing::Scenario;

const GameSetup kSetup{"A", "N", "0", 2, 49};
const std::string kHeader = "\"A\",\"N\",\"0\",2,49";
const std::string kFirst = "\"010589\",5,12,23,34,40,41,7,0";
const std::string kSecond = "\"011289\",41,3,9,17,28,33,0,0";
const std::string kThird = "\"011989\",1,2,3,4,5,6,0,0";

Drawing drawing(std::string date, std::array<int, 6> main, int bonus1 = 0, int bonus2 = 0) {
  return Drawing{std::move(date), main, bonus1, bonus2};
}

// A suite directory with drive A ready; the database on it.
class Database : public ::testing::Test {
 protected:
  Database() { std::filesystem::create_directories(folder_.path("a")); }
  void put(std::string_view content) { folder_.with_file("a/numbers.zyn", content); }
  void put_temp(std::string_view content) { folder_.with_file("a/tempfile.zyn", content); }
  std::string bytes() const { return folder_.file("a/numbers.zyn"); }
  bool has_database() const { return folder_.exists("a/numbers.zyn"); }
  bool has_temp() const { return folder_.exists("a/tempfile.zyn"); }

  Scenario folder_{Scenario::Start::Empty};
  DrawingDatabase db_{folder_.suite(), "a"};
};

TEST(DrawingLines, AreWrittenInTheFileForm) {
  EXPECT_EQ(header_line({"C", "Y", "1", 152, 49}), "\"C\",\"Y\",\"1\",152,49\r\n");
  EXPECT_EQ(drawing_line(drawing("010589", {5, 12, 23, 34, 40, 41}, 7)), kFirst + "\r\n");
  EXPECT_EQ(drawing_line(drawing("123199", {49, 1, 2, 3, 4, 5}, 6, 7)),
            "\"123199\",49,1,2,3,4,5,6,7\r\n");
}

TEST(DrawingPaths, FollowTheDriveLetter) {
  const SuiteDir suite("/s");
  EXPECT_EQ(DrawingDatabase(suite, "B").path(), std::filesystem::path("/s/b/numbers.zyn"));
  EXPECT_EQ(DrawingDatabase(suite, "c").temp_path(), std::filesystem::path("/s/c/tempfile.zyn"));
  EXPECT_EQ(DrawingDatabase(suite, " ").path(), std::filesystem::path("/s/a/numbers.zyn"));
}

struct CountCase {
  const char* name;
  std::string content;
  int count;
  std::string last_date;  // "" when there is no last drawing
};

class DatabaseCount : public Database, public ::testing::WithParamInterface<CountCase> {};

TEST_P(DatabaseCount, CountsEveryDrawingAfterTheHeader) {
  put(GetParam().content);
  const DrawingCount result = db_.count();
  EXPECT_EQ(result.count, GetParam().count);
  EXPECT_EQ(result.last.has_value(), !GetParam().last_date.empty());
  if (result.last) {
    EXPECT_EQ(result.last->date, GetParam().last_date);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Database, DatabaseCount,
    ::testing::Values(
        CountCase{"HeaderOnly", crlf_lines({kHeader}), 0, ""},
        CountCase{"TwoDrawings", crlf_lines({kHeader, kFirst, kSecond}), 2, "011289"},
        CountCase{"DuplicateDates", crlf_lines({kHeader, kFirst, kSecond, kFirst}), 3, "010589"},
        CountCase{"TrailingBlankLines", crlf_lines({kHeader, kFirst, "", "  "}), 1, "010589"},
        CountCase{"LineFeedsOnly", kHeader + "\n" + kFirst + "\n" + kSecond, 2, "011289"},
        CountCase{"RecordOverTwoLines", crlf_lines({kHeader, "\"010589\",5,12,23", "34,40,41,7,0"}),
                  1, "010589"},
        CountCase{"StaleHeaderCountIgnored", crlf_lines({"\"A\",\"N\",\"0\",999,49", kFirst}), 1,
                  "010589"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Database, ReadAllGivesTheHeaderAndTheDrawingsInFileOrder) {
  put(crlf_lines({"\"b\",\"y\",\"2\",7,45", kSecond, kFirst}));
  GameSetup header;
  const std::vector<Drawing> drawings = db_.read_all(&header);
  EXPECT_EQ(header, (GameSetup{"b", "y", "2", 7, 45}));
  ASSERT_EQ(drawings.size(), 2u);
  EXPECT_EQ(drawings[0], drawing("011289", {41, 3, 9, 17, 28, 33}));
  EXPECT_EQ(drawings[1], drawing("010589", {5, 12, 23, 34, 40, 41}, 7));
}

struct MalformedCase {
  const char* name;
  std::string content;
  std::string message;
};

class MalformedDatabase : public Database, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedDatabase, IsAFormatErrorForEveryReader) {
  put(GetParam().content);
  for (const auto& read : std::vector<std::function<void()>>{
           [&] { db_.count(); }, [&] { db_.read_all(); },
           [&] { db_.rewrite(kSetup, [](const Drawing&) { return RewriteDecision::keep(); }); }}) {
    try {
      read();
      ADD_FAILURE() << "no error";
    } catch (const FormatError& error) {
      EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
  }
  EXPECT_EQ(bytes(), GetParam().content);
  EXPECT_FALSE(has_temp());
}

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
        // One field missing: the next record's date is read as the second bonus.
        MalformedCase{"FieldMissing",
                      crlf_lines({kHeader, "\"010589\",5,12,23,34,40,41,7", kSecond}),
                      "a/numbers.zyn, line 3: \"\"011289\"\" is not a number"},
        // One field too many: it is read as the next record's date.
        MalformedCase{"FieldExtra", crlf_lines({kHeader, kFirst + ",9", kSecond}),
                      "a/numbers.zyn, line 2: the date \"9\" is not six digits"},
        MalformedCase{"UnterminatedQuote", crlf_lines({kHeader, "\"010589,5,12,23,34,40,41,7,0"}),
                      "a/numbers.zyn, line 2: a quoted field has no closing quote"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Database, EveryOperationNeedsTheDriveFolder) {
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
  EXPECT_FALSE(folder_.exists("b"));
}

TEST_F(Database, AMissingDatabaseIsFileNotFound) {
  const auto keep = [](const Drawing&) { return RewriteDecision::keep(); };
  EXPECT_THROW(db_.count(), FileNotFound);
  EXPECT_THROW(db_.read_all(), FileNotFound);
  EXPECT_THROW(db_.append(drawing("010589", {1, 2, 3, 4, 5, 6})), FileNotFound);
  EXPECT_THROW(db_.rewrite(kSetup, keep), FileNotFound);
  EXPECT_FALSE(has_database());
}

TEST_F(Database, CreateWritesOnlyAHeaderWithNoDrawings) {
  put(crlf_lines({kHeader, kFirst}));
  put_temp("left over");
  db_.create({"a", "Y", "2", 17, 45});
  EXPECT_EQ(bytes(), "\"a\",\"Y\",\"2\",0,45\r\n");
  EXPECT_FALSE(has_temp());
  EXPECT_EQ(db_.count().count, 0);
}

TEST_F(Database, AppendAddsOneLineAtTheEnd) {
  db_.create({"A", "N", "0", 0, 49});
  db_.append(drawing("010589", {5, 12, 23, 34, 40, 41}, 7));
  db_.append(drawing("011289", {41, 3, 9, 17, 28, 33}));
  EXPECT_EQ(bytes(), crlf_lines({"\"A\",\"N\",\"0\",0,49", kFirst, kSecond}));
  const DrawingCount result = db_.count();
  EXPECT_EQ(result.count, 2);
  EXPECT_EQ(result.last, drawing("011289", {41, 3, 9, 17, 28, 33}));
}

TEST_F(Database, WriteAllReplacesTheFileWhole) {
  put(crlf_lines({kHeader, kFirst, kSecond, kThird}));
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
    auto it = c.plan.find(d.date);
    return it == c.plan.end() ? RewriteDecision::keep() : it->second;
  });
  EXPECT_EQ(bytes(), c.after);
  EXPECT_FALSE(has_temp());
  // The pass always runs to the end of the file.
  EXPECT_EQ(static_cast<int>(seen.size()), drawings_in(c.before));
}

const Drawing kChanged = drawing("011289", {1, 3, 9, 17, 28, 33}, 4);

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
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Database, RewriteRemovesALeftoverTempFirst) {
  put(crlf_lines({kHeader, kFirst}));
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
    if (++seen == 2) throw thrown;
    return RewriteDecision::drop();
  });
}

TEST_F(Database, AnAbandonedRewriteLeavesTheDatabaseByteForByte) {
  const std::string before = crlf_lines({"\"A\",\"N\",\"0\",7,49", kFirst, kSecond, kThird});
  put(before);
  EXPECT_THROW(abandon_on_second(db_, std::runtime_error("ESC")), std::runtime_error);
  EXPECT_EQ(bytes(), before);
  EXPECT_FALSE(has_temp());
  put_temp("left over");
  EXPECT_THROW(abandon_on_second(db_, 42), int);
  EXPECT_EQ(bytes(), before);
  EXPECT_FALSE(has_temp());
}

// Each operation, run on a drive where only tempfile.zyn survived a rewrite.
struct RecoveryCase {
  const char* name;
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

INSTANTIATE_TEST_SUITE_P(
    Database, DatabaseRecovery,
    ::testing::Values(
        RecoveryCase{"Open", [](const DrawingDatabase& db) { EXPECT_FALSE(db.open().at_end()); },
                     crlf_lines({kHeader, kFirst, kSecond})},
        RecoveryCase{"Count", [](const DrawingDatabase& db) { EXPECT_EQ(db.count().count, 2); },
                     crlf_lines({kHeader, kFirst, kSecond})},
        RecoveryCase{"ReadAll",
                     [](const DrawingDatabase& db) { EXPECT_EQ(db.read_all().size(), 2u); },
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
    [](const auto& info) { return std::string(info.param.name); });

// "1982-06-12" -> "061282".
std::string mmddyy(const std::string& iso) {
  return iso.substr(5, 2) + iso.substr(8, 2) + iso.substr(2, 2);
}

// The Canadian history as drawings: date,n1..n6,bonus.
std::vector<Drawing> canada_drawings() {
  std::ifstream csv(std::string(QUORVIX_SHARED_DATA_DIR) + "/ca_lotto649.csv");
  std::vector<Drawing> drawings;
  std::string row;
  std::getline(csv, row);  // column names
  while (std::getline(csv, row)) {
    std::istringstream fields(row);
    std::string field;
    std::getline(fields, field, ',');
    Drawing d;
    d.date = mmddyy(field);
    for (int& number : d.main) {
      std::getline(fields, field, ',');
      number = std::stoi(field);
    }
    std::getline(fields, field, ',');
    d.bonus1 = std::stoi(field);
    drawings.push_back(d);
  }
  return drawings;
}

TEST_F(Database, HoldsARealHistoryAcrossTheCentury) {
  const std::vector<Drawing> drawings = canada_drawings();
  ASSERT_EQ(drawings.size(), 4210u);
  const GameSetup header{"A", "Y", "1", 4210, 49};
  db_.write_all(header, drawings);
  const DrawingCount result = db_.count();
  EXPECT_EQ(result.count, 4210);
  EXPECT_EQ(result.last, drawings.back());
  EXPECT_EQ(result.last->date, "052524");
  GameSetup read_header;
  EXPECT_EQ(db_.read_all(&read_header), drawings);
  EXPECT_EQ(read_header, header);
  EXPECT_TRUE(
      bytes().starts_with("\"A\",\"Y\",\"1\",4210,49\r\n\"061282\",3,11,12,14,41,43,13,0\r\n"));
}

}  // namespace
}  // namespace quorvix

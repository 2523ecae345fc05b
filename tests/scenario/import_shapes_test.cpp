// The files lotteries and their fans publish, one small fixture of each
// shape (tests/fixtures/shapes/, written from the drawings of the real
// fixture histories): each imports to exactly the database that the same
// drawings give in the plain form, and the summary says how it was read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/command_run.h"
#include "tests/support/csv_fixture.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::CommandRun;
using testing::fixture_drawings;
using testing::fixture_path;
using testing::run_zynmenu;
using testing::Scenario;
using testing::text_lines;

struct Shape {
  std::string file;     // in tests/fixtures/shapes/
  std::string history;  // the real fixture history its drawings come from
  int first_drawings;   // of that history, in its order
  int highest;
  int bonus;
  std::string read;  // what the summary says after "N drawings read"
  std::string how;   // what it says after the drive's count
  std::vector<std::string> options = {};
  bool days_to_12 = false;  // only the drawings of days 1 to 12 among the first ones
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.file; }

// The drawings in the plain form: date,n1..n6 and the bonus columns of the game.
std::string plain_history(const std::vector<Drawing>& drawings, int bonus) {
  std::string text = "date,n1,n2,n3,n4,n5,n6";
  if (bonus >= 1) text += ",bonus";
  if (bonus >= 2) text += ",bonus2";
  text += "\n";
  for (const Drawing& drawing : drawings) {
    const std::string& d = drawing.date;  // MMDDYY, years 1950 to 1999 and 2000 on
    const int year = std::stoi(d.substr(4, 2));
    text += std::to_string(year < 50 ? 2000 + year : 1900 + year) + "-" + d.substr(0, 2) + "-" +
            d.substr(2, 2);
    for (int number : drawing.main) text += "," + std::to_string(number);
    if (bonus >= 1) text += "," + std::to_string(drawing.bonus1);
    if (bonus >= 2) text += "," + std::to_string(drawing.bonus2);
    text += "\n";
  }
  return text;
}

std::vector<Drawing> drawings_of(const Shape& shape) {
  std::vector<Drawing> drawings = fixture_drawings(shape.history);
  drawings.resize(static_cast<std::size_t>(shape.first_drawings));
  if (shape.days_to_12) {
    std::erase_if(drawings, [](const Drawing& d) { return std::stoi(d.date.substr(2, 2)) > 12; });
  }
  return drawings;
}

std::vector<std::string> game_options(const Shape& shape) {
  return {"import", "--highest", std::to_string(shape.highest), "--bonus",
          std::to_string(shape.bonus)};
}

class ImportShape : public ::testing::TestWithParam<Shape> {};

TEST_P(ImportShape, GivesTheDatabaseOfThePlainForm) {
  const Shape& shape = GetParam();
  const std::vector<Drawing> drawings = drawings_of(shape);
  Scenario plain;
  plain.with_file("plain.csv", plain_history(drawings, shape.bonus));
  std::vector<std::string> arguments = game_options(shape);
  arguments.push_back(plain.path("plain.csv").string());
  ASSERT_EQ(run_zynmenu(plain, arguments).status, 0);

  Scenario s;
  arguments = game_options(shape);
  arguments.insert(arguments.end(), shape.options.begin(), shape.options.end());
  const std::string file = fixture_path("shapes/" + shape.file).string();
  arguments.push_back(file);
  const CommandRun run = run_zynmenu(s, arguments);
  ASSERT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.err, "");
  const std::string count = std::to_string(drawings.size());
  EXPECT_EQ(run.out,
            file + ": " + count + " drawings read" + shape.read + ", " + count +
                " added, 0 skipped as already present, 0 replaced; drive A, set up for 6 from " +
                std::to_string(shape.highest) + " with " +
                (shape.bonus == 1   ? "1 bonus number"
                 : shape.bonus == 2 ? "2 bonus numbers"
                                    : "no bonus number") +
                ", now holds " + count + " drawings; " + shape.how + "\n");
  EXPECT_EQ(s.file("a/numbers.zyn"), plain.file("a/numbers.zyn"));
}

const std::string kCanada = "ca_lotto649.csv";
const std::string kAustralia = "au_saturday_lotto_excerpt.csv";
const std::string kGermany = "de_lotto6aus49_excerpt.csv";

INSTANTIATE_TEST_SUITE_P(
    Shapes, ImportShape,
    ::testing::Values(
        // The lottery's own download: other columns, a row per sequence number, CR LF.
        Shape{"ca_lottery_download.csv", kCanada, 20, 49, 1, " (from 40 rows)",
              "dates read as YYYY-MM-DD; ignored columns: PRODUCT, DRAW NUMBER, SEQUENCE NUMBER"},
        // Month first, proven by 06/19/1982; the six numbers in one cell.
        Shape{"ca_winning_numbers_mdy.csv", kCanada, 20, 49, 1, "",
              "dates read as MM/DD/YYYY (month first, as line 3 shows: 06/19/1982)"},
        Shape{"ca_month_names.csv", kCanada, 20, 49, 1, "", "dates read as Month D, YYYY"},
        Shape{"ca_iso_time.csv", kCanada, 20, 49, 1, "", "dates read as YYYY-MM-DD with a time"},
        // No row has a day above 12: only the option decides.
        Shape{"ca_undecidable_dmy.csv", kCanada, 40, 49, 1, "",
              "dates read as DD/MM/YYYY (--date-format DMY)", {"--date-format", "DMY"}, true},
        // Tabs; day first, proven by 14/2/1998; supplementaries as the bonus numbers.
        Shape{"au_tab_dmy.tsv", kAustralia, 20, 45, 2, "",
              "dates read as DD/MM/YYYY (day first, as line 3 shows: 14/2/1998); ignored "
              "columns: Draw number"},
        Shape{"au_day_mon_year.csv", kAustralia, 20, 45, 2, "",
              "dates read as DD-Mon-YYYY; ignored columns: Day"},
        Shape{"au_day_month_blank.csv", kAustralia, 20, 45, 2, "", "dates read as DD Mon YYYY"},
        Shape{"au_year_first_semicolon.csv", kAustralia, 20, 45, 2, "", "dates read as YYYY/MM/DD"},
        // Semicolons, dots, a super number left out by name.
        Shape{"de_superzahl_dots.csv", kGermany, 20, 49, 0, "",
              "dates read as DD.MM.YYYY (day first, as line 2 shows: 31.01.1998); ignored "
              "columns: Superzahl",
              {"--ignore", "Superzahl"}},
        Shape{"de_year_first_dots.csv", kGermany, 20, 49, 0, "", "dates read as YYYY.MM.DD"}));

// What the shapes need the user to say, and what the import says without it.
struct RefusedShape {
  std::string file;
  std::vector<std::string> game;
  std::string problem;  // after the file's name
};

void PrintTo(const RefusedShape& shape, std::ostream* out) { *out << shape.file; }

class ImportShapeRefused : public ::testing::TestWithParam<RefusedShape> {};

TEST_P(ImportShapeRefused, SaysWhichOptionMendsIt) {
  Scenario s;
  std::vector<std::string> arguments = {"import"};
  arguments.insert(arguments.end(), GetParam().game.begin(), GetParam().game.end());
  const std::string file = fixture_path("shapes/" + GetParam().file).string();
  arguments.push_back(file);
  const CommandRun run = run_zynmenu(s, arguments);
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(text_lines(run.err),
            (std::vector<std::string>{file + GetParam().problem,
                                      "zynmenu: nothing imported; the database is unchanged"}));
  const Scenario first_start;
  for (const char* written : {"a/numbers.zyn", "setupa.zyn", "setup.zyn"}) {
    EXPECT_EQ(s.file(written), first_start.file(written)) << written;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ImportShapeRefused,
    ::testing::Values(
        RefusedShape{"ca_undecidable_dmy.csv",
                     {"--highest", "49", "--bonus", "1"},
                     ":2: the date 12/06/1982 may be day first (1982-06-12) or month first "
                     "(1982-12-06), and no row of the file tells which (none has a day above 12); "
                     "give the order with --date-format DMY or --date-format MDY"},
        RefusedShape{"de_disagreeing_dates.csv",
                     {"--highest", "49", "--bonus", "0"},
                     ":13: the rows disagree on the order of the dates: line 2 has 31/01/1998 "
                     "(day first) and line 13 has 04/18/1998 (month first); correct the file, or "
                     "give the order with --date-format DMY or --date-format MDY"},
        RefusedShape{
            "de_superzahl_dots.csv",
            {"--highest", "49", "--bonus", "0"},
            ":2: the column \"Superzahl\" holds a number (\"1\" on line 2), which the game "
            "(6 from 49 with no bonus number) does not draw; --ignore Superzahl leaves it "
            "out"},
        // The six numbers and the bonus numbers of a game of six from 45 with two.
        RefusedShape{"au_tab_dmy.tsv",
                     {"--highest", "45", "--bonus", "1"},
                     ":2: the column \"Supplementary 2\" holds a second bonus number (\"23\" on "
                     "line 2), which the game (6 from 45 with 1 bonus number) does not draw; "
                     "--ignore \"Supplementary 2\" leaves it out"}));

}  // namespace
}  // namespace quorvix

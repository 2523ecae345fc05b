// The history reader on its own: its lines and limits, the date cells, the
// names table, and two properties over many generated files (fixed seeds, so
// every run sees the same files): a database written by export, in any shape
// a lottery might use, reads back to the same database; and whatever bytes a
// file holds, the reader ends with drawings or a refusal, and what it
// accepts, exported and imported again, is the same database.
#include "common/history/history_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "common/game/drawing_order.h"
#include "common/game/drawing_text.h"
#include "common/history/column_names.h"
#include "common/history/history_csv.h"
#include "common/history/history_dates.h"
#include "common/history/history_lines.h"
#include "common/history/import_plan.h"
#include "tests/support/csv_fixture.h"
#include "tests/support/error_text.h"

namespace quorvix {
namespace {

using testing::error_text;

const HistoryGame kSixFrom49With1{.highest = 49, .bonus = {.first = true}};

// Feeds the text in pieces of the given size and collects the lines. The file limit of 1 << 20
// bytes is far above the texts used here, so only the line limit can refuse.
std::vector<std::string> lines_of(const std::string& text, std::size_t piece,
                                  std::size_t most_line = 64) {
  HistoryLines lines(pieces_of_text(text, piece), 1 << 20, most_line);
  std::vector<std::string> read;
  while (const auto line = lines.next()) read.emplace_back(*line);
  return read;
}

TEST(HistoryLines, AreTheSameInPiecesOfAnySize) {
  // The literal is cut after the byte order mark because a hex escape takes in every hex digit
  // that follows it, and "date" begins with two.
  const std::string text =
      "\xEF\xBB\xBF"
      "date\r\nrow 1\n\n\xEF\xBB\xBF"
      "row 3\r\nlast";
  // The mark is dropped at the start of the file only and kept as bytes further on. Both kinds of
  // line end are removed, an empty line still counts as a line, and the last line needs no line
  // end.
  const std::vector<std::string> expected = {"date", "row 1", "",
                                             "\xEF\xBB\xBF"
                                             "row 3",
                                             "last"};
  // Pieces of 1 and 2 bytes split the mark, so the reader has to carry its state from one piece to
  // the next; 4096 holds the whole text at once.
  for (std::size_t piece : {1u, 2u, 3u, 7u, 4096u}) EXPECT_EQ(lines_of(text, piece), expected);
}

TEST(HistoryLines, ALineOrAFilePastItsLimitIsRefused) {
  // The limit is inclusive and leaves out the line end: 64 bytes and "\r\n" pass, 65 bytes do not.
  EXPECT_EQ(lines_of(std::string(64, 'x') + "\r\n" + std::string(64, 'y'), 5).size(), 2u);
  EXPECT_EQ(error_text<HistoryFileError>([] { lines_of("a\n" + std::string(65, 'x') + "\n", 5); }),
            "the line is longer than 64 bytes: the file is no drawing history (a row of one is "
            "a few dozen bytes)");
  EXPECT_EQ(error_text<HistoryFileError>([] { lines_of(std::string(65, 'x'), 8); }),
            "the line is longer than 64 bytes: the file is no drawing history (a row of one is "
            "a few dozen bytes)");
  // This makes 2,023 bytes: a header of 23 and 2,000 empty lines. No line is long and no drawing
  // is held, so only the file limit of 1,000 can refuse. It applies to the sum of the pieces, none
  // of which is over 300.
  const std::string rows = "date,n1,n2,n3,n4,n5,n6\n" + std::string(2000, '\n');
  const HistoryLimits small{.file_bytes = 1000, .line_bytes = 100, .drawings = 10};
  try {
    read_history(pieces_of_text(rows, 300), {}, kSixFrom49With1, small);
    FAIL() << "no refusal";
  } catch (const HistoryFileError& error) {
    EXPECT_EQ(error.problem.reason,
              "the file is larger than 1,000 bytes, the most one import reads; split it into "
              "smaller files and import them one after another");
  }
}

TEST(HistoryReader, HoldsNoMoreDrawingsThanItsLimit) {
  std::string rows = "date,n1,n2,n3,n4,n5,n6\n";
  for (int day = 1; day <= 4; ++day) rows += "2001-01-0" + std::to_string(day) + ",1,2,3,4,5,6\n";
  rows += "2001-01-01,1,2,3,4,5,6\n";  // a drawing read already holds nothing more
  const HistoryLimits four{.drawings = 4};
  // Five rows but four different drawings: the limit counts drawings held, not rows read.
  EXPECT_EQ(read_history(rows, {}, kSixFrom49With1, four).drawings.size(), 4u);
  const HistoryLimits three{.drawings = 3};
  try {
    read_history(rows, {}, kSixFrom49With1, three);
    FAIL() << "no refusal";
  } catch (const HistoryFileError& error) {
    EXPECT_EQ(error.problem.line, 5);
    EXPECT_EQ(error.problem.reason,
              "the history holds more than 3 drawings, the most one import takes (and a database "
              "holds)");
  }
}

TEST(ProblemList, NamesTheFirstByLineAndCountsAll) {
  ProblemList problems;
  for (int line = 40; line >= 2; line -= 2) problems.add({line, "bad"});
  problems.add({3, "in conflict", LineProblem::Kind::Conflict});
  EXPECT_EQ(problems.total(), 21);
  EXPECT_EQ(problems.conflicts(), 1);
  ASSERT_EQ(problems.named().size(), kProblemsNamed);
  EXPECT_EQ(problems.named()[0].line, 2);
  EXPECT_EQ(problems.named()[1].reason, "in conflict");
  EXPECT_EQ(problems.named().back().line, 38);
}

struct DateCellCase {
  std::string text;
  DateShape shape;
  // first and second are month and day, except where the date is all digits with the year last:
  // there they stay in the order written, 09/10/1955 giving 9 and 10, and which of them is the
  // month is left open.
  int year, first, second;
};

// GoogleTest finds this by argument-dependent lookup and prints the cell's text in a failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const DateCellCase& c, std::ostream* out) { *out << c.text; }

class DateCells : public ::testing::TestWithParam<DateCellCase> {};

TEST_P(DateCells, AreTakenApart) {
  const DateCellReading reading = read_date_cell(GetParam().text);
  ASSERT_EQ(reading.problem, "");
  EXPECT_EQ(reading.cell.shape, GetParam().shape);
  EXPECT_EQ(reading.cell.year, GetParam().year);
  EXPECT_EQ(reading.cell.first, GetParam().first);
  EXPECT_EQ(reading.cell.second, GetParam().second);
}

// A time after an ISO date is recognised and dropped, a zone offset with it, so the day is the one
// written and is not shifted to another zone. Leading zeros may be missing and blanks between the
// parts may be doubled.
INSTANTIATE_TEST_SUITE_P(
    Forms, DateCells,
    ::testing::Values(DateCellCase{"1982-06-12", DateShape::IsoDash, 1982, 6, 12},
                      DateCellCase{"1982-6-2", DateShape::IsoDash, 1982, 6, 2},
                      DateCellCase{"2025-01-04T00:00:00.000", DateShape::IsoWithTime, 2025, 1, 4},
                      DateCellCase{"2025-01-04 19:30", DateShape::IsoWithTime, 2025, 1, 4},
                      DateCellCase{"2025-01-04T00:00:00+01:00", DateShape::IsoWithTime, 2025, 1, 4},
                      DateCellCase{"1955/10/09", DateShape::YearFirstSlash, 1955, 10, 9},
                      DateCellCase{"1955.10.09", DateShape::YearFirstDot, 1955, 10, 9},
                      DateCellCase{"09/10/1955", DateShape::YearLastSlash, 1955, 9, 10},
                      DateCellCase{"9-10-1955", DateShape::YearLastDash, 1955, 9, 10},
                      DateCellCase{"09.10.1955", DateShape::YearLastDot, 1955, 9, 10},
                      DateCellCase{"09-Oct-1955", DateShape::DayMonthNameDash, 1955, 10, 9},
                      DateCellCase{"9-october-1955", DateShape::DayMonthNameDash, 1955, 10, 9},
                      DateCellCase{"09 OCT 1955", DateShape::DayMonthNameBlank, 1955, 10, 9},
                      DateCellCase{"9  Sept  1955", DateShape::DayMonthNameBlank, 1955, 9, 9},
                      DateCellCase{"June 12, 1982", DateShape::MonthNameDayYear, 1982, 6, 12},
                      DateCellCase{"jun 12 1982", DateShape::MonthNameDayYear, 1982, 6, 12},
                      DateCellCase{"December 1,1982", DateShape::MonthNameDayYear, 1982, 12, 1}));

TEST(DateCells, ThatAreNoDateSayWhy) {
  const auto problem = [](std::string_view text) { return read_date_cell(text).problem; };
  for (std::string_view text :
       {"1982-06-12T", "1982-06-12Tnoon", "1982/06/12 10:00", "19820612", "12/06", "1982-06-12-01",
        "06/12/1982 10:00", "12.Jun.1982", "June 12th, 1982", "12 June", "1982", "-", "//"}) {
    EXPECT_TRUE(
        problem(text).ends_with("is in none of the forms the import reads (zynmenu "
                                "--help lists them)"))
        << text << ": " << problem(text);
  }
  // A form that is known apart from its short year gets a reason of its own, which tells the user
  // what to change; no century is assumed.
  for (std::string_view text : {"82-06-12", "12/06/82", "12.06.82", "12-Jun-82", "June 12, 82"}) {
    EXPECT_TRUE(
        problem(text).ends_with("has a two-digit year; write the year in full (which "
                                "century is meant cannot be told)"))
        << text << ": " << problem(text);
  }
  EXPECT_EQ(problem("12-Juin-1982"),
            "the date \"12-Juin-1982\" names no month: \"Juin\" is no English month name or "
            "abbreviation");
  EXPECT_EQ(problem(""), "the date is empty");
}

struct NameCase {
  std::string header;
  // Empty for a heading the table does not know. ExtraNumber is different: the heading is known to
  // hold a number, but one beyond the six and the two bonus numbers, such as "Ball 7".
  std::optional<HistoryField> field;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.header; }

class ColumnNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ColumnNames, AreFoundWhateverTheirCaseAndBlanks) {
  EXPECT_EQ(field_of_header(GetParam().header), GetParam().field);
}

// The number in a heading decides: "Ball 3" is N3, "Ball 7" an extra number and "Ball 0" unknown,
// while "Supplementary 1" is the bonus and "Supplementary 3" an extra number. A bare "n" is
// unknown.
INSTANTIATE_TEST_SUITE_P(
    Table, ColumnNames,
    ::testing::Values(
        NameCase{"DRAW DATE", HistoryField::Date}, NameCase{"Datum", HistoryField::Date},
        NameCase{"draw_date", HistoryField::Date}, NameCase{"NUMBER DRAWN 1", HistoryField::N1},
        NameCase{"Winning Number #6", HistoryField::N6}, NameCase{"Ball 3", HistoryField::N3},
        NameCase{"Zahl 2", HistoryField::N2}, NameCase{"winning-numbers", HistoryField::Numbers},
        NameCase{"Bonus Ball", HistoryField::Bonus},
        NameCase{"Supplementary 1", HistoryField::Bonus},
        NameCase{"Zusatzzahl", HistoryField::Bonus}, NameCase{"supp 2", HistoryField::Bonus2},
        NameCase{"Bonus Number 2", HistoryField::Bonus2},
        NameCase{"kept_bonus", HistoryField::KeptBonus},
        NameCase{"drawing of date", HistoryField::DrawingOfDate},
        NameCase{"Ball 7", HistoryField::ExtraNumber},
        NameCase{"Supplementary 3", HistoryField::ExtraNumber},
        NameCase{"Superzahl", HistoryField::ExtraNumber},
        NameCase{"Powerball", HistoryField::ExtraNumber}, NameCase{"DRAW NUMBER", std::nullopt},
        NameCase{"Ball 0", std::nullopt}, NameCase{"SEQUENCE NUMBER", std::nullopt},
        NameCase{"Jackpot", std::nullopt}, NameCase{"n", std::nullopt}));

// --- Properties ------------------------------------------------------------

// A game and a database the suite can hold for it, in time order: what the
// bank records (six different numbers, bonus numbers not among them, the
// second bonus number may equal the first), two drawings of one date now and
// then (a changed date), and bonus numbers of positions the game has since
// dropped. Dates are calendar dates: a stored date the month does not have,
// kept from the old suite, is the one thing an import refuses to read back.
struct GeneratedDatabase {
  HistoryGame game;
  std::vector<Drawing> drawings;
};

GeneratedDatabase generated_database(std::mt19937& random) {
  const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  GeneratedDatabase db;
  // The game has 0, 1 or 2 bonus positions, so a second never comes without a first. The highest
  // number, 29 + below(42), lies from 29 to 70.
  const int bonus = below(3);
  db.game = {.highest = 29 + below(42), .bonus = {.first = bonus >= 1, .second = bonus >= 2}};
  const bool kept_bonus = below(4) == 0;
  // The game's numbers, 1 to the highest. After each shuffle the first six become the main numbers
  // and the five after them, at index 6 to 10, the choice for bonus numbers, which therefore
  // cannot repeat a main number. Even the smallest game, with 29, has enough.
  std::vector<int> numbers(static_cast<std::size_t>(db.game.highest));
  std::iota(numbers.begin(), numbers.end(), 1);
  const int count = below(40);
  for (int i = 0; i < count; ++i) {
    Drawing drawing;
    // below(0) would divide by zero, so the first drawing cannot copy a date. About one later
    // drawing in six takes the date of an earlier one.
    if (i > 0 && below(6) == 0) {
      drawing.date = db.drawings[static_cast<std::size_t>(below(i))].date;
    } else {
      // The stored date has a two-digit year. Within one window of 100 years no two share their
      // last two digits, so the full year written by the export leads back to the same stored
      // date.
      const int year = kFirstWindowYear + below(100);
      const int month = 1 + below(12);
      drawing.date = mmddyy_text({year, month, 1 + below(days_in_month(month, year))});
    }
    std::shuffle(numbers.begin(), numbers.end(), random);
    std::copy_n(numbers.begin(), 6, drawing.main.begin());
    const auto bonus_number = [&](bool drawn) {
      // One in five stays 0, a bonus number not recorded. Both positions draw from the same five
      // numbers, so they can be equal.
      return drawn && below(5) > 0 ? numbers[6 + below(5)] : 0;
    };
    drawing.bonus1 = bonus_number(db.game.bonus.first || kept_bonus);
    drawing.bonus2 = bonus_number(db.game.bonus.second || (kept_bonus && below(2) == 0));
    db.drawings.push_back(drawing);
  }
  // The tests compare whole vectors, so the drawings must stand in the order an import gives, by
  // time.
  sort_by_date(db.drawings);
  return db;
}

// The database a history gives a game's empty drive, or the first problem.
std::vector<Drawing> imported(const std::string& text, const HistoryGame& game,
                              const HistoryFormat& format = {}) {
  ImportPlan plan = plan_import(read_history(text, format, game), game, {}, {});
  // A refusal fails the test with the first problem and the file's text, but the function still
  // returns, so the caller's comparison runs as well. A HistoryFileError is not caught here.
  if (plan.refused()) {
    ADD_FAILURE() << "line " << plan.problems.named().front().line << ": "
                  << plan.problems.named().front().reason << "\n"
                  << text;
  }
  return plan.drawings;
}

std::string exported(const std::vector<Drawing>& drawings, const HistoryGame& game) {
  return history_csv(drawings, history_columns(game.bonus, drawings));
}

TEST(HistoryRoundTrip, AnExportReadsBackToTheSameDatabase) {
  std::mt19937 random(2049);
  for (int round = 0; round < 300; ++round) {
    const GeneratedDatabase db = generated_database(random);
    const std::string text = exported(db.drawings, db.game);
    ASSERT_EQ(imported(text, db.game), db.drawings) << text;
    // Imported again into itself, it adds nothing.
    const ImportPlan again = plan_import(read_history(text, {}, db.game), db.game, db.drawings, {});
    EXPECT_FALSE(again.refused());
    EXPECT_FALSE(again.changes()) << text;
  }
}

// The export rewritten in the shapes lotteries use: another delimiter, date
// form and names, columns in another order, quotes, a column to ignore, the
// six numbers in one cell, rows given twice.
class Reshaper {
 public:
  explicit Reshaper(std::mt19937& random) : random_(random) {}

  struct Shaped {
    std::string text;
    HistoryFormat format;
  };

  Shaped reshape(const std::vector<Drawing>& drawings, const HistoryGame& game) {
    const HistoryColumns columns = history_columns(game.bonus, drawings);
    // These three choices hold for the whole file and must be made before line_of and date_text
    // are called, which read them from the members.
    delimiter_ = std::string(1, ",;\t"[below(3)]);
    date_form_ = below(11);
    one_cell_ = below(3) == 0;
    std::vector<std::string> names = {pick({"date", "Draw Date", "DRAWDATE", "Datum"})};
    if (one_cell_) {
      names.push_back(pick({"numbers", "Winning Numbers", "Lottozahlen"}));
    } else {
      const std::string prefix = pick({"n", "Ball ", "NUMBER DRAWN ", "Winning Number ", "Zahl "});
      for (int i = 1; i <= 6; ++i) names.push_back(prefix + std::to_string(i));
    }
    if (columns.bonus) names.push_back(pick({"bonus", "Bonus Ball", "Supplementary 1"}));
    if (columns.bonus2) names.push_back(pick({"bonus2", "Supplementary 2", "supp 2"}));
    if (columns.kept_bonus) names.push_back("kept_bonus");
    if (columns.kept_bonus2) names.push_back("kept_bonus2");
    if (columns.drawing_of_date) names.push_back("drawing_of_date");
    const bool extra = below(2) == 0;
    if (extra) names.push_back(pick({"Jackpot", "DRAW NUMBER", "Weekday"}));
    // The header and each row go through this one permutation, so a row's cells must be pushed in
    // the order the names were: an index means the same column in both.
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random_);

    Shaped shaped;
    shaped.text = line_of(names, order);
    // Numbers the drawings of one date as they come, 1, 2 and so on, in the order the database
    // holds them.
    std::map<std::string, int> of_date;
    for (const Drawing& drawing : drawings) {
      std::vector<std::string> cells = {date_text(drawing.date)};
      if (one_cell_) {
        std::string all;
        // The separator is picked anew for each number, as in "5-12,23 34 40-41". A comma may also
        // be the file's delimiter; line_of quotes the cell then.
        for (int number : drawing.main)
          all += (all.empty() ? "" : pick({" ", "-", ","})) + std::to_string(number);
        cells.push_back(all);
      } else {
        for (int number : drawing.main) cells.push_back(std::to_string(number));
      }
      const auto bonus_cell = [](int value) {
        return value == 0 ? std::string() : std::to_string(value);
      };
      // bonus and kept_bonus are two headings for the one field bonus1, so a single cell serves
      // whichever is there; with both, the row would be a cell short.
      if (columns.bonus || columns.kept_bonus) cells.push_back(bonus_cell(drawing.bonus1));
      if (columns.bonus2 || columns.kept_bonus2) cells.push_back(bonus_cell(drawing.bonus2));
      if (columns.drawing_of_date) cells.push_back(std::to_string(++of_date[drawing.date]));
      if (extra) cells.push_back(std::to_string(below(100000)));
      const std::string row = line_of(cells, order);
      shaped.text += row;
      // The very same row, its drawing_of_date included, so the reader must take it as the drawing
      // it already has.
      if (below(8) == 0) shaped.text += row;  // a row per prize level
    }
    // The slash and dash forms are decided by a day above 12, which a
    // short history may lack; the option decides them then.
    if (date_form_ >= 8)
      shaped.format.date_order =
          date_form_ == 8 ? DateOrder::MonthDayYear : DateOrder::DayMonthYear;
    return shaped;
  }

 private:
  int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  std::string pick(std::initializer_list<const char*> choices) {
    return *(choices.begin() + below(static_cast<int>(choices.size())));
  }

  std::string date_text(const std::string& mmddyy) const {
    static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    // Dereferenced without a test, which rests on the generator making calendar dates only.
    const CalendarDate date = *parse_mmddyy(mmddyy);
    const std::string y = std::to_string(date.year);
    const std::string m = two_digits(date.month);
    const std::string d = two_digits(date.day);
    const std::string name = kMonths[date.month - 1];
    switch (date_form_) {
      case 0:
        return y + "-" + m + "-" + d;
      case 1:
        return y + "-" + m + "-" + d + "T00:00:00.000";
      case 2:
        return y + "/" + m + "/" + d;
      case 3:
        return y + "." + m + "." + d;
      case 4:
        return d + "." + m + "." + y;
      case 5:
        return d + "-" + name.substr(0, 3) + "-" + y;
      case 6:
        return std::to_string(date.day) + " " + name + " " + y;
      case 7:
        return name + " " + std::to_string(date.day) + ", " + y;
      case 8:
        return m + "/" + d + "/" + y;
      case 9:
        return d + "/" + m + "/" + y;
      default:
        return d + "-" + m + "-" + y;
    }
  }

  // Cells in double quotes when they hold the delimiter, and now and then
  // when they do not; blanks around some.
  std::string line_of(const std::vector<std::string>& cells,
                      const std::vector<std::size_t>& order) {
    std::string line;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const std::string& cell = cells[order[i]];
      // A cell holding the delimiter must be quoted or it would be read as two, such as "June 12,
      // 1982" in a comma file. One in five of the others is quoted without need.
      const bool quoted = cell.find(delimiter_) != std::string::npos || below(5) == 0;
      line += (i == 0 ? "" : delimiter_) + std::string(below(4) == 0 ? " " : "") +
              (quoted ? "\"" + cell + "\"" : cell);
    }
    // Chosen per line, so one file can mix both line ends.
    return line + (below(2) == 0 ? "\r\n" : "\n");
  }

  std::mt19937& random_;
  std::string delimiter_;
  int date_form_ = 0;
  bool one_cell_ = false;
};

TEST(HistoryRoundTrip, EveryShapeReadsToTheDatabaseOfThePlainForm) {
  std::mt19937 random(1955);
  Reshaper reshaper(random);
  for (int round = 0; round < 500; ++round) {
    const GeneratedDatabase db = generated_database(random);
    const Reshaper::Shaped shaped = reshaper.reshape(db.drawings, db.game);
    ASSERT_EQ(imported(shaped.text, db.game, shaped.format), db.drawings) << shaped.text;
  }
}

// Bytes changed at random in real files and exports: the reader ends every
// time, with drawings or a refusal (a bad row, or the file refused), and the
// database it gives, exported and read again, is the same.
TEST(HistoryRoundTrip, AnyBytesEndInARefusalOrADatabaseThatReadsBack) {
  std::vector<std::string> seeds;
  for (const char* shape : {"ca_lottery_download.csv", "ca_winning_numbers_mdy.csv",
                            "ca_month_names.csv", "au_tab_dmy.tsv", "de_superzahl_dots.csv"}) {
    seeds.push_back(read_file(testing::fixture_path(std::string("shapes/") + shape)));
  }
  std::mt19937 random(69);
  for (int i = 0; i < 20; ++i) {
    const GeneratedDatabase db = generated_database(random);
    // Exported for the wide game used below, not for the one generated: its numbers reach 70 and
    // it has both bonus positions, so each generated database fits.
    seeds.push_back(exported(db.drawings, {.highest = 70, .bonus = kBothBonusPositions}));
  }
  const HistoryGame game{.highest = 70, .bonus = kBothBonusPositions};
  const HistoryLimits limits{.file_bytes = 1 << 16, .line_bytes = 512, .drawings = 500};
  int accepted = 0;
  for (int round = 0; round < 10000; ++round) {
    std::string text = seeds[random() % seeds.size()];
    // One to four changes. Erasing can empty the text, and random() % text.size() would then
    // divide by zero.
    for (int change = 1 + static_cast<int>(random() % 4); change > 0 && !text.empty(); --change) {
      const std::size_t at = random() % text.size();
      switch (random() % 4) {
        case 0:
          text[at] = static_cast<char>(random());
          break;
        case 1:
          text.insert(at, 1, ",;\t\"\n\r 0123456789-/."[random() % 20]);
          break;
        case 2:
          text.erase(at, random() % 8);
          break;
        default:
          // substr makes its copy before insert changes the text, so a stretch of up to 39 bytes
          // can be doubled within the same string. It may hold a line end and so add a row.
          text.insert(at, text.substr(at, random() % 40));
          break;
      }
    }
    HistoryFormat format;
    if (random() % 3 == 0) format.date_order = static_cast<DateOrder>(random() % 3);
    if (random() % 5 == 0) format.ignored = {"Superzahl"};
    // Only a HistoryFileError may end a round early; another exception leaves the test and fails
    // it.
    try {
      ImportPlan plan = plan_import(read_history(text, format, game, limits), game, {}, {});
      if (plan.refused()) continue;
      ++accepted;
      const std::string again = exported(plan.drawings, game);
      // Read with the default format and limits, since an export needs no options, whatever the
      // changed file needed.
      ASSERT_EQ(imported(again, game), plan.drawings) << text;
    } catch (const HistoryFileError&) {
    }
  }
  // Without this floor a reader that refused everything would pass.
  EXPECT_GT(accepted, 100);  // the changes leave many files whole enough to read
}

}  // namespace
}  // namespace quorvix

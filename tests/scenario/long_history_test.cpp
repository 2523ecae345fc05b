// Figures past 999 on every screen and printout that shows a drawing count,
// a count of hits or an average of them, over two long histories: the real
// Canadian 6/49 history (4,210 drawings, one bonus number) and 100,000
// generated drawings of a game of 29 numbers with two bonus numbers, drawn
// from its first 20 numbers (hit counts and skip counts of five digits, an
// average past 27,000 well below the hottest numbers). No figure carries the "%" of
// the overflow rule; every figure of a table stands under its label (checked
// by column); the texts after a widened figure on a screen move right by the
// places it adds; a box keeps its frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/game/drawing_text.h"
#include "common/ui/colours.h"
#include "tests/scenario/analysis_fixture.h"
#include "tests/scenario/charts_fixture.h"
#include "tests/scenario/wheel_fixture.h"
#include "tests/support/columns.h"
#include "tests/support/csv_fixture.h"
#include "tests/support/random_drawings.h"

namespace quorvix {
namespace {

using testing::Lines;
using testing::RunEnd;
using testing::Scenario;

// The two histories and their games.
struct History {
  std::string_view name;  // of the test
  const std::vector<Drawing>& (*drawings)();
  std::string_view bonus_code;
  int highest;
  int recorded() const { return static_cast<int>(drawings().size()); }
};

const std::vector<Drawing>& canada() {
  static const std::vector<Drawing> drawings = testing::fixture_drawings("ca_lotto649.csv");
  return drawings;
}

const std::vector<Drawing>& hundred_thousand() {
  static const std::vector<Drawing> drawings =
      testing::random_drawings({.count = 100000, .highest = 29, .pool = 20, .bonus = 2, .seed = 23});
  return drawings;
}

constexpr History kCanada{"Canada4210", canada, "1", 49};
constexpr History kHundredThousand{"Generated100000", hundred_thousand, "2", 29};

GameSetup setup_of(const History& history) {
  GameSetup setup = testing::charts::game(history.bonus_code, history.highest);
  setup.drawings = history.recorded();
  return setup;
}

// The suite set up for a chart program (ZYNSTAT1, ZYNNEW3, ZYNSTAT2, ZYNSTAT3).
void set_up_chart(Scenario& s, const History& history) {
  testing::charts::set_up_charts(s, setup_of(history), history.drawings());
}

// Chart program `program` run over the history with `keys`, until it waits
// for a key (or ends as `end` says).
void run_chart(Scenario& s, const History& history, ProgramName program, std::string_view keys,
               RunEnd end = RunEnd::ScriptUsedUp) {
  set_up_chart(s, history);
  s.keys(keys);
  ASSERT_EQ(s.run(program), end);
}

// The suite set up for ZYNNEW2, with stand-ins for the programs it starts.
void set_up_analysis(Scenario& s, const History& history) {
  const GameSetup setup = setup_of(history);
  std::string record = setup_line(setup);
  record.erase(record.size() - 2);  // without its CR LF
  testing::analysis::set_up_analysis(s, record, history.drawings());
  testing::analysis::with_stand_ins(s);
}

// The lines of the table under the header that starts with `label`: the
// lines after it (and the empty line below it) up to the next empty line or
// the edge of the box after the table.
Lines table_under(const Lines& lines, std::string_view label, std::string* header) {
  const auto at = std::ranges::find_if(lines, [&](const std::string& line) {
    return line.rfind(label, 0) == 0;
  });
  if (at == lines.end()) return {};
  *header = *at;
  Lines rows;
  for (auto row = at + 2; row != lines.end() && !row->empty() && row->front() != '*'; ++row) {
    rows.push_back(*row);
  }
  return rows;
}

// " Select 10 To ", the recorded drawings in full, the rest of the question
// after it, and the answer typed after its colon: at (12, 68) up to 999
// drawings, a column further right for each place more.
::testing::AssertionResult asks_for_the_range(const Scenario& s, int recorded) {
  const std::string count = std::to_string(recorded);
  const auto added = static_cast<int>(std::max<std::size_t>(count.size(), 3) - 3);
  const ::testing::AssertionResult question = s.shows(
      12, 8, " Select 10 To " + count + " Drawings For Analysis or <ENTER> for All: ",
      kBlueOnWhite);
  if (!question) return question;
  if (!s.shows(12, 68 + added, "25")) return s.shows(12, 68 + added, "25");
  if (s.screen().cursor_column() != 70 + added) {
    return ::testing::AssertionFailure() << "the cursor stands in column "
                                         << s.screen().cursor_column();
  }
  return testing::without_overflow_mark(s.screen());
}

// The printout ZYNNEW2 prints with `keys` from its menu, which holds no
// overflow mark.
Lines analysis_printout(const History& history, const std::string& keys) {
  Scenario s;
  set_up_analysis(s, history);
  s.keys(keys);
  EXPECT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  Lines lines = s.printout_lines();
  EXPECT_TRUE(testing::without_overflow_mark(lines));
  return lines;
}

class LongHistory : public ::testing::TestWithParam<History> {};

// The range question of the spot trend chart, the repeating sets chart and
// CHECK FOR WINNERS (one question of the toolkit), with 25 typed.
TEST_P(LongHistory, TheRangeQuestionShowsTheDrawingsInFullAndTheAnswerAfterIt) {
  const History& history = GetParam();
  {
    Scenario s;
    set_up_analysis(s, history);
    s.keys(testing::analysis::choose_item(2) + "25");
    ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
    EXPECT_TRUE(asks_for_the_range(s, history.recorded())) << "spot trend";
  }
  {
    Scenario s;
    run_chart(s, history, ProgramName::Zynstat3, "y25");
    EXPECT_TRUE(asks_for_the_range(s, history.recorded())) << "repeating sets";
  }
  {
    Scenario s;
    testing::wheel::set_up_wheel(s, history.drawings(), -1, history.highest,
                                 std::string(history.bonus_code));
    s.keys(testing::wheel::kCheckWinners + "y" + "18" + "25");
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
    EXPECT_TRUE(asks_for_the_range(s, history.recorded())) << "check for winners";
  }
}

// Over every drawing, bonus numbers included: every count under its label in
// a column as wide as its widest count, the rule as wide as the rows, the box
// whole around the counts and the drawings in full.
TEST_P(LongHistory, TheSkipAndHitChartWidensTheColumnsOfItsLargeCounts) {
  const History& history = GetParam();
  const Lines lines = analysis_printout(history, testing::analysis::choose_item(4) + "y ");
  std::string header;
  const Lines rows = table_under(lines, "D#", &header);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(history.highest));
  EXPECT_TRUE(testing::figures_under_labels(header, rows, {.first = 1, .count = 25}));
  const auto rule = std::ranges::find_if(
      lines, [](const std::string& line) { return line.find("NUMBER OF SKIPS") != line.npos; });
  ASSERT_NE(rule, lines.end());
  EXPECT_EQ(rule->size(), rows.front().size()) << "the rule spans the rows";
  const auto box = std::ranges::find(lines, std::string(79, '*'));
  ASSERT_NE(box, lines.end());
  EXPECT_EQ(box - 1, std::ranges::find(lines, rows.back())) << "the box follows the last row";
  std::string text;
  for (auto line = box + 3; *line != std::string(79, '*'); ++line) {
    EXPECT_EQ(line->size(), 79u) << *line;
    EXPECT_EQ(line->substr(0, 2), "* ") << *line;
    EXPECT_EQ(line->substr(77), " *") << *line;
    text += line->substr(2, 75) + " ";
  }
  EXPECT_NE(text.find("the last " + std::to_string(history.recorded()) + " drawings"),
            std::string::npos)
      << text;
  if (history.recorded() < 5000) {
    EXPECT_LE(header.size(), 80u) << "4,210 drawings widen only the column of \"00\"";
    for (const std::string& row : rows) EXPECT_LE(row.size(), 80u) << row;
  }
}

// The spot trend chart of every drawing: its average hits in full at the end
// of the footer's line.
TEST_P(LongHistory, TheSpotTrendFooterShowsTheAverageInFull) {
  const History& history = GetParam();
  const Lines lines = analysis_printout(history, testing::analysis::choose_item(2) + "<Enter> ");
  const auto footer = std::ranges::find_if(
      lines, [](const std::string& line) { return line.rfind("PICK 6 FROM", 0) == 0; });
  ASSERT_NE(footer, lines.end());
  const std::string average = history.highest == 49 ? "601.43" : "27586.21";
  // "COUNT=" at column 17, "AVG. HIT RATE: " at column 33, the average after it.
  const std::string count = std::to_string(history.recorded());
  EXPECT_EQ(footer->substr(16),
            "COUNT= " + count + std::string(9 - count.size(), ' ') + "AVG. HIT RATE: " + average);
}

// NUMBER STATISTICS: row 5's figures in full, what follows each moved right
// by the places it adds; the hit counts under "HITS" in every block, the
// columns after them moved right when a count takes five places.
TEST_P(LongHistory, TheStatisticsShowEveryCountInFullUnderItsLabel) {
  const History& history = GetParam();
  Scenario s;
  run_chart(s, history, ProgramName::Zynstat1, "");
  EXPECT_TRUE(testing::without_overflow_mark(s.screen()));
  if (history.highest == 49) {
    EXPECT_TRUE(s.shows(5, 3, "Total Recorded Drawings: 4210 "));
    EXPECT_TRUE(s.shows(5, 34, "AVG. HITS:601.43   Lottery Played: 6 / 49 "));
    EXPECT_TRUE(s.shows(7, 1, "  # HITS L10 SCORE  #  HITS L10 SCORE   #  HITS L10 SCORE  "));
  } else {
    // 100,000 (one place more than 99,999), an average of 27,586.21 (two places more).
    EXPECT_TRUE(s.shows(5, 3, "Total Recorded Drawings: 100000 "));
    EXPECT_TRUE(s.shows(5, 35, "AVG. HITS:27586.21   Lottery Played: 6 / 29 "));
    EXPECT_TRUE(s.shows(5, 45, "27586.21", {.fg = colour::kRed, .bg = colour::kBrightWhite}));
    EXPECT_TRUE(s.shows(5, 56, "Lottery Played:", kBrightWhiteOnBlack));
    EXPECT_TRUE(s.shows(5, 71, " 6 / 29 ", kRedOnWhite));
    // Each block's header keeps its 20 columns: a blank more before "HITS", one fewer at its end.
    EXPECT_TRUE(s.shows(7, 1, "  #  HITS L10 SCORE #   HITS L10 SCORE  #   HITS L10 SCORE "));
  }
  const std::string header = s.row(7);
  Lines rows;
  for (int row = 8; row <= 21; ++row) rows.push_back(s.row(row));
  // Numbers 1 to 14 and 15 to 28 fill two blocks; 29 alone stands in the third.
  EXPECT_TRUE(testing::figures_under_labels(header, rows, {.first = 0, .count = 8}));
  EXPECT_TRUE(testing::figures_under_labels(header, {s.row(8)}, {.first = 8, .count = 4}));
}

// SCREEN TREND CHART with the average line: the average in full on it.
TEST_P(LongHistory, TheTrendChartShowsTheAverageInFullOnItsLine) {
  const History& history = GetParam();
  Scenario s;
  run_chart(s, history, ProgramName::Zynnew3, "y");
  EXPECT_TRUE(testing::without_overflow_mark(s.screen()));
  const std::string average = history.highest == 49 ? "601.43" : "27586.21";
  bool shown = false;
  for (int row = 5; row <= 19; ++row) {
    shown = shown || s.shows(row, 27, " AVERAGE HIT RATE: " + average + " ");
  }
  EXPECT_TRUE(shown) << testing::screen_dump(s.screen());
}

// LIST DATA BASE DRAWINGS: on the screen and on paper, every count in full,
// right-aligned on the end of "COUNT", the dates under "DATE".
TEST_P(LongHistory, TheListingShowsEveryCountInFullUnderItsLabel) {
  const History& history = GetParam();
  {
    Scenario s;
    run_chart(s, history, ProgramName::Zynstat2, "<Enter>");
    EXPECT_TRUE(testing::without_overflow_mark(s.screen()));
    Lines rows;
    for (int row = 2; row <= 21; ++row) rows.push_back(s.row(row));
    EXPECT_TRUE(testing::figures_under_labels(s.row(1), rows, {.first = 0, .count = 2}));
  }
  Scenario s;
  run_chart(s, history, ProgramName::Zynstat2, "<Down><Enter> ");
  const Lines lines = s.printout_lines();
  EXPECT_TRUE(testing::without_overflow_mark(lines));
  const Lines records = testing::charts::listing_record_lines(lines);
  ASSERT_EQ(records.size(), static_cast<std::size_t>(history.recorded()));
  const std::string header =
      *std::ranges::find_if(lines, [](const std::string& line) { return line.find("COUNT") == 6; });
  EXPECT_TRUE(testing::figures_under_labels(header, records, {.first = 0, .count = 2}));
}

// REPEATING NUMBER SETS of every drawing: the heading and the progress panel
// show the drawings in full, the panel's under "DRAWING".
TEST_P(LongHistory, TheRepeatingSetsChartShowsTheDrawingsInFull) {
  const History& history = GetParam();
  std::string polls;
  for (int i = 0; i < 40; ++i) polls += "<Idle>";
  Scenario s;
  run_chart(s, history, ProgramName::Zynstat3, "y<Enter>  " + polls, RunEnd::SuiteEnded);
  const std::string count = std::to_string(history.recorded());
  // From column 61, or as far left of it as a figure of six digits needs to
  // end in column 65, the end of "DRAWING".
  const auto length = static_cast<int>(count.size());
  const int first = 61 - std::max(0, length - 5);
  EXPECT_TRUE(s.shows(14, first - 1, " " + count, kRedOnWhite));
  EXPECT_LE(first + length - 1, 65);
  EXPECT_TRUE(s.shows(11, 59, "DRAWING"));
  const Lines lines = s.printout_lines();
  EXPECT_TRUE(testing::without_overflow_mark(lines));
  EXPECT_EQ(lines.at(7), "  ____________________ REPEATING SETS - LAST " + count + " DRAWINGS " +
                             std::string(21 - count.size(), '_'));
}

// CHECK FOR WINNERS of 18 numbers over every drawing: the head holds the
// drawings in full within 80 characters at 4,210 drawings; at 100,000 (six
// digits) it gives up the doubled blank before "DRAWINGS:" and is 81
// characters, sent whole.
TEST_P(LongHistory, TheWinnersHeadOfEighteenNumbersShowsTheDrawingsInFull) {
  const History& history = GetParam();
  Scenario s;
  testing::wheel::set_up_wheel(s, history.drawings(), -1, history.highest,
                               std::string(history.bonus_code));
  std::string numbers;
  std::string head = "SEARCH #'s:";
  for (int n = 1; n <= 18; ++n) {
    numbers += two_digits(n);
    head += (n < 10 ? " " : "") + std::to_string(n) + " ";
  }
  s.keys(testing::wheel::kCheckWinners + "y18<Enter>" + numbers + " ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  const Lines lines = s.printout_lines();
  EXPECT_TRUE(testing::without_overflow_mark(lines));
  if (history.recorded() < 10000) {
    EXPECT_EQ(lines.at(9), head + " DRAWINGS: 4210");
    EXPECT_EQ(lines.at(9).size(), 80u);
  } else {
    head.pop_back();
    EXPECT_EQ(lines.at(9), head + " DRAWINGS: 100000");
  }
  EXPECT_EQ(lines.at(10), "") << "the head is one line";
}

INSTANTIATE_TEST_SUITE_P(Histories, LongHistory, ::testing::Values(kCanada, kHundredThousand),
                         [](const ::testing::TestParamInfo<History>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace quorvix

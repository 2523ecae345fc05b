#include "analysis/skip_hit_chart.h"

#include <algorithm>
#include <string>

#include "analysis/box_text.h"
#include "analysis/row_chart.h"
#include "common/game/drawing_text.h"
#include "common/game/game_rules.h"
#include "common/printer/chart_heading.h"
#include "common/printer/closing.h"
#include "common/text/numtext.h"

namespace quorvix {
namespace {

constexpr int kCountPlaces = 2;

// The places of each count column: the two of "##", or the digits of the
// column's widest count when they are more, alike for every row and for the
// column's label.
using ColumnPlaces = std::array<int, kSkipColumns>;

ColumnPlaces column_places(std::span<const SkipCounts> counts) {
  ColumnPlaces places;
  places.fill(kCountPlaces);
  for (const SkipCounts& row : counts) {
    for (std::size_t k = 0; k < places.size(); ++k) places[k] = count_places(row[k], places[k]);
  }
  return places;
}

// The places the widened columns add to every line of the table.
int added_places(const ColumnPlaces& places) {
  int added = 0;
  for (int p : places) added += p - kCountPlaces;
  return added;
}

// The rule over the table, as wide as its rows: the places the columns add
// lengthen its two runs of "_" about evenly.
std::string skips_rule(int added) {
  return "    " + std::string(static_cast<std::size_t>(27 + added / 2), '_') +
         " NUMBER OF SKIPS " + std::string(static_cast<std::size_t>(30 + added - added / 2), '_');
}

// "D#  00 01 ... 23 24+": each label right-aligned over its column, so that it
// stands over the last places of the column's counts ("24+" overhangs a column
// of two places by its "+").
std::string column_labels(const ColumnPlaces& places) {
  std::string labels = "D#  ";
  for (std::size_t k = 0; k < places.size(); ++k) {
    if (k > 0) labels += ' ';
    const std::string label = k + 1 == places.size() ? "24+" : two_digits(static_cast<int>(k));
    const int width = std::max(places[k], static_cast<int>(label.size()));
    labels += std::string(static_cast<std::size_t>(width) - label.size(), ' ') + label;
  }
  return labels;
}

// `number` x) then its 25 counts, each in its column's places, a blank between them.
std::string skip_row(int number, const SkipCounts& counts, const ColumnPlaces& places) {
  std::string row = two_places(number) + ") ";
  for (std::size_t k = 0; k < counts.size(); ++k) {
    if (k > 0) row += ' ';
    row += count_text(counts[k], places[k]);
  }
  return row;
}

// The box reads the counts of the highest number. Its figures are shown in
// full; a line they make too long is rearranged (analysis/box_text.h).
void print_box(Printer& printer, const SkipHitChart& chart, const SkipCounts& last) {
  const std::string n = two_places(chart.highest);
  const std::vector<std::string> texts{
      "Columns 2 thru 24 show the skip performance  for each number  drawn in your",
      "PICK 6 FROM " + n + " lottery game.  The last number (" + n +
          "),  for instance,  has hit",
      "in the next consecutive drawing " + count_text(last[0], kCountPlaces) +
          " time(s) without skipping (column 2) from",
      "the analysis of the last " + count_text(chart.recorded, 3) +
          " drawings in your data base.  The number " + n + " has",
      "skipped 1 drawing (column 3) after hitting  and then reappeared " +
          count_text(last[1], kCountPlaces) + " time(s),",
      "and hit after skipping two drawings " + count_text(last[2], kCountPlaces) +
          " times, (column 4) etc. The number " + n,
      "has a propensity to appear after skipping " + two_places(most_frequent_skip(last)) +
          " times.",
  };
  print_explanation_box_top(printer);
  for (const std::string& line : explanation_box_lines(texts)) printer.line(line);
  printer.line(kExplanationBoxEdge);
  print_closing_block(printer);
}

}  // namespace

std::vector<SkipCounts> count_skips(std::span<const Drawing> drawings, int highest,
                                    std::string_view chart_bonus_code) {
  const int numbers = std::max(highest, 0);
  std::vector<SkipCounts> counts(static_cast<std::size_t>(numbers) + 1, SkipCounts{});
  // The record of each number's latest hit; 0 before its first.
  std::vector<int> last_hit(counts.size(), 0);
  const BonusPositions bonus = bonus_positions_of_code(chart_bonus_code);
  int record = 0;
  auto hit = [&](int number) {
    if (number < 1 || number > numbers) return;
    const auto x = static_cast<std::size_t>(number);
    if (last_hit[x] > 0) {
      const int gap = record - last_hit[x];
      if (gap > 0) ++counts[x][static_cast<std::size_t>(std::min(gap, kSkipColumns) - 1)];
    }
    last_hit[x] = record;
  };
  for (const Drawing& drawing : drawings) {
    ++record;
    for (std::size_t i = 0; i < drawing.main.size(); ++i) {
      // A number held twice among the main numbers is one hit.
      const auto before = drawing.main.begin() + static_cast<std::ptrdiff_t>(i);
      if (std::find(drawing.main.begin(), before, drawing.main[i]) == before) hit(drawing.main[i]);
    }
    if (bonus.first) hit(drawing.bonus1);
    if (bonus.second) hit(drawing.bonus2);
  }
  return counts;
}

int most_frequent_skip(const SkipCounts& counts) {
  int best = 0;
  for (int k = 1; k < kSkipColumns - 1; ++k) {
    if (counts[static_cast<std::size_t>(k)] > counts[static_cast<std::size_t>(best)]) best = k;
  }
  return best;
}

void print_skip_hit_chart(Printer& printer, const SkipHitChart& chart) {
  const std::vector<SkipCounts> counts =
      count_skips(chart.drawings, chart.highest, chart.bonus_code);
  const ColumnPlaces places = column_places(std::span(counts).subspan(1));
  const std::string rule = skips_rule(added_places(places));
  const std::string labels = column_labels(places);
  print_row_chart_head(printer, {.title = "Lottery Data Base SKIP and HIT CHART",
                                 .bonus_code = chart.bonus_code,
                                 .rule = rule,
                                 .columns = labels});
  for (int x = 1; x <= chart.highest; ++x) {
    printer.wide_line(skip_row(x, counts[static_cast<std::size_t>(x)], places));
  }
  print_box(printer, chart, counts.back());
}

}  // namespace quorvix

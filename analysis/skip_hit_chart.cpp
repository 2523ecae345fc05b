#include "analysis/skip_hit_chart.h"

#include <algorithm>
#include <string>

#include "analysis/row_chart.h"
#include "common/game/game_rules.h"
#include "common/printer/chart_heading.h"
#include "common/printer/closing.h"
#include "common/text/numtext.h"

namespace quorvix {
namespace {

// `number` x) then its 25 counts, each in "##", a blank between them.
std::string skip_row(int number, const SkipCounts& counts) {
  std::string row = two_places(number) + ") ";
  for (int k = 0; k < kSkipColumns; ++k) {
    if (k > 0) row += ' ';
    row += two_places(counts[static_cast<std::size_t>(k)]);
  }
  return row;
}

// The box reads the counts of the highest number.
void print_box(Printer& printer, const SkipHitChart& chart, const SkipCounts& last) {
  const std::string n = two_places(chart.highest);
  print_explanation_box_top(printer);
  printer.line("* Columns 2 thru 24 show the skip performance  for each number  drawn in your *");
  printer.line("* PICK 6 FROM " + n + " lottery game.  The last number (" + n +
               "),  for instance,  has hit *");
  printer.line("* in the next consecutive drawing " + two_places(last[0]) +
               " time(s) without skipping (column 2) from *");
  printer.line("* the analysis of the last " +
               picture_text("###", static_cast<float>(chart.recorded)) +
               " drawings in your data base.  The number " + n + " has *");
  printer.line("* skipped 1 drawing (column 3) after hitting  and then reappeared " +
               two_places(last[1]) + " time(s), *");
  printer.line("* and hit after skipping two drawings " + two_places(last[2]) +
               " times, (column 4) etc. The number " + n + " *");
  printer.line("* has a propensity to appear after skipping " +
               two_places(most_frequent_skip(last)) + " times.                         *");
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
  print_row_chart_head(
      printer,
      {.title = "Lottery Data Base SKIP and HIT CHART",
       .bonus_code = chart.bonus_code,
       .rule = "    ___________________________ NUMBER OF SKIPS ______________________________",
       .columns =
           "D#  00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24+"});
  const std::vector<SkipCounts> counts =
      count_skips(chart.drawings, chart.highest, chart.bonus_code);
  for (int x = 1; x <= chart.highest; ++x) {
    printer.line(skip_row(x, counts[static_cast<std::size_t>(x)]));
  }
  print_box(printer, chart, counts.back());
}

}  // namespace quorvix

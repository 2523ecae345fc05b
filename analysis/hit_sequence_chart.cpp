/*
 * Turns the latest drawings into one row of hits and missing runs per number, then prints the
 * explanation box. Each row is computed on its own by walking the window from oldest to newest,
 * and is then cut down to its newest half for printing. Hits travel through the cells as reserved
 * values that become letters or signs only when the text is built.
 */
#include "analysis/hit_sequence_chart.h"

#include <algorithm>
#include <string>

#include "analysis/row_chart.h"
#include "common/game/drawing_text.h"
#include "common/game/game_rules.h"
#include "common/game/hits.h"
#include "common/printer/chart_heading.h"
#include "common/printer/closing.h"
#include "common/text/numtext.h"

namespace quorvix {
namespace {

// Below this many recorded drawings the box names them.
constexpr int kFewestUnnamed = 24;

// A missing run cannot exceed the window's 50 drawings, so it never collides with the hit codes 98
// and 99.
std::string cell_text(int cell) {
  if (cell == kMainHit) return "##";
  if (cell == kBonusHit) return "BB";
  return two_digits(cell);
}

std::string sequence_row(int number, const SequenceCells& cells) {
  std::string row = two_places(number) + ") ";
  // Starts at index 25, but the hidden older half still feeds the runs: a number last hit in
  // column 20 shows 06 in column 26.
  for (int column = kSequenceWindow - kSequenceShown; column < kSequenceWindow; ++column) {
    if (column > kSequenceWindow - kSequenceShown) row += ' ';
    row += cell_text(cells[static_cast<std::size_t>(column)]);
  }
  return row;
}

void print_box(Printer& printer, const HitSequenceChart& chart) {
  print_explanation_box_top(printer);
  printer.line("* Columns 2 thru 24  display the  HIT SEQUENCE  for each number drawn in your *");
  printer.line("* PICK 6 FROM " + two_places(chart.highest) +
               " lottery game over the last 25 drawings.  The  '##'  or  'BB' *");
  printer.line("* symbols represent regular and bonus numbers (if present),in that order. The *");
  printer.line("* numbers which intersect the PICK  numbers (rows),  and the LAST 25 DRAWINGS *");
  if (chart.recorded >= kFewestUnnamed) {
    printer.line("* (columns), represent the missed drawing(s) since the last hit.              *");
  } else {
    printer.line("* (columns), represent the missed drawing(s) since the last hit. " +
                 picture_text("###", static_cast<float>(chart.recorded)) + " DRAWINGS *");
  }
  printer.line(kExplanationBoxEdge);
  print_closing_block(printer);
}

}  // namespace

SequenceCells sequence_cells(std::span<const Drawing> latest, int number,
                             std::string_view chart_bonus_code) {
  SequenceCells cells{};
  // The minimum keeps last() within the span when there are fewer than 50 drawings. With 10,
  // filling starts at index 40 and the cells before it stay 0.
  const std::span<const Drawing> window =
      latest.last(std::min(latest.size(), static_cast<std::size_t>(kSequenceWindow)));
  const BonusPositions bonus = bonus_positions_of_code(chart_bonus_code);
  // The last drawing lands in column 50, the drawings before it to its left.
  std::size_t column = kSequenceWindow - window.size();
  int missing = 0;
  for (const Drawing& drawing : window) {
    // Main numbers are tested first, so a number held both ways in one drawing counts as a main
    // hit.
    if (has_main_number(drawing, number)) {
      cells[column] = kMainHit;
      missing = 0;
    } else if (holds_number(drawing, number, bonus)) {
      cells[column] = kBonusHit;
      missing = 0;
    } else {
      // Incremented before storing, so the first miss after a hit is 1; a number absent from a
      // full window ends at 50.
      cells[column] = ++missing;
    }
    ++column;
  }
  return cells;
}

void print_hit_sequence_chart(Printer& printer, const HitSequenceChart& chart) {
  print_row_chart_head(
      printer,
      {.title = "Lottery Data Base HIT SEQUENCE CHART",
       .bonus_code = chart.bonus_code,
       .rule = "    ________________________ 25 DRAWING PERFORMANCE __________________________",
       .columns =
           "D#  25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10 09 08 07 06 05 04 03 02 01"});
  // The row prefix, such as "12) ", is four characters wide like "D#  " in the labels, which keeps
  // label 01 over the newest drawing.
  for (int x = 1; x <= chart.highest; ++x) {
    printer.line(sequence_row(x, sequence_cells(chart.drawings, x, chart.bonus_code)));
  }
  print_box(printer, chart);
}

}  // namespace quorvix

/*
 * Counts how often a number falls in each of 28 overlapping windows of drawings and prints the
 * counts as chart rows. print_occurrence_chart writes the heading, hands each number's result from
 * occurrence_counts to occurrence_row, and ends with the explanation box and the closing block.
 * Nothing is kept between numbers, so each one goes through all the drawings again.
 */
#include "charts/occurrence/occurrence_chart.h"

#include <stdexcept>

#include "common/game/hits.h"
#include "common/printer/chart_heading.h"
#include "common/printer/closing.h"
#include "common/text/numtext.h"

namespace quorvix {
namespace {

// The slot each printed column's window ends at.
constexpr std::array<int, kOccurrenceColumns> kWindowEnds = [] {
  std::array<int, kOccurrenceColumns> ends{50, 60, 70};
  // With k = 3 this gives 76 and with k = 27 it gives 100, the latest slot. No end lies below 50,
  // so a window of 50 slots never starts before slot 1.
  for (int k = 3; k < kOccurrenceColumns; ++k) ends[static_cast<std::size_t>(k)] = 73 + k;
  return ends;
}();

std::string two_places(int value) { return picture_text("##", static_cast<float>(value)); }

}  // namespace

OccurrenceCounts occurrence_counts(std::span<const Drawing> latest, int number,
                                   BonusPositions counted) {
  // With more than 101 drawings the unsigned first_slot would wrap and the marks would land
  // outside the array.
  if (latest.size() > static_cast<std::size_t>(kOccurrenceSlots)) {
    throw std::invalid_argument("the occurrence chart holds the latest 100 drawings");
  }
  // marks[j] for slots 1 to 100; the latest drawing in slot 100.
  std::array<int, kOccurrenceSlots + 1> marks{};
  // Aligns the drawings to the end of the slots: 30 of them fill slots 71 to 100, and slots 1 to
  // 70 stay 0. An empty span gives 101, and the loop then writes nothing.
  const std::size_t first_slot = kOccurrenceSlots + 1 - latest.size();
  for (std::size_t k = 0; k < latest.size(); ++k) {
    marks[first_slot + k] = holds_number(latest[k], number, counted) ? 1 : 0;
  }
  OccurrenceCounts counts{};
  for (std::size_t c = 0; c < kWindowEnds.size(); ++c) {
    // W(50) sums slots 1 to 50 and W(100) slots 51 to 100, so slot 0 is never read.
    for (int slot = kWindowEnds[c] - kOccurrenceWindow + 1; slot <= kWindowEnds[c]; ++slot) {
      counts[c] += marks[static_cast<std::size_t>(slot)];
    }
  }
  return counts;
}

std::string occurrence_row(int number, const OccurrenceCounts& counts) {
  std::string row = two_places(number) + ") " + two_places(counts[0]) + "     " +
                    two_places(counts[1]) + "     " + two_places(counts[2]) + "        ";
  // Two places are enough for each count, since a window of 50 drawings can count 50 at most.
  for (std::size_t c = 3; c < counts.size(); ++c) row += two_places(counts[c]);
  return row;
}

void print_occurrence_chart(Printer& printer, std::span<const Drawing> latest, int highest,
                            std::string_view chart_bonus_code) {
  print_chart_heading(printer, {.title = "Lottery Data Base OCCURRENCE CHART",
                                .title_indent = 24,
                                .bonus_code = chart_bonus_code});
  printer.line("    __________________ NUMBER OCCURRENCE - LAST 50 DRAWINGS __________________");
  printer.end_line();
  printer.line("D# -50    -40    -30       -25       -20       -15       -10        -5      -1");
  printer.line("    -|------|------|---------|---------|---------|---------|---------|-------|");
  const BonusPositions counted = bonus_positions_of_code(chart_bonus_code);
  for (int number = 1; number <= highest; ++number) {
    printer.line(occurrence_row(number, occurrence_counts(latest, number, counted)));
  }
  print_explanation_box_top(printer);
  printer.line("* This chart displays the occurrence of each number drawn (Column 1) over the *");
  printer.line("* past 50 drawings, beginning at your drawing reference point. In other words *");
  printer.line("* the column labeled '-1' shows the occurrence of  each number drawn over the *");
  printer.line("* last 50 drawings in your PICK 6 from " + two_places(highest) +
               " lottery data base. The column '-50' *");
  printer.line("* displays the number occurrence for the drawings 50 to 100 back in your data *");
  printer.line("* base, the column '-30' displays the number occurrence for drawings 30 to 80 *");
  printer.line("* back, and column '-15' shows 15 to 65 drawings back number occurrence, etc. *");
  printer.line(kExplanationBoxEdge);
  print_closing_block(printer);
}

}  // namespace quorvix

// The hit sequence chart: for every number a row over the 25 latest drawings,
// "##" where it was drawn as a main number, "BB" where as a bonus number (when
// they count), otherwise how many drawings in a row it has been missing; then
// a box that explains it.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "common/files/drawings.h"
#include "common/printer/printer.h"

namespace quorvix {

// The window the cells are counted over: the 50 latest records, which end
// with the recorded drawing D (all D when fewer), the last of them in column 50.
inline constexpr int kSequenceWindow = 50;
// The row shows the last 25 of them (columns 26 to 50).
inline constexpr int kSequenceShown = 25;

inline constexpr int kMainHit = 99;
inline constexpr int kBonusHit = 98;

// Cells 1 to 50 (index 0 to 49): kMainHit, kBonusHit, the missing run up to
// that record, or 0 where no record falls.
using SequenceCells = std::array<int, kSequenceWindow>;

// The cells of `number` over the window: the last 50 of `latest` (all of
// them when fewer), the last one in column 50.
SequenceCells sequence_cells(std::span<const Drawing> latest, int number,
                             std::string_view chart_bonus_code);

struct HitSequenceChart {
  int highest = 0;              // N
  int recorded = 0;             // D, as the box names it
  std::string_view bonus_code;  // the chart bonus code: "0", "1", "2", or "3" (left out)
  // The latest drawings of the database in file order, the last of them the
  // recorded drawing D: the window is their last 50.
  std::span<const Drawing> drawings;
};

void print_hit_sequence_chart(Printer& printer, const HitSequenceChart& chart);

}  // namespace quorvix

// The number occurrence chart: for every number of the game, how often it was
// drawn in windows of 50 consecutive drawings sliding over the latest 100.
//
// The latest drawings fill 100 slots, the latest drawing slot 100 and the one
// before it slot 99 (with fewer than 100 drawings the first slots stay
// empty). A window W(m) counts the number's marks in slots m - 49 to m: the
// row shows W(50), W(60), W(70) and then W(76) to W(100), one slot apart,
// W(100) being the latest 50 drawings.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "common/files/drawings.h"
#include "common/game/game_rules.h"
#include "common/printer/printer.h"

namespace quorvix {

inline constexpr int kOccurrenceSlots = 100;
inline constexpr int kOccurrenceWindow = 50;
// W(50), W(60), W(70), W(76), W(77), ..., W(100).
inline constexpr int kOccurrenceColumns = 28;

using OccurrenceCounts = std::array<int, kOccurrenceColumns>;

// The windows of `number` over the latest drawings (at most 100, in file
// order; more is std::invalid_argument): a drawing marks the number when it
// is one of its main numbers or stands in a bonus field of `counted`, once
// however many fields hold it.
OccurrenceCounts occurrence_counts(std::span<const Drawing> latest, int number,
                                   BonusPositions counted);

// The number's printed row: the number and ") ", W(50), W(60) and W(70) apart,
// then the 25 fine windows in "##" each, with nothing between them.
std::string occurrence_row(int number, const OccurrenceCounts& counts);

// The whole printout for the chart bonus code ("0" to "3"): the heading, the
// rows of the numbers 1 to N, each printed as soon as it is counted, the
// explanation box and the closing title.
void print_occurrence_chart(Printer& printer, std::span<const Drawing> latest, int highest,
                            std::string_view chart_bonus_code);

}  // namespace quorvix

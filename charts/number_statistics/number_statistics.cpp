/*
 * Turns the drawings into one line per number by joining two counts, one over the whole span and
 * one over its tail. The average from the first count sets the band, and the band then gives each
 * number its status.
 */
#include "charts/number_statistics/number_statistics.h"

#include <algorithm>

#include "charts/frame/counting_pass.h"
#include "common/game/hits.h"

namespace quorvix {

NumberStatistics compile_statistics(std::span<const Drawing> drawings, const GameSetup& game) {
  const CountingPass pass = count_drawings(drawings, game);
  // The minimum keeps the unsigned subtraction from wrapping: 250 drawings start at 240, while 4
  // start at 0 and are all counted.
  const std::size_t last_ten_from =
      drawings.size() - std::min(drawings.size(), static_cast<std::size_t>(kLastTenDrawings));
  const HitCounts last_ten = count_hits(drawings.subspan(last_ten_from));

  NumberStatistics statistics;
  statistics.average_hits = pass.average_hits;
  // The band is that of the recorded drawings the setup counts.
  const Band band = statistics_band(pass.average_hits, game.drawings);
  for (int number = 1; number <= game.highest; ++number) {
    const int hits = pass.hits.of(number);
    statistics.numbers.push_back({.number = number,
                                  .hits = hits,
                                  .last_ten = last_ten.of(number),
                                  .status = classify(static_cast<float>(hits), band)});
  }
  return statistics;
}

// Average shares the final return, which also covers a value outside the enumerators.
std::string_view status_text(NumberStatus status) {
  switch (status) {
    case NumberStatus::Due:
      return "DUE";
    case NumberStatus::Hot:
      return "HOT";
    case NumberStatus::Average:
      break;
  }
  return "AVG";
}

}  // namespace quorvix

// What the statistics chart shows of each number: its hit count over the
// recorded drawings, over the last ten of them, and its status against the
// band around the average hits.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/game/bands.h"

namespace quorvix {

// The drawings at the end of the file that the last-ten count covers.
inline constexpr int kLastTenDrawings = 10;

struct NumberLine {
  int number = 0;
  int hits = 0;
  int last_ten = 0;
  NumberStatus status = NumberStatus::Average;
};

struct NumberStatistics {
  float average_hits = 0;
  std::vector<NumberLine> numbers;  // 1 to N, in number order
};

// The counting pass over the recorded drawings (the game's T of them, in file
// order), the band of T drawings and each number's status.
NumberStatistics compile_statistics(std::span<const Drawing> drawings, const GameSetup& game);

// "DUE", "HOT" or "AVG".
std::string_view status_text(NumberStatus status);

}  // namespace quorvix

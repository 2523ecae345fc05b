#pragma once
// For a guarantee m/k on S positions: all games (6-subsets), all draws
// (k-subsets), and for each game the draws it meets in at least m positions.

#include <cstdint>
#include <span>
#include <vector>

#include "tools/wheel_builder/subsets.hpp"

namespace quorvix::wheels {

constexpr int kGameSize = 6;

class CoverTable {
 public:
  CoverTable(int positions, int match, int drawn);

  const SubsetIndex& games() const { return games_; }
  const SubsetIndex& draws() const { return draws_; }
  int match() const { return match_; }
  int drawn() const { return drawn_; }

  // Numbers of the draws that game `game` meets in at least m positions.
  std::span<const std::int32_t> covered_by(int game) const {
    const auto begin = offsets_[static_cast<std::size_t>(game)];
    const auto end = offsets_[static_cast<std::size_t>(game) + 1];
    return {covered_.data() + begin, static_cast<std::size_t>(end - begin)};
  }

 private:
  int match_;
  int drawn_;
  SubsetIndex games_;
  SubsetIndex draws_;
  std::vector<std::int64_t> offsets_;
  std::vector<std::int32_t> covered_;
};

}  // namespace quorvix::wheels

/*
 * Turns a system and its plan into games ready for the file. A full system lists every subset
 * directly; otherwise a search returns game numbers, which are sorted, filled up and then
 * translated from masks to positions. The covering stays in front because its size is reported as
 * a prefix of the list.
 */
#include "tools/wheel_builder/wheel_games.hpp"

#include <algorithm>

#include "tools/wheel_builder/cover_table.hpp"
#include "tools/wheel_builder/greedy.hpp"

namespace quorvix::wheels {

namespace {

// Bit p becomes position p + 1, in ascending order. The mask may have at most six bits set, as
// Game has room for no more.
Game positions_of(Mask game) {
  Game positions{};
  std::size_t i = 0;
  for (int p = 0; p < 32; ++p) {
    if (game & (Mask{1} << p)) positions[i++] = p + 1;
  }
  return positions;
}

std::vector<Game> games_of(const SubsetIndex& games, const std::vector<int>& numbers) {
  std::vector<Game> out;
  for (const int g : numbers) out.push_back(positions_of(games.mask(g)));
  return out;
}

}  // namespace

WheelGames build_wheel_games(const WheelSystem& system, const BuildPlan& plan, const SearchSettings& settings) {
  if (plan.method == Method::every_game) {
    const SubsetIndex all(system.positions, kGameSize);
    std::vector<int> numbers(static_cast<std::size_t>(all.size()));
    for (int g = 0; g < all.size(); ++g) numbers[static_cast<std::size_t>(g)] = g;
    return {games_of(all, numbers), all.size()};
  }

  const CoverTable table(system.positions, system.match, system.drawn);
  auto covering = plan.method == Method::orbits ? orbit_covering(system, table, plan.orbits, settings)
                                                : shrink_covering(system, table, plan.shrink, settings);
  // The empty result, with covering 0, tells the caller that the search failed; no filling games
  // are added.
  if (covering.empty()) return {};
  // Game numbers follow the lexicographic order of the games.
  std::sort(covering.begin(), covering.end());
  // The size is taken before `covering` is moved away, and so doesn't count the filling games.
  const int size = static_cast<int>(covering.size());
  return {games_of(table.games(), fill_to(table, std::move(covering), system.games)), size};
}

}  // namespace quorvix::wheels

/*
 * Enumerates every possible draw and looks for the first game that matches enough of its numbers.
 * One pass gives the number of covered draws and the shortest prefix of games that covers them
 * all.
 */
#include "tools/wheel_verifier/coverage.hpp"

#include <algorithm>
#include <functional>

namespace quorvix::wheel_check {

namespace {

// Calls `visit` with every k-subset of 1..positions, as its list of numbers.
void each_subset(int positions, int k, const std::function<void(const std::vector<int>&)>& visit) {
  std::vector<int> subset;
  // Each level adds a larger number than the last and takes it off again after the call, so every
  // subset appears once, in ascending order.
  const std::function<void(int)> extend = [&](int from) {
    if (static_cast<int>(subset.size()) == k) {
      visit(subset);
      return;
    }
    for (int p = from; p <= positions; ++p) {
      subset.push_back(p);
      extend(p + 1);
      subset.pop_back();
    }
  };
  extend(1);
}

// A position repeated within a game would count twice, so the games must hold distinct positions.
int common_numbers(const Game& game, const std::vector<int>& draw) {
  int common = 0;
  for (const int p : draw) common += static_cast<int>(std::count(game.begin(), game.end(), p));
  return common;
}

}  // namespace

Guarantee next_stronger(Guarantee g) {
  if (g.match < g.drawn) return {g.match + 1, g.drawn};
  return {g.match + 1, g.match + 1};
}

Coverage coverage_of(const std::vector<Game>& games, int positions, Guarantee g) {
  Coverage result;
  int longest_wait = 0;  // largest index of the first game that covers a subset
  bool all_covered = true;
  each_subset(positions, g.drawn, [&](const std::vector<int>& draw) {
    ++result.total;
    for (std::size_t i = 0; i < games.size(); ++i) {
      if (common_numbers(games[i], draw) >= g.match) {
        ++result.covered;
        // A prefix covers everything once it includes the first covering game of each draw. If
        // three draws are first covered by games 1, 4 and 2, the first four games are needed.
        longest_wait = std::max(longest_wait, static_cast<int>(i) + 1);
        // Leaves only this draw's visit; the enumeration goes on with the next draw.
        return;
      }
    }
    all_covered = false;
  });
  result.shortest_prefix = all_covered ? longest_wait : 0;
  return result;
}

}  // namespace quorvix::wheel_check

/*
 * Judges one wheel file in stages, all adding messages to one report. Malformed text ends the
 * judging at once; otherwise the game count and repeats are tested for both kinds of system, and
 * then a full system is compared with the generated list of 6-subsets while an abbreviated one has
 * its coverage counted. A fault found after the text stage does not stop the later ones.
 */
#include "tools/wheel_verifier/system_check.hpp"

#include <algorithm>
#include <set>

namespace quorvix::wheel_check {

namespace {

Game sorted(Game game) {
  std::sort(game.begin(), game.end());
  return game;
}

// Every 6-subset of 1..S, in lexicographic order.
std::vector<Game> every_game(int positions) {
  std::vector<Game> all;
  for (int a = 1; a <= positions; ++a)
    for (int b = a + 1; b <= positions; ++b)
      for (int c = b + 1; c <= positions; ++c)
        for (int d = c + 1; d <= positions; ++d)
          for (int e = d + 1; e <= positions; ++e)
            for (int f = e + 1; f <= positions; ++f) all.push_back({a, b, c, d, e, f});
  return all;
}

void check_repeats(const std::vector<Game>& games, std::vector<std::string>& failures) {
  std::set<Game> seen;
  for (std::size_t i = 0; i < games.size(); ++i) {
    // Sorting makes the same six numbers equal in whatever order they stand, so 2,1,3,4,5,6
    // repeats 1,2,3,4,5,6. The game number is also the file's line number, since a faulty line has
    // already ended the check.
    if (!seen.insert(sorted(games[i])).second) failures.push_back("game " + std::to_string(i + 1) + " repeats an earlier game");
  }
}

void check_full(const SystemEntry& system, const std::vector<Game>& games, std::vector<std::string>& failures) {
  // Compared exactly, so a game written out of ascending order fails too.
  if (games != every_game(system.positions)) {
    failures.push_back("not every 6-subset of 1.." + std::to_string(system.positions) + " once in lexicographic order");
  }
}

std::string label(Guarantee g) { return std::to_string(g.match) + "/" + std::to_string(g.drawn); }

}  // namespace

SystemReport check_system(const SystemEntry& system, std::string_view file_text) {
  SystemReport report;
  const auto text = read_wheel_text(file_text, system.positions);
  report.failures = text.errors;
  if (!text.errors.empty()) return report;

  const auto& games = text.games;
  if (static_cast<int>(games.size()) != system.games) {
    report.failures.push_back(std::to_string(games.size()) + " games instead of " + std::to_string(system.games));
  }
  check_repeats(games, report.failures);
  if (system.full) {
    check_full(system, games, report.failures);
    return report;
  }

  const Guarantee guarantee{system.match, system.drawn};
  report.guarantee = coverage_of(games, system.positions, guarantee);
  if (report.guarantee->covered != report.guarantee->total) {
    report.failures.push_back("guarantee " + label(guarantee) + " not met: " +
                              std::to_string(report.guarantee->total - report.guarantee->covered) + " of " +
                              std::to_string(report.guarantee->total) + " " + std::to_string(system.drawn) +
                              "-subsets have no game holding " + std::to_string(system.match) + " of them");
  }
  const auto stronger = next_stronger(guarantee);
  // The stronger figures are for the report and add no failure; they stay empty when more numbers
  // would be drawn than the system has positions, or more than six matched.
  if (stronger.drawn <= system.positions && stronger.match <= 6) {
    report.stronger = coverage_of(games, system.positions, stronger);
  }
  return report;
}

}  // namespace quorvix::wheel_check

/*
 * Finds coverings by building greedy start designs and annealing copies of them in parallel, one
 * seed per job. The shrinking search feeds each success, less one game, into the next smaller
 * size; the orbit search prepares several starts of the final size and spreads the jobs over them.
 * Both take the lowest successful job, so the same settings give the same design whatever the
 * thread timing, and both return an empty list on failure.
 */
#include "tools/wheel_builder/search.hpp"

#include <chrono>

#include "tools/wheel_builder/greedy.hpp"
#include "tools/wheel_builder/orbit_design.hpp"
#include "tools/wheel_builder/parallel_jobs.hpp"
#include "tools/wheel_builder/point_group.hpp"

namespace quorvix::wheels {

namespace {

// Job, size and letter enter at bits 0, 24 and 48, so jobs and sizes below 2^24 don't overlap:
// size 7 with job 3 contributes 7 * 2^24 + 3. Each size thus gets fresh random sequences from the
// same base seed.
std::uint64_t job_seed(const SearchSettings& settings, const WheelSystem& system, int size, int job) {
  return settings.seed ^ (static_cast<std::uint64_t>(system.letter) << 48) ^
         (static_cast<std::uint64_t>(size) << 24) ^ static_cast<std::uint64_t>(job);
}

// Anneals copies of `start` with different seeds; the design of the lowest
// seed that covers everything.
std::optional<OrbitDesign> anneal_seeds(const OrbitDesign& start, const WheelSystem& system, const AnnealSchedule& schedule,
                                        int seeds, const SearchSettings& settings) {
  const int size = start.game_count();
  const SearchJob<OrbitDesign> job = [&](int j, const std::function<bool()>& stop) -> std::optional<OrbitDesign> {
    // Jobs run at the same time, so each needs its own design and generator; `start` is only read.
    OrbitDesign design = start;
    Random random(job_seed(settings, system, size, j));
    if (anneal(design, schedule, random, stop)) return design;
    return std::nullopt;
  };
  auto found = lowest_success(seeds, settings.threads, job);
  if (!found) return std::nullopt;
  return std::move(found->second);
}

// Tries each removal on a copy and keeps the one that leaves the fewest draws uncovered; on a tie
// the earliest representative goes. The design must hold at least one representative, or `best`
// stays empty and can't be dereferenced.
OrbitDesign without_weakest(const OrbitDesign& design) {
  std::optional<OrbitDesign> best;
  for (std::size_t r = 0; r < design.representatives().size(); ++r) {
    OrbitDesign smaller = design;
    smaller.remove(r);
    if (!best || smaller.uncovered() < best->uncovered()) best = std::move(smaller);
  }
  return std::move(*best);
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void note(const SearchSettings& settings, const WheelSystem& system, int size, bool covered,
          std::chrono::steady_clock::time_point start) {
  if (settings.log == nullptr) return;
  *settings.log << "  " << system.letter << ": " << size << " games " << (covered ? "cover" : "not reached")
                << " (" << seconds_since(start) << " s)\n";
  settings.log->flush();
}

}  // namespace

std::vector<int> shrink_covering(const WheelSystem& system, const CoverTable& table, const ShrinkPlan& plan,
                                 const SearchSettings& settings) {
  // Under the identity alone each orbit is a single game, so removing a representative lowers the
  // game count by exactly one.
  const auto group = PointGroup::trivial(system.positions);
  const OrbitTables orbits(table, group);
  OrbitDesign start(table, orbits);
  greedy_extend(start, system.games);

  std::optional<OrbitDesign> best;
  // On entry to each pass `start` holds `size` games. If the best known size exceeds the system's
  // games, no pass runs and the result is empty.
  for (int size = system.games; size >= system.best_known; --size) {
    const auto begun = std::chrono::steady_clock::now();
    auto found = anneal_seeds(start, system, plan.schedule, plan.seeds, settings);
    note(settings, system, size, found.has_value(), begun);
    // Smaller sizes start from a success at this one, so there is nothing to go on with; `best`
    // still holds the previous size.
    if (!found) break;
    best = std::move(found);
    if (size > system.best_known) start = without_weakest(*best);
  }
  return best ? best->games() : std::vector<int>{};
}

std::vector<int> orbit_covering(const WheelSystem& system, const CoverTable& table, const OrbitPlan& plan,
                                const SearchSettings& settings) {
  const auto group = PointGroup::rotating_blocks(system.positions, plan.block_length);
  const OrbitTables orbits(table, group);
  const int order = group.order();

  // Orbits of games that a non-trivial rotation keeps in place.
  std::vector<int> short_orbits;
  for (int g = 0; g < table.games().size(); ++g) {
    // Testing for the canonical game takes one game per orbit, so no orbit is offered twice.
    if (orbits.game_canonical(g) == g && orbits.game_stabilizer_size(g) > 1) short_orbits.push_back(g);
  }
  std::vector<OrbitDesign> starts;
  // Bit i of `choice` says whether short orbit i is in the design, so the number of short orbits
  // must stay below the bit width of unsigned.
  for (unsigned choice = 0; choice < (1u << short_orbits.size()); ++choice) {
    OrbitDesign design(table, orbits);
    for (std::size_t i = 0; i < short_orbits.size(); ++i) {
      if (choice & (1u << i)) design.add({short_orbits[i], false});
    }
    const int rest = system.games - design.game_count();
    // The games still to place must form whole orbits. For order 3 and 10 games, one chosen orbit
    // of size 1 leaves 9, which is three full orbits; two such leave 8, and the choice is dropped.
    if (rest < 0 || rest % order != 0) continue;
    greedy_extend(design, rest / order);
    starts.push_back(std::move(design));
  }

  const auto begun = std::chrono::steady_clock::now();
  const int choices = static_cast<int>(starts.size());
  const SearchJob<OrbitDesign> job = [&](int j, const std::function<bool()>& stop) -> std::optional<OrbitDesign> {
    // Jobs go round the starts: with 3 choices, jobs 0, 1, 2 take starts 0, 1, 2 and job 3 returns
    // to start 0 with another seed. Every start is thus tried once before one is repeated.
    OrbitDesign design = starts[static_cast<std::size_t>(j % choices)];
    Random random(job_seed(settings, system, system.games, j));
    if (anneal(design, plan.schedule, random, stop)) return design;
    return std::nullopt;
  };
  // If no choice fitted, the job count is 0: no job runs, the modulo by `choices` is never
  // reached, and the result is empty.
  auto found = lowest_success(choices * plan.seeds, settings.threads, job);
  note(settings, system, system.games, found.has_value(), begun);
  return found ? found->second.games() : std::vector<int>{};
}

}  // namespace quorvix::wheels

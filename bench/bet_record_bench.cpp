// Speed of a bet's record over the history (zynmenu check --history): a
// 210-game bet (system E) against 1,000 to 100,000 real drawings (the
// histories repeated, in a 6/49 game with two bonus numbers), through the
// record's position masks and through a plain loop of every game against
// every drawing, number by number, by the same rules, in the same run; and
// the whole command over 100,000 drawings, the database read, put in time
// order and reported.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "bench/real_histories.h"
#include "common/bets/bet_record.h"
#include "common/bets/checked_bet.h"
#include "common/bets/saved_bet.h"
#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/game/bet_hits.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvix;

// The wheel files as installed with the suite.
SuiteDir installed() { return SuiteDir(fs::path(QUORVIX_SOURCE_DIR) / "data"); }

const SavedBet kSystemE{.size = 10,
                        .games = 210,
                        .bonus_answer = "",
                        .letter = "E",
                        .numbers = {3, 9, 14, 22, 27, 31, 40, 44, 45, 49}};

// The record as a plain loop makes it: every game against every drawing.
BetRecord plain_record(const std::vector<GameNumbers>& games, const std::vector<Drawing>& drawings,
                       BonusPositions bonus) {
  BetRecord record;
  for (const Drawing& drawing : drawings) {
    ++record.drawings;
    std::array<int, kHitClassCount> won{};
    for (const GameNumbers& game : games) {
      if (const auto hit = hit_class(game_hits(game, drawing, bonus))) ++won[class_index(*hit)];
    }
    for (std::size_t c = 0; c < kHitClassCount; ++c) {
      if (won[c] == 0) continue;
      ClassRecord& of_class = record.classes[c];
      ++of_class.drawings;
      of_class.games += won[c];
      of_class.latest.insert(of_class.latest.begin(), drawing.date);
      if (of_class.latest.size() > kLatestDatesKept) of_class.latest.pop_back();
    }
  }
  return record;
}

void record_masks(benchmark::State& state) {
  const std::vector<Drawing> drawings = bench::repeated_histories(static_cast<int>(state.range(0)));
  state.SetLabel(bench::histories_source());
  const CheckedBet bet = with_wheel(installed(), kSystemE);
  if (bet_record(bet, drawings, kBothBonusPositions) !=
      plain_record(bet.games(), drawings, kBothBonusPositions)) {
    state.SkipWithError("the record differs from the plain loop's");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(bet_record(bet, drawings, kBothBonusPositions));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(record_masks)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void record_plain_loop(benchmark::State& state) {
  const std::vector<Drawing> drawings = bench::repeated_histories(static_cast<int>(state.range(0)));
  const std::vector<GameNumbers> games = with_wheel(installed(), kSystemE).games();
  for (auto _ : state) benchmark::DoNotOptimize(plain_record(games, drawings, kBothBonusPositions));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(record_plain_loop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A suite directory of the installed data with drive A holding the drawings
// and the bet saved.
class BenchSuite {
 public:
  explicit BenchSuite(const std::vector<Drawing>& drawings) : dir_("bet-record") {
    const SuiteDir suite(dir_.root());
    install_missing_files(fs::path(QUORVIX_SOURCE_DIR) / "data", suite);
    const GameSetup game = bench::history_game(static_cast<int>(drawings.size()));
    write_setup(suite, "setupa.zyn", game);
    write_setup(suite, "setup.zyn", game);
    DrawingDatabase(suite, game).write_all(game, drawings);
    write_saved_bet(suite, kSystemE);
  }
  const fs::path& root() const { return dir_.root(); }

 private:
  bench::BenchSuiteDir dir_;
};

void whole_command(benchmark::State& state) {
  const BenchSuite bench(bench::repeated_histories(static_cast<int>(state.range(0))));
  const CommandSetting setting{.suite_root = bench.root(),
                               .installed_data = fs::path(QUORVIX_SOURCE_DIR) / "data"};
  const std::vector<std::string> arguments{"check", "--history"};
  for (auto _ : state) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    if (run_command(arguments, {in, out, err}, setting) != kExitDone) {
      state.SkipWithError(err.str().c_str());
      return;
    }
    benchmark::DoNotOptimize(out.str());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(whole_command)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

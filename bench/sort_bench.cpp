// Speed of the sort of the drawing database. ZYNSORT itself (the file read,
// the drawings put in time order, the file written and flushed, the setup and
// sort flag files written, its progress figures on a scripted console) on
// 10,000 and 100,000 real drawings, made by repeating the real histories with
// their years shifted; and the sort alone in memory against the bubble sort
// the sort once was (a table of keys, passes until one exchanges nothing) on
// the same drawings, at 1,000 and 10,000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "bench/real_histories.h"
#include "common/console/console.h"
#include "common/console/scripted_backend.h"
#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/game/calendar.h"
#include "common/game/drawing_order.h"
#include "common/printer/recording_print_device.h"
#include "sort/sort_program.h"

namespace {

using namespace quorvix;

// The bubble sort of the key table: record references in file order, keys
// the dates in time order through the century window; a pass compares every
// neighbouring pair and exchanges those out of order, until a pass exchanges
// nothing. Equal keys are never exchanged, so it is stable.
std::vector<std::size_t> bubble_sorted_order(const std::vector<Drawing>& drawings) {
  std::vector<int> keys;
  keys.reserve(drawings.size());
  for (const Drawing& drawing : drawings) keys.push_back(date_order_key(drawing.date));
  std::vector<std::size_t> order(drawings.size());
  std::iota(order.begin(), order.end(), 0);
  for (std::size_t pass = 1; pass < drawings.size(); ++pass) {
    bool swapped = false;
    for (std::size_t i = 1; i < drawings.size(); ++i) {
      if (keys[i] < keys[i - 1]) {
        std::swap(keys[i], keys[i - 1]);
        std::swap(order[i], order[i - 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
  return order;
}

void bubble_sort(benchmark::State& state) {
  const std::vector<Drawing> drawings = bench::repeated_histories(static_cast<int>(state.range(0)));
  // The stable sort gives the bubble sort's order.
  std::vector<Drawing> sorted = drawings;
  sort_by_date(sorted);
  const std::vector<std::size_t> order = bubble_sorted_order(drawings);
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (!(drawings[order[i]] == sorted[i])) {
      state.SkipWithError("the orders differ");
      return;
    }
  }
  for (auto _ : state) benchmark::DoNotOptimize(bubble_sorted_order(drawings));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetLabel(bench::histories_source());
}
BENCHMARK(bubble_sort)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void stable_sort_in_memory(benchmark::State& state) {
  const std::vector<Drawing> drawings = bench::repeated_histories(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<Drawing> sorted = drawings;
    sort_by_date(sorted);
    benchmark::DoNotOptimize(sorted);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetLabel(bench::histories_source());
}
BENCHMARK(stable_sort_in_memory)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ZYNSORT from its start to its hand-over, on a database written afresh
// (unsorted) before each run.
void zynsort_program(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::vector<Drawing> drawings = bench::repeated_histories(count);
  const bench::BenchSuiteDir dir("sort");
  const SuiteDir suite(dir.root());
  const GameSetup setup = bench::history_game(count);
  const DrawingDatabase database(suite, setup);
  ScriptedBackend backend;
  Console console(backend);
  RecordingPrintDevice printer;
  SuiteContext context{console, suite, printer, [] { return LocalTime{}; }};
  for (auto _ : state) {
    state.PauseTiming();
    write_setup(suite, kCurrentSetupFile, setup);
    database.write_all(setup, drawings);
    state.ResumeTiming();
    if (make_program<SortProgram>(context)->run() != ProgramName::Zynnew2 ||
        read_flag(suite, kSortFlagFile) != kJustSorted) {
      state.SkipWithError("the sort failed");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.SetLabel(bench::histories_source());
}
BENCHMARK(zynsort_program)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

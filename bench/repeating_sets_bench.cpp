// Speed of the repeating sets chart (ZYNSTAT3). The search, each number's
// drawings as a bitset, against the chart's literal loop that recounts every
// set drawing by drawing, on the same random databases: N = 49 with W = 100,
// N = 70 with W = 1,000 and W = 10,000 drawings analysed. The literal loop
// runs bare (its visits alone) and, where it finishes in reasonable time,
// with what the chart does on each visit besides: a keyboard poll and its
// progress line on the console. Its per-visit cost ("time_per_visit") gives
// the time of the sizes it is not run on: visits = (C(N, 3) + N - 1) x W.
//
// Then the whole chart as a user runs it, from its start to its hand-back:
// the database read, the questions, the search and the printout written to
// the printouts folder, on the whole German history (../shared/data or
// QUORVIX_HISTORY_DIR, imported as `zynmenu import --highest 49 --bonus 0`
// imports it; skipped when the file is not there). charts_bench has the
// chart of 10,000 drawings.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/real_histories.h"
#include "charts/repeating_sets/progress_panel.h"
#include "charts/repeating_sets/repeating_sets.h"
#include "charts/repeating_sets/repeating_sets_program.h"
#include "common/console/console.h"
#include "common/console/scripted_backend.h"
#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/files/suite_dir.h"
#include "common/history/import_history.h"
#include "common/printer/file_print_device.h"
#include "common/suite/program.h"
#include "tests/support/literal_repeating_sets.h"
#include "tests/support/random_drawings.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvix;
using quorvix::testing::literal_repeating_sets;
using quorvix::testing::random_drawings;

// The random database of a size: N numbers, W drawings, one bonus number each.
std::vector<Drawing> database(int highest, int drawings) {
  return random_drawings(
      {.count = drawings, .highest = highest, .bonus = 1, .seed = static_cast<unsigned>(drawings)});
}

double literal_visits(int highest, int drawings) {
  const double n = highest;
  return (n * (n - 1) * (n - 2) / 6 + (n - 1)) * drawings;
}

// Seconds a visit, shown with its prefix ("8.1n": 8.1 ns).
benchmark::Counter time_per_visit(int highest, int drawings) {
  return benchmark::Counter(
      literal_visits(highest, drawings),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Search(benchmark::State& state) {
  const int highest = static_cast<int>(state.range(0));
  const std::vector<Drawing> drawings = database(highest, static_cast<int>(state.range(1)));
  long sets = 0;
  for (auto _ : state) {
    sets = 0;
    RepeatingSetsSearch search(drawings, highest, kBothBonusPositions);
    search.run([&](const RepeatingSet&) { ++sets; }, [](const SearchProgress&) { return true; });
    benchmark::DoNotOptimize(sets);
  }
  state.counters["sets"] = static_cast<double>(sets);
}

void BM_LiteralLoop(benchmark::State& state) {
  const int highest = static_cast<int>(state.range(0));
  const int count = static_cast<int>(state.range(1));
  const std::vector<Drawing> drawings = database(highest, count);
  for (auto _ : state) {
    benchmark::DoNotOptimize(literal_repeating_sets(drawings, highest, kBothBonusPositions));
  }
  state.counters["visits"] = literal_visits(highest, count);
  state.counters["time_per_visit"] = time_per_visit(highest, count);
}

// A console whose keyboard never has a key waiting.
class IdleKeyboard final : public Backend {
 public:
  void screen_changed(const Screen&) override {}
  Key poll_key(const Screen&) override { return {}; }
  Key wait_key(const Screen&) override { return {}; }
  void beep() override {}
  void buzz() override {}
  void pause(const Screen&, long) override {}
};

// The literal loop with the chart's keyboard poll and progress line at every visit.
void BM_LiteralLoopWithPollAndProgress(benchmark::State& state) {
  const int highest = static_cast<int>(state.range(0));
  const int count = static_cast<int>(state.range(1));
  const std::vector<Drawing> drawings = database(highest, count);
  IdleKeyboard keyboard;
  Console console(keyboard);
  for (auto _ : state) {
    benchmark::DoNotOptimize(literal_repeating_sets(
        drawings, highest, kBothBonusPositions, [&](int x, int y, int z, int d) {
          benchmark::DoNotOptimize(console.inkey());
          show_progress(console, {.x = x, .y = y, .z = z, .drawings = d}, highest);
        }));
  }
  state.counters["time_per_visit"] = time_per_visit(highest, count);
}

// A suite directory whose drive A holds a history imported as the command
// line imports it.
class ImportedSuite {
 public:
  ImportedSuite(const std::string& name, const fs::path& history, int highest, int bonus)
      : dir_(name), suite_(dir_.root()) {
    write_drive_letter(suite_, "A");
    write_flag(suite_, kSortFlagFile, 0);
    for (std::string_view file : {kCurrentSetupFile, std::string_view("setupa.zyn")}) {
      write_setup(suite_, file, {"A", "N", "0", 0, 0});
    }
    std::ifstream in(history, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ImportRequest request;
    request.highest = highest;
    request.bonus_count = bonus;
    import_history(suite_, text.str(), request);
  }
  const SuiteDir& suite() const { return suite_; }

 private:
  bench::BenchSuiteDir dir_;
  SuiteDir suite_;
};

fs::path german_history() { return bench::shared_data() / "de_lotto6aus49.csv"; }

// ZYNSTAT3 from its start to its hand-back: Enter at the drawings question
// (all of them), a key at the warning and at the printer prompt, the keyboard
// polled once as the search starts; the printout written to the printouts folder.
void BM_WholeChartGermanHistory(benchmark::State& state) {
  if (!fs::exists(german_history())) {
    state.SkipWithError("de_lotto6aus49.csv is not in the histories folder (QUORVIX_HISTORY_DIR)");
    return;
  }
  static const ImportedSuite suite("repeating-sets-de", german_history(), 49, 0);
  const fs::path printouts = suite.suite().root() / "printouts";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(printouts);
    auto backend = std::make_unique<ScriptedBackend>("<Enter>  <Idle>");
    auto console = std::make_unique<Console>(*backend);
    auto printer = std::make_unique<FilePrintDevice>(printouts, system_clock());
    SuiteContext context{*console, suite.suite(), *printer, system_clock()};
    state.ResumeTiming();
    const ProgramName next = make_program<RepeatingSetsProgram>(context)->run();
    printer.reset();  // the printout's file closed
    if (next != ProgramName::Zynnew2 || !backend->script_used_up()) {
      state.SkipWithError("the chart did not end as scripted");
      break;
    }
  }
  state.counters["drawings"] = read_setup(suite.suite(), kCurrentSetupFile).drawings;
}

}  // namespace

BENCHMARK(BM_Search)
    ->Args({49, 100})
    ->Args({70, 1000})
    ->Args({70, 10000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiteralLoop)->Args({49, 100})->Args({70, 1000})->Unit(benchmark::kMillisecond);
// Some five seconds: once.
BENCHMARK(BM_LiteralLoop)->Args({70, 10000})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiteralLoopWithPollAndProgress)->Args({49, 100})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeChartGermanHistory)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// Speed of the chart programs on a 10,000-drawing database, each run as a
// user runs it (a scripted console, a printer that keeps its lines in
// memory): ZYNSTAT1's statistics screen, ZYNNEW3's trend chart with its
// average line, ZYNSTAT2's screen listing paged to its end (500 pages, the
// file read once) and its printed listing, ZYNNEW5's occurrence chart and
// ZYNSTAT3's repeating sets chart of all 10,000 drawings, bonus numbers
// included. Each figure is one whole visit: the files read, the counts made,
// every screen cell drawn, every line printed.
// Also the read of the recorded drawings alone, which every visit makes once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "charts/screen_trend/screen_trend_program.h"
#include "charts/occurrence/occurrence_program.h"
#include "charts/number_statistics/number_statistics_program.h"
#include "charts/database_listing/database_listing_program.h"
#include "charts/repeating_sets/repeating_sets_program.h"
#include "common/console/console.h"
#include "common/console/scripted_backend.h"
#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/files/suite_dir.h"
#include "common/game/calendar.h"
#include "common/printer/recording_print_device.h"
#include "common/suite/program.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvix;

constexpr int kDrawings = 10000;

// Drawings of a 6/49 game with one bonus number: six distinct numbers and a
// bonus number apart from them, a date a few days after the one before.
std::vector<Drawing> generated_drawings(int count) {
  std::mt19937 random(2024);
  std::vector<Drawing> drawings;
  CalendarDate date{.year = 1950, .month = 1, .day = 1};
  for (int i = 0; i < count; ++i) {
    std::vector<int> pool(49);
    for (int n = 0; n < 49; ++n) pool[static_cast<std::size_t>(n)] = n + 1;
    std::shuffle(pool.begin(), pool.end(), random);
    Drawing d{.date = mmddyy_text(date)};
    for (std::size_t k = 0; k < 6; ++k) d.main[k] = pool[k];
    d.bonus1 = pool[6];
    drawings.push_back(d);
    // Two drawings a week, within the century window.
    date.day += 3 + i % 2;
    if (date.day > days_in_month(date.month, date.year)) {
      date.day -= days_in_month(date.month, date.year);
      if (++date.month > 12) {
        date.month = 1;
        if (++date.year > 2049) date.year = 1950;
      }
    }
  }
  return drawings;
}

// A suite directory whose drive A holds the drawings, set up for a 6/49 game.
class ChartSuite {
 public:
  explicit ChartSuite(int count)
      : root_(fs::temp_directory_path() /
              ("quorvix-charts-bench-" + std::to_string(::getpid()))),
        suite_((fs::create_directories(root_ / "a"), root_)) {
    const GameSetup setup{.drive = "A", .bonus_flag = "Y", .bonus_code = "1",
                          .drawings = count, .highest = 49};
    write_drive_letter(suite_, "A");
    write_setup(suite_, kCurrentSetupFile, setup);
    write_setup(suite_, "setupa.zyn", setup);
    write_flag(suite_, kSortFlagFile, 0);
    DrawingDatabase(suite_, setup).write_all(setup, generated_drawings(count));
  }
  ~ChartSuite() { fs::remove_all(root_); }
  ChartSuite(const ChartSuite&) = delete;
  ChartSuite& operator=(const ChartSuite&) = delete;

  const SuiteDir& suite() const { return suite_; }

 private:
  fs::path root_;
  SuiteDir suite_;
};

const ChartSuite& chart_suite() {
  static const ChartSuite suite(kDrawings);
  return suite;
}

using Factory = std::unique_ptr<Program> (*)(SuiteContext&);

// One visit of a program from its start to its hand-back, with these keys.
void run_visit(benchmark::State& state, Factory make, const std::string& keys) {
  const SuiteDir& suite = chart_suite().suite();
  for (auto _ : state) {
    state.PauseTiming();
    auto backend = std::make_unique<ScriptedBackend>(keys);
    auto console = std::make_unique<Console>(*backend);
    auto printer = std::make_unique<RecordingPrintDevice>();
    SuiteContext context{*console, suite, *printer, system_clock()};
    state.ResumeTiming();
    const ProgramName next = make(context)->run();
    benchmark::DoNotOptimize(next);
    if (next != ProgramName::Zynnew2 || !backend->script_used_up()) {
      state.SkipWithError("the visit did not end as scripted");
      break;
    }
  }
}

void BM_Statistics(benchmark::State& state) {
  run_visit(state, make_program<NumberStatisticsProgram>, " ");
}

void BM_TrendChartWithAverageLine(benchmark::State& state) {
  run_visit(state, make_program<ScreenTrendProgram>, "y ");
}

// The view item, a key at each of the 500 full pages and at the closing
// prompt, and the return item.
void BM_ScreenListingAllPages(benchmark::State& state) {
  std::string keys = "<Enter>" + std::string(kDrawings / 20, ' ') + " <Up><Enter>";
  run_visit(state, make_program<DatabaseListingProgram>, keys);
  state.counters["pages"] = kDrawings / 20;
}

void BM_PrintedListing(benchmark::State& state) {
  run_visit(state, make_program<DatabaseListingProgram>, "<Down><Enter> <Up><Enter>");
}

// The bonus numbers counted and the chart printed.
void BM_OccurrenceChart(benchmark::State& state) {
  run_visit(state, make_program<OccurrenceProgram>, "y ");
}

// The bonus numbers counted, all drawings, a key at the warning and at the
// printer prompt; the keyboard polled at the search's start and twice more.
void BM_RepeatingSetsChart(benchmark::State& state) {
  run_visit(state, make_program<RepeatingSetsProgram>, "y<Enter>  <Idle><Idle><Idle>");
}

// What each visit reads once: exactly the recorded drawings, checked.
void BM_ReadRecordedDrawings(benchmark::State& state) {
  const DrawingDatabase database(chart_suite().suite(), "A", 49);
  for (auto _ : state) benchmark::DoNotOptimize(database.first(kDrawings));
}

}  // namespace

BENCHMARK(BM_Statistics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrendChartWithAverageLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenListingAllPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintedListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OccurrenceChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeatingSetsChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRecordedDrawings)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

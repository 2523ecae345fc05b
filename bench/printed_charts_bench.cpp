// Speed of the three charts ZYNNEW2 prints, on a database of 10,000 real
// drawings (the real histories repeated with their years shifted, put in time
// order): each read from the database as the chart reads it, computed and
// sent to the printer, whose job becomes a file of the printouts folder.
#include <benchmark/benchmark.h>

#include "analysis/hit_sequence_chart.h"
#include "analysis/skip_hit_chart.h"
#include "analysis/spot_trend_chart.h"
#include "bench/real_histories.h"
#include "common/files/drawings.h"
#include "common/game/drawing_order.h"
#include "common/printer/file_print_device.h"

namespace {

using namespace quorvix;

constexpr int kDrawings = 10000;

// A database of kDrawings in time order and a printer writing job files.
class ChartBench {
 public:
  ChartBench()
      : dir_("charts"),
        suite_(dir_.root()),
        setup_(bench::history_game(kDrawings)),
        database_(suite_, setup_),
        printer_(suite_.printouts(), [] { return LocalTime{}; }) {
    std::vector<Drawing> drawings = bench::repeated_histories(kDrawings);
    sort_by_date(drawings);
    database_.write_all(setup_, drawings);
  }

  const GameSetup& setup() const { return setup_; }
  const DrawingDatabase& database() const { return database_; }
  template <typename Print>
  void print(const char* chart, Print print) {
    Printer printer(printer_, chart);
    print(printer);
    printer.end();
  }

 private:
  bench::BenchSuiteDir dir_;
  SuiteDir suite_;
  GameSetup setup_;
  DrawingDatabase database_;
  FilePrintDevice printer_;
};

// All 10,000 drawings analysed: 10,000 drawing lines.
void spot_trend_chart(benchmark::State& state) {
  ChartBench bench;
  for (auto _ : state) {
    const std::vector<Drawing> analysed =
        bench.database().read({.records = kDrawings, .latest = kDrawings});
    bench.print("spot trend", [&](Printer& printer) {
      print_spot_trend_chart(printer, bench.setup(), analysed);
    });
  }
  state.SetLabel(bench::histories_source());
}
BENCHMARK(spot_trend_chart)->Unit(benchmark::kMillisecond);

// A chart of every drawing, bonus numbers included: the file read to its end,
// then `print`.
template <typename Print>
void chart_of_every_drawing(benchmark::State& state, const char* chart, Print print) {
  ChartBench bench;
  for (auto _ : state) {
    const DrawingFile file = bench.database().read_all();
    bench.print(chart, [&](Printer& printer) { print(printer, file.drawings); });
  }
  state.SetLabel(bench::histories_source());
}

void skip_hit_chart(benchmark::State& state) {
  chart_of_every_drawing(state, "skip and hit", [](Printer& printer, const auto& drawings) {
    print_skip_hit_chart(
        printer, {.highest = 49, .recorded = kDrawings, .bonus_code = "2", .drawings = drawings});
  });
}
BENCHMARK(skip_hit_chart)->Unit(benchmark::kMillisecond);

void hit_sequence_chart(benchmark::State& state) {
  chart_of_every_drawing(state, "hit sequence", [](Printer& printer, const auto& drawings) {
    print_hit_sequence_chart(
        printer, {.highest = 49, .recorded = kDrawings, .bonus_code = "2", .drawings = drawings});
  });
}
BENCHMARK(hit_sequence_chart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

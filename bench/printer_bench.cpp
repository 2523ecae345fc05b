// Speed of a long printout on the suite's printer: a chart of one line per
// drawing (10,000 to 100,000 lines, a form feed every 60) written to the
// printouts folder as the programs print it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/printer/file_print_device.h"

namespace {

namespace fs = std::filesystem;

void BM_PrintLongChart(benchmark::State& state) {
  const auto lines = static_cast<int>(state.range(0));
  const fs::path folder =
      fs::temp_directory_path() / ("quorvix-bench-printouts-" + std::to_string(::getpid()));
  quorvix::FilePrintDevice device(folder, [] { return quorvix::LocalTime{2026, 12, 22, 15, 30, 12}; });
  const std::string drawing = "12/22/26   X    X         X  X            X    X   B";
  for (auto _ : state) {
    quorvix::Printer printer(device, "spot trend");
    for (int i = 1; i <= lines; ++i) {
      printer.text(drawing).tab(70).number(static_cast<float>(i)).end_line();
      if (i % 60 == 0) printer.form_feed();
    }
    printer.end();
    state.PauseTiming();
    fs::remove(device.job_path());
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * lines);
  fs::remove_all(folder);
}
BENCHMARK(BM_PrintLongChart)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

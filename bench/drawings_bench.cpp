// Speed of the passes over the drawing database that every program makes:
// counting it, reading it whole, the latest drawings a chart asks for, and
// rewriting it through the temporary file, on generated databases of 1,000 to
// 100,000 drawings.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/files/drawings.h"

namespace {

namespace fs = std::filesystem;
using quorvix::Drawing;
using quorvix::DrawingDatabase;
using quorvix::GameSetup;
using quorvix::RewriteDecision;
using quorvix::SuiteDir;

// Drawings of a 6/49 game with one bonus number, dates in MMDDYY.
std::vector<Drawing> generated_drawings(int count) {
  std::mt19937 random(1989);
  std::uniform_int_distribution<int> number(1, 49);
  std::vector<Drawing> drawings(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Drawing& d = drawings[static_cast<std::size_t>(i)];
    const int month = i % 12 + 1;
    const int day = i % 28 + 1;
    const int year = i / 336 % 100;
    char date[8];
    std::snprintf(date, sizeof date, "%02d%02d%02d", month, day, year);
    d.date = date;
    for (int& n : d.main) n = number(random);
    d.bonus1 = number(random);
  }
  return drawings;
}

// A fresh temporary suite directory with its drive A folder.
fs::path made_root(int count) {
  const fs::path root = fs::temp_directory_path() / ("quorvix-bench-" + std::to_string(::getpid()) +
                                                     "-" + std::to_string(count));
  fs::create_directories(root / "a");
  return root;
}

// A temporary suite directory with drive A holding `count` drawings.
class GeneratedDatabase {
 public:
  explicit GeneratedDatabase(int count)
      : root_(made_root(count)), suite_(root_), database_(suite_, "A") {
    database_.write_all(header(count), generated_drawings(count));
  }
  GeneratedDatabase(const GeneratedDatabase&) = delete;
  GeneratedDatabase& operator=(const GeneratedDatabase&) = delete;
  ~GeneratedDatabase() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  const DrawingDatabase& database() const { return database_; }
  static GameSetup header(int count) { return GameSetup{"A", "Y", "1", count, 49}; }

 private:
  fs::path root_;
  SuiteDir suite_;
  DrawingDatabase database_;
};

void count_drawings(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  GeneratedDatabase generated(count);
  for (auto _ : state) benchmark::DoNotOptimize(generated.database().count());
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(count_drawings)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

void read_all_drawings(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  GeneratedDatabase generated(count);
  for (auto _ : state) benchmark::DoNotOptimize(generated.database().read_all());
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(read_all_drawings)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond);

// The last 20 drawings: one pass over the whole file, holding 20 drawings.
void latest_twenty_drawings(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  GeneratedDatabase generated(count);
  for (auto _ : state) benchmark::DoNotOptimize(generated.database().latest(20));
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(latest_twenty_drawings)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond);

// Keeps every drawing: the pass, the temporary file, its flush and the rename.
void rewrite_drawings(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  GeneratedDatabase generated(count);
  const auto keep = [](const Drawing&) { return RewriteDecision::keep(); };
  for (auto _ : state) generated.database().rewrite(GeneratedDatabase::header(count), keep);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(rewrite_drawings)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

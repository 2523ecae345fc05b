// Speed of importing a drawing history: the CSV read, every row checked, the
// merge with the recorded drawings, the time order, and the database and
// setup files written (flushed to disk). On the real histories of
// ../shared/data when it is there (QUORVIX_HISTORY_DIR names another
// folder), and on generated histories of 1,000 drawings up to one a day of
// the whole century window.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/files/config.h"
#include "common/game/calendar.h"
#include "common/history/history_csv.h"
#include "common/history/import_history.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvix;

// A fresh suite directory whose drive A is not set up.
class BenchSuite {
 public:
  BenchSuite()
      : root_(fs::temp_directory_path() / ("quorvix-import-bench-" + std::to_string(::getpid()))),
        suite_(root_) {
    fs::create_directories(root_ / "a");
    reset();
  }
  BenchSuite(const BenchSuite&) = delete;
  BenchSuite& operator=(const BenchSuite&) = delete;
  ~BenchSuite() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // Drive A as a first start leaves it: not set up, an empty database.
  void reset() const {
    const GameSetup unset{"A", "N", "0", 0, 0};
    write_drive_letter(suite_, "A");
    write_flag(suite_, kSortFlagFile, 0);
    write_setup(suite_, kCurrentSetupFile, unset);
    write_setup(suite_, "setupa.zyn", unset);
    fs::remove(root_ / "a" / "numbers.zyn");
  }
  const SuiteDir& suite() const { return suite_; }

 private:
  fs::path root_;
  SuiteDir suite_;
};

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path history_dir() {
  if (const char* dir = std::getenv("QUORVIX_HISTORY_DIR")) return dir;
  return fs::path(QUORVIX_SOURCE_DIR) / ".." / "shared" / "data";
}

// A 6/49 history with one bonus number, one drawing a day from 1950 on (the
// century window holds 36,524 days, so at most that many drawings).
std::string generated_history(int count) {
  std::mt19937 random(1989);
  std::string text = "date,n1,n2,n3,n4,n5,n6,bonus\n";
  CalendarDate date{kFirstWindowYear, 1, 1};
  std::vector<int> drum(49);
  for (int i = 0; i < count; ++i) {
    for (int n = 0; n < 49; ++n) drum[static_cast<std::size_t>(n)] = n + 1;
    std::shuffle(drum.begin(), drum.end(), random);
    text += iso_date(date);
    for (int n = 0; n < 7; ++n) text += "," + std::to_string(drum[static_cast<std::size_t>(n)]);
    text += "\n";
    if (++date.day > days_in_month(date.month, date.year)) {
      date.day = 1;
      if (++date.month > 12) {
        date.month = 1;
        ++date.year;
      }
    }
  }
  return text;
}

// Imports `text` into the fresh drive A as a game of `highest` and `bonus`,
// each iteration from a drive just reset.
void import_into_fresh_drive(benchmark::State& state, const std::string& text, int highest,
                             int bonus) {
  BenchSuite bench;
  ImportRequest request;
  request.drive = DriveLetter("A");
  request.highest = highest;
  request.bonus_count = bonus;
  for (auto _ : state) {
    state.PauseTiming();
    bench.reset();
    state.ResumeTiming();
    const ImportOutcome outcome = import_history(bench.suite(), text, request);
    if (!outcome.written) state.SkipWithError("the import wrote nothing");
    benchmark::DoNotOptimize(outcome);
  }
}

// The real histories, each into a fresh drive.
void import_real_history(benchmark::State& state, const char* file, int highest, int bonus) {
  const fs::path path = history_dir() / file;
  if (!fs::exists(path)) {
    state.SkipWithError(("no " + path.string() + " (set QUORVIX_HISTORY_DIR)").c_str());
    return;
  }
  import_into_fresh_drive(state, file_text(path), highest, bonus);
}
BENCHMARK_CAPTURE(import_real_history, germany_5031, "de_lotto6aus49.csv", 49, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(import_real_history, canada_4210, "ca_lotto649.csv", 49, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(import_real_history, australia_1989, "au_saturday_lotto.csv", 45, 2)
    ->Unit(benchmark::kMillisecond);

void import_generated_history(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  import_into_fresh_drive(state, generated_history(count), 49, 1);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(import_generated_history)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(36524)
    ->Unit(benchmark::kMillisecond);

// The weekly case: the whole history again, every row already recorded, so
// every row is checked and nothing is written.
void import_again(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string text = generated_history(count);
  BenchSuite bench;
  ImportRequest request;
  request.drive = DriveLetter("A");
  request.highest = 49;
  request.bonus_count = 1;
  import_history(bench.suite(), text, request);
  for (auto _ : state) {
    const ImportOutcome outcome = import_history(bench.suite(), text, request);
    if (outcome.written) state.SkipWithError("the import wrote again");
    benchmark::DoNotOptimize(outcome);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(import_again)->Arg(1000)->Arg(10000)->Arg(36524)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

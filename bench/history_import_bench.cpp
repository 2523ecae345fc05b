// Speed of importing a drawing history: the CSV read as a stream, every row
// checked, the merge with the recorded drawings, the time order, and the
// database and setup files written (flushed to disk). End to end, as
// `zynmenu import FILE` runs (the lock, the file opened and read, the
// summary), on the real histories of ../shared/data when it is there
// (QUORVIX_HISTORY_DIR names another folder); and on generated histories of
// the shapes lotteries publish, up to 100,000 rows.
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

#include "app/command_line.h"
#include "common/files/config.h"
#include "common/game/calendar.h"
#include "common/game/drawing_text.h"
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
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
  SuiteDir suite_;
};

fs::path history_dir() {
  if (const char* dir = std::getenv("QUORVIX_HISTORY_DIR")) return dir;
  return fs::path(QUORVIX_SOURCE_DIR) / ".." / "shared" / "data";
}

// The shapes of the generated histories.
enum class Shape {
  Plain,             // date,n1..n6,bonus; ISO dates; a drawing a day
  DayFirstDownload,  // a lottery's download: other columns, DD/MM/YYYY (decided by the
                     // file), three rows a drawing (one per prize level)
  ThreeADay,         // the plain form with drawing_of_date: three drawings a day
};

// A 6/49 history with one bonus number from 1950 on, `rows` rows of `shape`
// (the century window holds 36,524 days).
std::string generated_history(int rows, Shape shape) {
  std::mt19937 random(1989);
  std::string text = shape == Shape::DayFirstDownload
                         ? "DRAW NUMBER;PRIZE LEVEL;DRAW DATE;Ball 1;Ball 2;Ball 3;Ball 4;Ball 5;"
                           "Ball 6;Bonus Ball;JACKPOT\n"
                         : "date,n1,n2,n3,n4,n5,n6,bonus" +
                               std::string(shape == Shape::ThreeADay ? ",drawing_of_date" : "") +
                               "\n";
  CalendarDate date{kFirstWindowYear, 1, 1};
  std::vector<int> drum(49);
  const int per_date = shape == Shape::Plain ? 1 : 3;
  for (int row = 0; row < rows; ++row) {
    const int place = row % per_date;
    if (shape != Shape::DayFirstDownload || place == 0) {
      for (int n = 0; n < 49; ++n) drum[static_cast<std::size_t>(n)] = n + 1;
      std::shuffle(drum.begin(), drum.end(), random);
    }
    std::string numbers;
    for (int n = 0; n < 7; ++n)
      numbers += (n == 0 ? "" : ",") + std::to_string(drum[static_cast<std::size_t>(n)]);
    if (shape == Shape::DayFirstDownload) {
      std::replace(numbers.begin(), numbers.end(), ',', ';');
      text += std::to_string(row / 3 + 1) + ";" + std::to_string(place + 1) + ";" +
              two_digits(date.day) + "/" + two_digits(date.month) + "/" +
              std::to_string(date.year) + ";" + numbers + ";12345678,90\n";
    } else {
      text += iso_date(date) + "," + numbers +
              (shape == Shape::ThreeADay ? "," + std::to_string(place + 1) : "") + "\n";
    }
    if (place + 1 < per_date) continue;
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

// `zynmenu import --highest N --bonus B FILE` into the fresh drive A, each
// iteration from a drive just reset.
void command_import(benchmark::State& state, const fs::path& file, int highest, int bonus) {
  BenchSuite bench;
  const CommandSetting setting{.suite_root = bench.root(),
                               .installed_data = fs::path(QUORVIX_SOURCE_DIR) / "data"};
  const std::vector<std::string> arguments = {
      "import",  "--highest",           std::to_string(highest),
      "--bonus", std::to_string(bonus), file.string()};
  for (auto _ : state) {
    state.PauseTiming();
    bench.reset();
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    state.ResumeTiming();
    if (run_command(arguments, {in, out, err}, setting) != kExitDone) {
      state.SkipWithError(err.str().c_str());
      return;
    }
  }
}

// The real histories, end to end.
void import_real_history(benchmark::State& state, const char* file, int highest, int bonus) {
  const fs::path path = history_dir() / file;
  if (!fs::exists(path)) {
    state.SkipWithError(("no " + path.string() + " (set QUORVIX_HISTORY_DIR)").c_str());
    return;
  }
  command_import(state, path, highest, bonus);
}
BENCHMARK_CAPTURE(import_real_history, germany_5031, "de_lotto6aus49.csv", 49, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(import_real_history, canada_4210, "ca_lotto649.csv", 49, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(import_real_history, australia_1989, "au_saturday_lotto.csv", 45, 2)
    ->Unit(benchmark::kMillisecond);

// A generated history in a file, end to end.
void import_generated_history(benchmark::State& state, Shape shape) {
  const int rows = static_cast<int>(state.range(0));
  const fs::path file =
      fs::temp_directory_path() / ("quorvix-import-bench-" + std::to_string(::getpid()) + ".csv");
  std::ofstream(file, std::ios::binary) << generated_history(rows, shape);
  command_import(state, file, 49, 1);
  fs::remove(file);
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK_CAPTURE(import_generated_history, plain, Shape::Plain)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(36524)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(import_generated_history, day_first_download, Shape::DayFirstDownload)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(import_generated_history, three_a_day, Shape::ThreeADay)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// The weekly case: the whole history again, every row already recorded, so
// every row is checked and nothing is written.
void import_again(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string text = generated_history(count, Shape::Plain);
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

// Speed of the bet program's heavy paths: the ranking of a drawing database
// (every drawing read and checked, the hit counts, the ranked list) on
// generated databases of 1,000 to 100,000 drawings and on the real histories
// of ../shared/data when it is there (QUORVIX_HISTORY_DIR names another
// folder); the expansion of a wheel file; the game grid paged through all
// its games; CHECK FOR WINNERS' search of 1,000 to 100,000 drawings and of
// the real histories, with its report printed; ROLL YOUR OWN's 100 tickets.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/bets/systems.h"
#include "common/bets/wheel_file_reader.h"
#include "common/console/backend.h"
#include "common/console/console.h"
#include "common/files/drawings.h"
#include "common/history/history_csv.h"
#include "common/history/history_reader.h"
#include "common/printer/page_counter.h"
#include "common/printer/printer.h"
#include "wheel/check_winners.h"
#include "wheel/game_grid.h"
#include "wheel/ranking.h"
#include "wheel/tickets.h"
#include "wheel/winner_search.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvix;

// A temporary suite directory with drive A, removed at the end.
class BenchSuite {
 public:
  explicit BenchSuite(const std::string& name)
      : root_(fs::temp_directory_path() /
              ("quorvix-wheel-bench-" + std::to_string(::getpid()) + "-" + name)),
        suite_(root_) {
    fs::create_directories(root_ / "a");
  }
  BenchSuite(const BenchSuite&) = delete;
  BenchSuite& operator=(const BenchSuite&) = delete;
  ~BenchSuite() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  const SuiteDir& suite() const { return suite_; }

 private:
  fs::path root_;
  SuiteDir suite_;
};

// Drawings of a 6/49 game with one bonus number: six different numbers and
// a seventh as the bonus, dates in MMDDYY.
std::vector<Drawing> generated_drawings(int count) {
  std::mt19937 random(1989);
  std::vector<int> drum(49);
  std::vector<Drawing> drawings(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    for (int n = 0; n < 49; ++n) drum[static_cast<std::size_t>(n)] = n + 1;
    std::shuffle(drum.begin(), drum.end(), random);
    Drawing& d = drawings[static_cast<std::size_t>(i)];
    char date[8];
    std::snprintf(date, sizeof date, "%02d%02d%02d", i % 12 + 1, i % 28 + 1, i / 336 % 100);
    d.date = date;
    for (int k = 0; k < 6; ++k)
      d.main[static_cast<std::size_t>(k)] = drum[static_cast<std::size_t>(k)];
    d.bonus1 = drum[6];
  }
  return drawings;
}

void rank(benchmark::State& state, const DrawingDatabase& database, int highest, int count) {
  for (auto _ : state) benchmark::DoNotOptimize(rank_database(database, highest));
  state.SetItemsProcessed(state.iterations() * count);
}

void rank_generated(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  BenchSuite bench("generated");
  const GameSetup game{"A", "Y", "1", count, 49};
  const DrawingDatabase database(bench.suite(), game);
  database.write_all(game, generated_drawings(count));
  rank(state, database, 49, count);
}
BENCHMARK(rank_generated)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

fs::path history_dir() {
  if (const char* dir = std::getenv("QUORVIX_HISTORY_DIR")) return dir;
  return fs::path(QUORVIX_SOURCE_DIR) / ".." / "shared" / "data";
}

// The drawings of a real history; none (and the benchmark skipped) when it
// is not there.
std::vector<Drawing> real_history(benchmark::State& state, const char* file, int highest,
                                  int bonus) {
  const fs::path path = history_dir() / file;
  if (!fs::exists(path)) {
    state.SkipWithError(("no " + path.string() + " (set QUORVIX_HISTORY_DIR)").c_str());
    return {};
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const HistoryGame history_game{.highest = highest, .bonus = bonus_positions_of_count(bonus)};
  return drawings_of_history(text.str(), history_game);
}

GameSetup game_of(const std::vector<Drawing>& drawings, int highest, int bonus) {
  return {"A", bonus > 0 ? "Y" : "N", std::to_string(bonus), static_cast<int>(drawings.size()),
          highest};
}

// A real history as a database of its game, then its ranking.
void rank_real_history(benchmark::State& state, const char* file, int highest, int bonus) {
  const std::vector<Drawing> drawings = real_history(state, file, highest, bonus);
  if (drawings.empty()) return;
  BenchSuite bench(file);
  const GameSetup game = game_of(drawings, highest, bonus);
  const DrawingDatabase database(bench.suite(), game);
  database.write_all(game, drawings);
  rank(state, database, highest, static_cast<int>(drawings.size()));
}
BENCHMARK_CAPTURE(rank_real_history, germany_5031, "de_lotto6aus49.csv", 49, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rank_real_history, canada_4210, "ca_lotto649.csv", 49, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rank_real_history, australia_1989, "au_saturday_lotto.csv", 45, 2)
    ->Unit(benchmark::kMillisecond);

// The wheel files as installed with the suite.
SuiteDir installed() { return SuiteDir(fs::path(QUORVIX_SOURCE_DIR) / "data"); }

const std::vector<int> kSelected{3,  7,  11, 14, 19, 22, 25, 28, 31,
                                 33, 36, 38, 40, 42, 44, 45, 47, 49};

// The wheel file read and checked, then expanded for the selected numbers.
void expand(benchmark::State& state, char letter) {
  const WheelSystem& system = *system_of_letter(letter);
  for (auto _ : state) {
    const WheelTable table = read_wheel_table(installed(), system);
    int sum = 0;
    expand_wheel(table, kSelected, [&](int, const WheelGame& game) {
      sum += game[0];
      return true;
    });
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * system.games);
}
BENCHMARK_CAPTURE(expand, system_E_210_games, 'E');
BENCHMARK_CAPTURE(expand, system_M_154_games, 'M');

// A console whose user presses a key at once at every page break.
class KeyAtOnce final : public Backend {
 public:
  void screen_changed(const Screen&) override {}
  Key poll_key(const Screen&) override { return " "; }
  Key wait_key(const Screen&) override { return " "; }
  void beep() override {}
  void buzz() override {}
  void pause(const Screen&, long) override {}
};

// Every game of system E placed in the grid, page by page.
void grid_pages(benchmark::State& state) {
  KeyAtOnce backend;
  Console console(backend);
  const WheelTable table = read_wheel_table(installed(), *system_of_letter('E'));
  for (auto _ : state) {
    GameGrid grid(console, table.system->games);
    benchmark::DoNotOptimize(expand_wheel(table, kSelected, grid.sink()));
  }
  state.SetItemsProcessed(state.iterations() * table.system->games);
}
BENCHMARK(grid_pages);

// A printer that takes every line and keeps none.
class NullPrintDevice final : public PrintDevice {
 public:
  void begin_job(std::string_view) override {}
  void write_line(std::string_view line) override { bytes_ += line.size(); }
  PrintDelivery end_job() override { return {}; }
  void abandon_job() override {}
  std::size_t bytes() const { return bytes_; }

 private:
  std::size_t bytes_ = 0;
};

// CHECK FOR WINNERS over every drawing of a database: each drawing read and
// checked, searched, and each report line printed with the page breaks.
void search(benchmark::State& state, const DrawingDatabase& database, const WinnerSearch& winners,
            int count) {
  NullPrintDevice device;
  int reported = 0;
  for (auto _ : state) {
    Printer printer(device, "winners search");
    PageCounter pages({.first = kReportLinesOnFirstPage, .every = kReportLinesPerPage},
                      [&](int) { printer.form_feed(); });
    reported = search_winners(database, 0, winners, [&](std::string_view line) {
      printer.line(line);
      pages.after_line();
    });
    printer.end();
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["reported"] = reported;
}

const WinnerSearch kSixNumbers{.numbers = {3, 9, 14, 22, 27, 31}, .bonus = true};
const WinnerSearch kEighteenNumbers{.numbers = kSelected, .bonus = true};

void search_generated(benchmark::State& state, const WinnerSearch& winners) {
  const int count = static_cast<int>(state.range(0));
  BenchSuite bench("search");
  const GameSetup game{"A", "Y", "1", count, 49};
  const DrawingDatabase database(bench.suite(), game);
  database.write_all(game, generated_drawings(count));
  search(state, database, winners, count);
}
BENCHMARK_CAPTURE(search_generated, six_numbers, kSixNumbers)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search_generated, eighteen_numbers, kEighteenNumbers)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void search_real_history(benchmark::State& state, const char* file, int highest, int bonus) {
  const std::vector<Drawing> drawings = real_history(state, file, highest, bonus);
  if (drawings.empty()) return;
  BenchSuite bench(std::string("search-") + file);
  const GameSetup game = game_of(drawings, highest, bonus);
  const DrawingDatabase database(bench.suite(), game);
  database.write_all(game, drawings);
  search(state, database, kEighteenNumbers, static_cast<int>(drawings.size()));
}
BENCHMARK_CAPTURE(search_real_history, germany_5031, "de_lotto6aus49.csv", 49, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search_real_history, canada_4210, "ca_lotto649.csv", 49, 1)
    ->Unit(benchmark::kMillisecond);

// ROLL YOUR OWN's pools and 100 tickets of two hot, two due and two random
// numbers from a ranking.
void hundred_tickets(benchmark::State& state) {
  const Ranking ranking(count_hits(generated_drawings(1000)), 49);
  SplitMix64 random;
  const TicketMix mix{.hot = 2, .due = 2, .random = 2};
  for (auto _ : state) {
    TicketMaker maker(ticket_pools(ranking, mix, random), mix, random);
    for (int t = 0; t < 100; ++t) benchmark::DoNotOptimize(maker.next());
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(hundred_tickets);

}  // namespace

BENCHMARK_MAIN();

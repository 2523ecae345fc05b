/*
 * Supplies benchmarks with drawings read from history files, and with temporary suite directories
 * to put them in. Each request for drawings reads and parses the files again, since nothing is
 * cached, so callers do it outside the timed loop. The parsed histories are then interleaved, and
 * repeated with later years until the requested count is reached. A file that cannot be read or
 * parsed ends the request with an exception.
 */
#include "bench/real_histories.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/game/drawing_text.h"
#include "common/history/history_csv.h"
#include "common/history/history_reader.h"

namespace quorvix::bench {
namespace {

namespace fs = std::filesystem;

struct HistoryFile {
  const char* name;
  int highest;
  BonusPositions bonus;
};

// The first entry also supplies the name and rules for reading the fixture, so it must stay the
// one that matches that file.
constexpr HistoryFile kHistories[] = {
    {"ca_lotto649.csv", 49, {.first = true}},
    {"de_lotto6aus49.csv", 49, {}},
    {"au_saturday_lotto.csv", 45, kBothBonusPositions},
};

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<Drawing> read_history(const fs::path& path, const HistoryFile& file) {
  try {
    return drawings_of_history(file_text(path), {.highest = file.highest, .bonus = file.bonus});
  } catch (const std::exception& error) {
    // Adds the path, because an error from the parser is given only the text and cannot tell which
    // history failed.
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

// Every history there is, each in its file order.
std::vector<std::vector<Drawing>> real_histories() {
  std::vector<std::vector<Drawing>> histories;
  for (const HistoryFile& file : kHistories) {
    const fs::path path = shared_data() / file.name;
    if (fs::exists(path)) histories.push_back(read_history(path, file));
  }
  if (histories.empty()) {
    histories.push_back(read_history(
        fs::path(QUORVIX_SOURCE_DIR) / "tests" / "fixtures" / "ca_lotto649.csv", kHistories[0]));
  }
  return histories;
}

// The year is the last two digits of the date and wraps at 100: "122298" shifted by 4 gives 102 %
// 100, so "122202".
Drawing shifted(Drawing drawing, int years) {
  const int year = std::stoi(drawing.date.substr(4, 2));
  drawing.date = drawing.date.substr(0, 4) + two_digits((year + years) % 100);
  return drawing;
}

}  // namespace

fs::path shared_data() {
  if (const char* dir = std::getenv("QUORVIX_HISTORY_DIR")) return dir;
  return fs::path(QUORVIX_SOURCE_DIR) / ".." / "shared" / "data";
}

GameSetup history_game(int count) { return {"A", "Y", "2", count, 49}; }

std::vector<Drawing> repeated_histories(int count) {
  const std::vector<std::vector<Drawing>> histories = real_histories();
  std::vector<Drawing> drawings;
  drawings.reserve(static_cast<std::size_t>(count));
  for (int round = 0; static_cast<int>(drawings.size()) < count; ++round) {
    // One drawing of each history in turn, as long as any has one left.
    for (std::size_t i = 0; static_cast<int>(drawings.size()) < count; ++i) {
      bool any = false;
      for (const std::vector<Drawing>& history : histories) {
        // A shorter history drops out while longer ones go on, and a full result stops mid-turn.
        // Histories of 3 and 1 drawings with a count of 6 give four in round 0 and two in round 1.
        if (i >= history.size() || static_cast<int>(drawings.size()) == count) continue;
        drawings.push_back(shifted(history[i], 4 * round));
        any = true;
      }
      if (!any) break;
    }
  }
  return drawings;
}

std::string histories_source() {
  return fs::exists(shared_data() / kHistories[0].name) ? "shared/data" : "tests/fixtures";
}

BenchSuiteDir::BenchSuiteDir(const std::string& name)
    : root_(fs::temp_directory_path() /
            ("quorvix-" + name + "-bench-" + std::to_string(::getpid()))) {
  fs::create_directories(root_ / "a");
}

BenchSuiteDir::~BenchSuiteDir() {
  // With an error code a failed removal is reported, not thrown, which would end the program from
  // a destructor.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

}  // namespace quorvix::bench

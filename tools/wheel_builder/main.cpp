// wheel_build: constructs the games of the wheel systems B to T and writes
// sys1.zyn .. sys19.zyn. Usage:
//   wheel_build [--out DIR] [--threads N] [--only LETTERS] [--seed N]
// The searches use fixed seeds, so a run gives the same files every time.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/wheel_builder/build_plan.hpp"
#include "tools/wheel_builder/catalogue.hpp"
#include "tools/wheel_builder/wheel_games.hpp"

namespace {

using namespace quorvix::wheels;

struct Options {
  std::string out = "data";
  // Letters run together, as in MS; empty selects every system.
  std::string only;
  SearchSettings search;
};

// Options come in pairs of name and value, so a last name without a value is refused before the
// name is looked at. A repeated option keeps its last value.
bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (arg == "--out") {
      options.out = value;
    } else if (arg == "--only") {
      options.only = value;
    } else if (arg == "--threads") {
      options.search.threads = std::stoi(value);
    } else if (arg == "--seed") {
      options.search.seed = std::stoull(value);
    } else {
      return false;
    }
  }
  return true;
}

bool build_one(const WheelSystem& system, const Options& options) {
  const auto begun = std::chrono::steady_clock::now();
  const auto wheel = build_wheel_games(system, plan_for(system), options.search);
  // Taken before the file is written, so the time covers planning and building only.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  const std::string path = options.out + "/sys" + std::to_string(system.file_number) + ".zyn";
  // An empty list stands for a failed search; returning here keeps write_wheel_file from being
  // called with no games.
  if (wheel.games.empty()) {
    std::printf("%c sys%-2d  no covering found, %s not written (%.1f s)\n", system.letter, system.file_number,
                path.c_str(), seconds);
    return false;
  }
  if (!write_wheel_file(path, wheel.games)) {
    std::printf("%c cannot write %s\n", system.letter, path.c_str());
    return false;
  }
  std::printf("%c sys%-2d S=%-2d %d/%d G=%-3d covering in the first %-3d games  %8.1f s\n", system.letter,
              system.file_number, system.positions, system.match, system.drawn, system.games, wheel.covering,
              seconds);
  // Redirected output is usually buffered in blocks; the flush shows each finished system before
  // the next search begins.
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  // The log goes to stderr, apart from the result lines on stdout.
  options.search.log = &std::cerr;
  if (!parse(argc, argv, options)) {
    std::cerr << "usage: wheel_build [--out DIR] [--threads N] [--only LETTERS] [--seed N]\n";
    return 2;
  }
  bool all_written = true;
  for (const auto& system : wheel_catalogue()) {
    if (!options.only.empty() && options.only.find(system.letter) == std::string::npos) continue;
    // build_one stands left of && so that it runs even after a failure; the other way round, one
    // failed system would skip all the later ones.
    all_written = build_one(system, options) && all_written;
  }
  // 1 tells a script that some selected system has no new file, as opposed to 2 for a bad command
  // line.
  return all_written ? 0 : 1;
}

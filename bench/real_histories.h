// Real drawings for the benchmarks: the histories of ../shared/data
// (QUORVIX_HISTORY_DIR names another folder), or the Canadian history of
// tests/fixtures when that folder is not there, repeated with their years
// shifted to make databases of any size.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/files/config.h"
#include "common/files/drawings.h"

namespace quorvix::bench {

// A 6/49 game with two bonus numbers holds every real history (the
// Australian one draws from 45 with two bonus numbers, the Canadian one has
// one, the German one none) with `count` recorded drawings.
GameSetup history_game(int count);

// `count` drawings: the real histories taken a drawing of each in turn (so
// three runs of dates from 1955, 1982 and 1986 on are mixed at any size),
// again and again, each round with its years shifted by four more (29
// February stays a date, the years stay in the century window). Far from
// time order.
std::vector<Drawing> repeated_histories(int count);

// Where the drawings came from, for the benchmark's label.
std::string histories_source();

// The folder of the real histories: QUORVIX_HISTORY_DIR, else ../shared/data
// beside the repository (it may not be there).
std::filesystem::path shared_data();

// A fresh suite directory with its drive A folder, removed at the end.
class BenchSuiteDir {
 public:
  explicit BenchSuiteDir(const std::string& name);
  ~BenchSuiteDir();
  BenchSuiteDir(const BenchSuiteDir&) = delete;
  BenchSuiteDir& operator=(const BenchSuiteDir&) = delete;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace quorvix::bench

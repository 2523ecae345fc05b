#pragma once
// Runs numbered search jobs on a few threads and picks the lowest-numbered
// job that succeeds. A job is asked to stop only once a lower-numbered job
// has succeeded, so the pick depends on the jobs alone, never on timing.

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace quorvix::wheels {

template <class Result>
using SearchJob = std::function<std::optional<Result>(int job, const std::function<bool()>& stop)>;

template <class Result>
std::optional<std::pair<int, Result>> lowest_success(int count, int threads, const SearchJob<Result>& job) {
  std::atomic<int> next{0};
  std::atomic<int> winner{count};
  std::mutex results_lock;
  std::vector<std::optional<Result>> results(static_cast<std::size_t>(count));

  const auto work = [&] {
    for (int j = next++; j < count && j < winner.load(); j = next++) {
      const std::function<bool()> stop = [&winner, j] { return winner.load() < j; };
      auto result = job(j, stop);
      if (!result) continue;
      const std::lock_guard guard(results_lock);
      results[static_cast<std::size_t>(j)] = std::move(result);
      int current = winner.load();
      while (j < current && !winner.compare_exchange_weak(current, j)) {
      }
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, std::min(threads, count)); ++t) pool.emplace_back(work);
  for (auto& thread : pool) thread.join();

  if (winner.load() == count) return std::nullopt;
  return std::pair{winner.load(), std::move(*results[static_cast<std::size_t>(winner.load())])};
}

}  // namespace quorvix::wheels

// Speed of number text and pictures: every count, rate and average that
// reaches the screen, a printout or a data file passes through them.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/text/numtext.h"

namespace {

// Values of the kinds the suite writes: counts, averages, fractions, huge and tiny.
std::vector<float> sample_values() {
  std::vector<float> values;
  for (int i = 0; i < 1000; ++i) {
    values.push_back(static_cast<float>(i % 71));
    values.push_back(static_cast<float>(i) / 7.0f);
    values.push_back(-static_cast<float>(i) * 1234.567f);
    values.push_back(1.5e-7f * static_cast<float>(i + 1));
  }
  return values;
}

void run_number_text(benchmark::State& state) {
  const auto values = sample_values();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorvix::number_text(values[i]));
    i = (i + 1) % values.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(run_number_text);

void run_picture_text(benchmark::State& state, std::string_view picture) {
  const auto values = sample_values();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorvix::picture_text(picture, values[i]));
    i = (i + 1) % values.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(run_picture_text, whole, std::string_view("###"));
BENCHMARK_CAPTURE(run_picture_text, decimals, std::string_view("###.##"));

void run_text_to_number(benchmark::State& state) {
  const std::vector<std::string_view> texts = {"49", " 12", "-3.25", ".5", "1234567", "12abc"};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorvix::text_to_number(texts[i]));
    i = (i + 1) % texts.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(run_text_to_number);

}  // namespace

BENCHMARK_MAIN();

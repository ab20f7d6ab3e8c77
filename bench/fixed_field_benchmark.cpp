// fixed_field on the values a report shows: reactions of tens of kN, slopes
// and deflections below ten, and the odd field that does not fit.
#include <benchmark/benchmark.h>

#include <array>
#include <limits>

#include "beam/fixed_field.h"

namespace kiris::bench {
namespace {

void BM_fixed_field_report_value(benchmark::State& state) {
  constexpr std::array<float, 12> values{
      17.9F,  18.1F,  -0.5F,    0.67F,  5.0F,    123.456F,
      -12.5F, 0.004F, -99.994F, 2.675F, 1234.5F, std::numeric_limits<float>::infinity()};
  for (auto _ : state) {
    for (const float value : values) {
      benchmark::DoNotOptimize(beam::fixed_field(value));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_fixed_field_report_value);

}  // namespace
}  // namespace kiris::bench

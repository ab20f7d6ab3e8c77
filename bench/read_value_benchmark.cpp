// One read request through the real input channel: typical answers, a
// mantissa of 10,000 digits, and a value followed by a 1 MiB tail of junk
// that the request discards.
#include <benchmark/benchmark.h>

#include <string>

#include "memory_console.h"
#include "typical_answers.h"

namespace kiris::bench {
namespace {

void read_lines(benchmark::State& state, const std::string& lines, std::size_t line_count) {
  memory_console console{lines};
  float target = 0;
  for (auto _ : state) {
    console.reader.read_value(5, target);
    benchmark::DoNotOptimize(target);
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(lines.size() / line_count));
}

void BM_read_value_typical_answer(benchmark::State& state) {
  read_lines(state, typical_answer_lines(), typical_answers.size());
}
BENCHMARK(BM_read_value_typical_answer);

void BM_read_value_10000_digit_mantissa(benchmark::State& state) {
  std::string line = "3.";
  while (line.size() < 10'001) {
    line += "14159265358979323846";
  }
  line.resize(10'001);
  read_lines(state, line + "\n", 1);
}
BENCHMARK(BM_read_value_10000_digit_mantissa);

void BM_read_value_with_1_MiB_junk_tail(benchmark::State& state) {
  std::string line = "8.36e-5 ";
  while (line.size() < 8 + 1024 * 1024) {
    line += "junk, not a value; ";
  }
  line.resize(8 + 1024 * 1024);
  read_lines(state, line + "\n", 1);
}
BENCHMARK(BM_read_value_with_1_MiB_junk_tail);

}  // namespace
}  // namespace kiris::bench

// One whole analysis cycle in memory: eleven questions and answers, the
// arithmetic, the report and the pause read, answers from a buffer and
// output into one.
#include <benchmark/benchmark.h>

#include "beam/analysis_cycle.h"
#include "memory_console.h"
#include "typical_answers.h"

namespace kiris::bench {
namespace {

void BM_analysis_cycle(benchmark::State& state) {
  memory_console console{typical_answer_lines()};
  beam::analysis_variables v;
  for (auto _ : state) {
    beam::run_analysis_cycle(v, console.reader, console.output);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(console.system.output_bytes));
}
BENCHMARK(BM_analysis_cycle);

}  // namespace
}  // namespace kiris::bench

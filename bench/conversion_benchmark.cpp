// decimal_to_float on records as the reader builds them, apart from the
// reading: short typical answers and one of 10,000 significant digits.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/byte_sources.h"
#include "console/decimal_record.h"
#include "console/decimal_to_float.h"
#include "console/value_lexer.h"
#include "typical_answers.h"

namespace kiris::bench {
namespace {

// The record the reader makes of a plain number such as -8.36e-5.
console::decimal_record record_of(std::string_view text) {
  const std::string line = std::string(text) + "\n";
  console::text_source source{line};
  return console::lex_value(source).record;
}

void convert_all(benchmark::State& state, const std::vector<console::decimal_record>& records) {
  for (auto _ : state) {
    for (const console::decimal_record& record : records) {
      benchmark::DoNotOptimize(console::decimal_to_float(record));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(records.size()));
}

void BM_decimal_to_float_typical_answer(benchmark::State& state) {
  std::vector<console::decimal_record> records;
  records.reserve(typical_answers.size());
  for (const std::string_view answer : typical_answers) {
    records.push_back(record_of(answer));
  }
  convert_all(state, records);
}
BENCHMARK(BM_decimal_to_float_typical_answer);

void BM_decimal_to_float_10000_digits(benchmark::State& state) {
  std::string digits = "0.";
  while (digits.size() < 10'002) {
    digits += "14159265358979323846";
  }
  convert_all(state, {record_of(digits)});
}
BENCHMARK(BM_decimal_to_float_10000_digits);

}  // namespace
}  // namespace kiris::bench

// Arbitrary bytes as standard input to one read request after another, until
// one fails. Each request is held to the input rules worked out on the text
// itself: the value it stores (bit for bit the float nearest to the decimal
// that formed it), the null value, the failure and its report, and how far
// it reads. A second run takes the same bytes in other read sizes and must
// see the same values.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "in_memory_console.h"
#include "typed_input.h"
#include "value_input_model.h"

namespace kiris::fuzzing {
namespace {

// No read stores this: a signalling NaN.
constexpr std::uint32_t untouched = 0x7FA5A5A5;

struct outcome {
  std::optional<std::uint32_t> stored;
  std::optional<std::string> failure;
  bool operator==(const outcome&) const = default;
};

std::string describe(const outcome& o, std::size_t next) {
  char stored[24] = "stored nothing";
  if (o.stored) {
    std::snprintf(stored, sizeof stored, "stored %08X", *o.stored);
  }
  return std::string(stored) + ", " + (o.failure ? "failed: " + *o.failure : "returned") +
         ", read up to byte " + std::to_string(next);
}

// Only with one byte per read does standard input show what the requests
// have consumed: the bytes delivered, and the LF of the first end.
std::size_t consumed(const testing::fake_system& system) {
  return system.delivered + (system.ends_reported > 0 ? 1 : 0);
}

void check_against_model(const typed_input& input, std::size_t index, std::size_t start,
                         const outcome& seen, std::size_t next) {
  const testing::modelled_request expected = testing::model_read_request(input.model, start);
  const outcome wanted{expected.stored, expected.failure
                                            ? std::optional<std::string>(*expected.failure)
                                            : std::nullopt};
  if (seen != wanted || next != expected.next) {
    report_finding(input, "request " + std::to_string(index) + " from byte " +
                              std::to_string(start) + " (value text '" + expected.text +
                              "'):\n  reader: " + describe(seen, next) +
                              "\n  rules:  " + describe(wanted, expected.next));
  }
  if (!seen.failure) {
    const char last = input.model.bytes[next - 1];
    if (next <= start || (last != '\n' && last != '\r')) {
      report_finding(input, "request " + std::to_string(index) +
                                " returned without reading through a line end");
    }
  }
}

// Runs read requests until one fails; with the model, checks each of them.
std::vector<outcome> read_all(const typed_input& input, std::size_t read_size, bool checked) {
  testing::in_memory_console console{input.chunks, input.interactive_output};
  console.system.read_size = read_size;
  console.system.input_waits = input.input_waits;
  std::vector<outcome> outcomes;
  for (std::size_t index = 0;; ++index) {
    // Every request that returns reads at least one byte.
    if (index > input.model.bytes.size()) {
      report_finding(input, "more requests returned than there are bytes");
    }
    const int statement = statement_of_request(index);
    const std::size_t start = consumed(console.system);
    float target = std::bit_cast<float>(untouched);
    const auto status =
        testing::exit_status_of([&] { console.reader.read_value(statement, target); });
    outcome seen;
    if (std::bit_cast<std::uint32_t>(target) != untouched) {
      seen.stored = std::bit_cast<std::uint32_t>(target);
    }
    if (status) {
      seen.failure = checked_failure_message(input, *status, console.system, statement);
    } else if (!console.system.error_writes.empty()) {
      report_finding(input, "a read that returned wrote to standard error");
    }
    if (checked) {
      check_against_model(input, index, start, seen, consumed(console.system));
    }
    outcomes.push_back(std::move(seen));
    if (status) {
      return outcomes;
    }
  }
}

}  // namespace
}  // namespace kiris::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kiris::fuzzing;
  const typed_input input = typed_input_of(data, size);
  const std::vector<outcome> byte_by_byte = read_all(input, 1, true);
  if (read_all(input, input.read_size, false) != byte_by_byte) {
    report_finding(input, "reading in larger pieces changed what the requests read");
  }
  return 0;
}

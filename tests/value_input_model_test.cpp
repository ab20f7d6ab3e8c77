// The model the fuzzer holds the reader to, where the reader's tables, which
// run on both, do not reach: how far each request has read when it ends.
#include "value_input_model.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <string>
#include <vector>

#include "expected_dialogue.h"

namespace kiris::testing {
namespace {

// "stored value; failure@bytes consumed" for each request until one fails.
std::string trace_of(const std::vector<std::string>& chunks) {
  const model_input input = model_input::from_chunks(chunks);
  std::string trace;
  std::size_t next = 0;
  for (;;) {
    const modelled_request r = model_read_request(input, next);
    if (!r.failure) {
      EXPECT_GT(r.next, next) << "a request that returns has read something";
    }
    next = r.next;
    if (!trace.empty()) {
      trace += " | ";
    }
    if (r.stored) {
      char text[32];
      trace.append(text,
                   std::to_chars(text, text + sizeof text, std::bit_cast<float>(*r.stored)).ptr);
    }
    if (r.stored && r.failure) {
      trace += "; ";
    }
    if (r.failure) {
      trace += *r.failure;
    }
    if (!r.stored && !r.failure) {
      trace += "null";
    }
    trace += '@';
    trace += std::to_string(r.next);
    if (r.failure) {
      return trace;
    }
  }
}

std::string trace_of(const std::string& text) {
  return trace_of(std::vector<std::string>{text});
}

TEST(ValueInputModel, AValueOfManyDigitsIsConvertedWhole) {
  // 0.1 with 30000 more zeros and a 1: just above 0.1, which rounds down.
  const std::string text = "0.1" + std::string(30000, '0') + "1";
  EXPECT_EQ(trace_of(text + "\n"), "0.1@30005 | " + std::string(end_of_file) + "@30006");
}

}  // namespace
}  // namespace kiris::testing

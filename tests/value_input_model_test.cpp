// The model the fuzzer holds the reader to, on the reader's own table of
// cases: what each request of an input stores or fails with, and how far it
// has read when it ends.
#include "value_input_model.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <string>
#include <vector>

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

constexpr const char* eof = "End of file";
constexpr const char* bad = "Bad real number in item 1 of list input";

struct model_case {
  std::vector<std::string> chunks;
  std::string trace;
};

TEST(ValueInputModel, FollowsTheReadersTableOfCases) {
  const std::string e = eof;
  const std::string b = bad;
  const model_case cases[] = {
      {{"  12.5  \n"}, "12.5@9 | " + e + "@10"},
      {{"\t-3\n"}, "-3@4 | " + e + "@5"},
      {{"1e3\n1E3\n1d3\n1D3\n"}, "1000@4 | 1000@8 | 1000@12 | 1000@16 | " + e + "@17"},
      {{"1.5+3\n1.5-3\n"}, "1500@6 | 0.0015@12 | " + e + "@13"},
      {{"2.\n.5\n.\n+.\n.e5\n-.\n"}, "2@3 | 0.5@6 | 0@8 | 0@11 | 0@15 | -0@18 | " + e + "@19"},
      {{"1,5\n7\n"}, "1@4 | 7@6 | " + e + "@7"},
      {{"1;5\n1/5\n1 5\n1 e5\n"}, "1@4 | 1@8 | 1@12 | 1@17 | " + e + "@18"},
      {{"1x\n7\n"}, b + "@3"},
      {{"1.2.3\n"}, b + "@6"},
      {{"2**3\n"}, b + "@5"},
      {{"NAN(1)\n"}, b + "@7"},
      {{"INFINIT\n"}, b + "@9"},  // the line end is the bad character; the next line goes too
      {{"\f5\n"}, b + "@3"},
      {{"\n\n  7  \n"}, "7@8 | " + e + "@9"},
      {{"   \n7\n"}, "7@6 | " + e + "@7"},
      {{",\n7\n"}, "null@2 | 7@4 | " + e + "@5"},
      {{"\n,\n7\n"}, "7@5 | " + e + "@6"},
      {{"\n;\n7\n"}, "null@3 | 7@5 | " + e + "@6"},
      {{"/\n"}, "null@2 | " + e + "@3"},
      {{"\n/7\n"}, "7@4 | " + e + "@5"},
      {{"3*4.5\n3*\n2* 5\n"}, "4.5@6 | null@9 | null@14 | " + e + "@15"},
      {{"0*4\n"}, "Zero repeat count in item 1 of list input@2"},
      {{"200000000*1\n200000001*1\n"}, "1@12 | Repeat count overflow in item 1 of list input@22"},
      {{"inf\n-Infinity\niNf\nNaN\n2*-inf\n"},
       "inf@4 | -inf@14 | inf@18 | -nan@22 | -inf@29 | " + e + "@30"},
      {{"1e39\n-1e39\n1e999999\n"}, "inf@5 | -inf@11 | inf@20 | " + e + "@21"},
      {{"3.4028235e38\n3.4028236e38\n"}, "3.4028235e+38@13 | inf@26 | " + e + "@27"},
      {{"1e-45\n1e-50\n-1e-50\n"}, "1e-45@6 | 0@12 | -0@19 | " + e + "@20"},
      {{""}, e + "@1"},
      {{"5"}, "5@2 | " + e + "@2"},
      {{"5 "}, "5@3 | " + e + "@3"},
      {{"5,"}, "5@3 | " + e + "@3"},
      {{"5 x"}, "5; " + e + "@4"},
      {{"5/"}, "5; " + e + "@3"},
      {{"5,x"}, "5; " + e + "@4"},
      {{"-"}, e + "@2"},
      {{"1e"}, e + "@3"},
      {{"in"}, e + "@3"},
      {{"x"}, b + "@2"},
      {{"\r5\n7\n"}, "null@3 | 7@5 | " + e + "@6"},
      {{"5\r7\n"}, "5@4 | " + e + "@5"},
      {{"12.5\r\n-3\r\n"}, "12.5@6 | -3@10 | " + e + "@11"},
      // A terminal's end-of-file key at the start of a line, then two lines.
      {{"", "6\n", "6 x\n"}, "6@3 | 6; " + e + "@7"},
      // A second press of the key ends the input for good.
      {{"5\n", "", "", "7\n"}, "5@2 | " + e + "@3"},
  };
  for (const model_case& c : cases) {
    EXPECT_EQ(trace_of(c.chunks), c.trace) << ::testing::PrintToString(c.chunks);
  }
}

TEST(ValueInputModel, AValueOfManyDigitsIsConvertedWhole) {
  // 0.1 with 30000 more zeros and a 1: just above 0.1, which rounds down.
  const std::string text = "0.1" + std::string(30000, '0') + "1";
  EXPECT_EQ(trace_of(text + "\n"), "0.1@30005 | " + std::string(eof) + "@30006");
}

}  // namespace
}  // namespace kiris::testing

// read_value through the real input channel: the value syntax, null values,
// empty lines, line ends, and every way a request can fail.
#include "console/value_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "binary_expansion.h"
#include "expected_dialogue.h"
#include "in_memory_console.h"
#include "value_input_model.h"

namespace kiris::console {
namespace {

using testing::exit_status_of;
using testing::in_memory_console;

// A NaN with a payload no answer can produce: a target that still holds it
// was left untouched.
constexpr std::uint32_t untouched = 0x7FA5A5A5;

using testing::bad_real;
using testing::end_of_file;
using testing::repeat_overflow;
using testing::zero_repeat;

// What one request did: the bits left in its target, and the message it
// failed with (none when it returned).
struct outcome {
  std::uint32_t bits = untouched;
  std::string failure;

  friend bool operator==(const outcome&, const outcome&) = default;
  friend std::ostream& operator<<(std::ostream& out, const outcome& o) {
    out << std::hex << "bits " << o.bits;
    return o.failure.empty() ? out : out << ", fails with \"" << o.failure << '"';
  }
};

outcome value(float v) {
  return {std::bit_cast<std::uint32_t>(v), {}};
}
outcome bits(std::uint32_t b) {
  return {b, {}};
}
outcome null_value() {
  return {};
}
outcome fails(std::string_view message) {
  return {untouched, std::string(message)};
}
outcome stored_then_fails(float v, std::string_view message) {
  return {std::bit_cast<std::uint32_t>(v), std::string(message)};
}

// Runs requests one after another on the input until one fails.
std::vector<outcome> read_requests(in_memory_console& c, std::size_t count) {
  std::vector<outcome> outcomes;
  for (std::size_t k = 0; k < count; ++k) {
    float target = std::bit_cast<float>(untouched);
    const auto status = exit_status_of([&] { c.reader.read_value(9, target); });
    outcome o{std::bit_cast<std::uint32_t>(target), {}};
    if (status) {
      EXPECT_EQ(*status, 2);
      const std::string report = c.system.error();
      // The report with no message: the locus line, the message line up to
      // its message.
      std::string prefix = testing::error_report(9, "");
      prefix.pop_back();
      EXPECT_TRUE(report.starts_with(prefix) && report.ends_with("\n")) << report;
      o.failure = report.substr(prefix.size(), report.size() - prefix.size() - 1);
    }
    outcomes.push_back(o);
    if (status) {
      break;
    }
  }
  return outcomes;
}

struct reader_case {
  std::string why;
  std::string input;
  std::vector<outcome> expected;  // of consecutive requests
};

// What the model of the input rules says consecutive requests on the input
// do, until one fails.
std::vector<outcome> modelled_outcomes(const std::vector<std::string>& chunks, std::size_t count) {
  const testing::model_input model = testing::model_input::from_chunks(chunks);
  std::vector<outcome> outcomes;
  std::size_t next = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const testing::modelled_request r = testing::model_read_request(model, next);
    outcomes.push_back({r.stored.value_or(untouched), std::string(r.failure.value_or(""))});
    if (r.failure) {
      break;
    }
    next = r.next;
  }
  return outcomes;
}

// Each row on the reader, with the whole input at once and then one byte
// per read (bytes read ahead must stay for later requests, and nothing may
// depend on where a read ends), and on the model of the input rules, which
// works them out on the whole text and shares nothing with the reader.
void check_cases(const std::vector<reader_case>& cases) {
  for (const reader_case& rc : cases) {
    SCOPED_TRACE(rc.why);
    EXPECT_EQ(modelled_outcomes({rc.input}, rc.expected.size()), rc.expected) << "the model";
    for (const std::size_t read_size : {std::numeric_limits<std::size_t>::max(), std::size_t{1}}) {
      in_memory_console c{rc.input};
      c.system.read_size = read_size;
      EXPECT_EQ(read_requests(c, rc.expected.size()), rc.expected)
          << "the reader, read size " << read_size;
    }
  }
}

// The model converts every digit with big integers, a million of them too
// slowly for the suite: these rows are the reader's alone.
void check_reader_cases(const std::vector<reader_case>& cases) {
  for (const reader_case& rc : cases) {
    SCOPED_TRACE(rc.why);
    in_memory_console c{rc.input};
    EXPECT_EQ(read_requests(c, rc.expected.size()), rc.expected);
  }
}

TEST(ValueReader, ReadsNumbersInEveryAcceptedForm) {
  check_cases({
      {"blanks around", "  12.5  \n", {value(12.5F)}},
      {"a tab before", "\t-3\n", {value(-3.0F)}},
      {"exponent letter E", "1E3\n", {value(1000.0F)}},
      {"exponent letter e", "1e3\n", {value(1000.0F)}},
      {"exponent letter D", "1D3\n", {value(1000.0F)}},
      {"exponent letter d", "1d3\n", {value(1000.0F)}},
      {"signed exponent after letter", "25e-1\n", {value(2.5F)}},
      {"sign right after the mantissa", "1.5+3\n", {value(1500.0F)}},
      {"negative exponent without letter", "1.5-3\n", {value(0.0015F)}},
      {"digits only, sign begins exponent", "15-1\n", {value(1.5F)}},
      {"trailing point", "2.\n", {value(2.0F)}},
      {"leading point", ".5\n", {value(0.5F)}},
      {"point alone", ".\n", {value(0.0F)}},
      {"plus and point", "+.\n", {value(0.0F)}},
      {"point with exponent", ".e5\n", {value(0.0F)}},
      {"minus and point", "-.\n", {value(-0.0F)}},
      {"leading zeros", "000012.50\n", {value(12.5F)}},
      {"plus sign", "+7\n", {value(7.0F)}},
      {"zero exponent with huge digits", "0e99999999999\n", {value(0.0F)}},
  });
}

TEST(ValueReader, LinesCompleteInTheBufferReadAsTheRulesSay) {
  // A line already whole in the buffer is lexed there; byte by byte no line
  // is ever whole there, and every request is lexed on the channel. Both
  // roads must do what the model of the input rules says, around every
  // bound of the value: digits, point, exponent, range, and what follows.
  // The first request of each input fills the buffer, so the line under
  // test comes second.
  const std::vector<std::string> leads{"", " ", "\t "};
  const std::vector<std::string> signs{"", "-", "+"};
  const std::vector<std::string> mantissas{
      "0",         "7",       "12",       "12.5",    ".5",        "5.",    ".",
      "000012.50", "1234567", "12345678", "9999999", "0.0000001", "1.2.3", "00.000000001"};
  const std::vector<std::string> exponents{"",    "e3",   "E-3", "d+2", "D10",   "-3",     "+11",
                                           "e-9", "e-11", "e",   "e+",  "e0005", "e12345", "e1x"};
  const std::vector<std::string> tails{"", " ", "  \t", "\r", " \r", ",", " x", "x", "/", "\r\r"};
  std::vector<reader_case> cases;
  for (const std::string& lead : leads) {
    for (const std::string& sign : signs) {
      for (const std::string& mantissa : mantissas) {
        for (const std::string& exponent : exponents) {
          for (const std::string& tail : tails) {
            const std::string line =
                std::string(lead).append(sign).append(mantissa).append(exponent).append(tail);
            // A comma line after it tells whether a request leaves part
            // of the line behind: it reads as an empty line then.
            const std::string input = "1\n" + line + "\n,\n8\n";
            cases.push_back({"\"" + line + "\"", input, modelled_outcomes({input}, 4)});
          }
        }
      }
    }
  }
  check_cases(cases);
}

TEST(ValueReader, InterruptedReadsAreMadeAgain) {
  // A signal that interrupts a read says nothing about standard input: the
  // read is made again, and no answer is lost or taken for the end.
  in_memory_console c{std::vector<std::string>{"4\n", "2.5\n"}};
  c.system.interrupting = true;
  EXPECT_EQ(read_requests(c, 3), (std::vector{value(4.0F), value(2.5F), fails(end_of_file)}));
  EXPECT_EQ(c.system.events.substr(0, 4), "rRrR") << "each read interrupted once";
}

TEST(ValueReader, DiscardsEverythingAfterTheValueOnItsLine) {
  check_cases({
      {"comma is no decimal mark", "1,5\n7\n", {value(1.0F), value(7.0F)}},
      {"semicolon", "1;5\n7\n", {value(1.0F), value(7.0F)}},
      {"slash", "1/5\n7\n", {value(1.0F), value(7.0F)}},
      {"blank", "1 5\n7\n", {value(1.0F), value(7.0F)}},
      {"blank before an exponent", "1 e5\n7\n", {value(1.0F), value(7.0F)}},
      {"junk after a blank", "3 ;,/ x y z\n4\n", {value(3.0F), value(4.0F)}},
      {"Turkish bytes after a blank", "3 \x9f\x81\n4\n", {value(3.0F), value(4.0F)}},
      {"junk longer than the bytes read ahead",
       "3 " + std::string(200'000, 'x') + "\n4\n",
       {value(3.0F), value(4.0F)}},
  });
}

TEST(ValueReader, RejectsMalformedValues) {
  const std::vector<std::string> malformed{
      "1x",     "x",       "1q5",  "1.2.3", "..",    "++5",  "+ 5",       "-",    "1e",
      "1e+",    "1+",      "1e5x", "1e5.5", "1.5*2", "+2*3", ".*5",       "2**3", "2*+",
      "NAN(1)", "INFINIT", "INFX", "\f5",   "in",    "na",   "infinityx", "\x9f", "-inf5",
      "1e-",    "e5",      "*5",   "5-",    "3*4*5", "\x1a"};
  std::vector<reader_case> cases;
  cases.reserve(malformed.size());
  for (const std::string& text : malformed) {
    cases.push_back({"\"" + text + "\"", text + "\n7\n", {fails(bad_real)}});
  }
  check_cases(cases);
}

TEST(ValueReader, SkipsEmptyLinesBeforeTheValue) {
  check_cases({
      {"two empty lines", "\n\n  7  \n", {value(7.0F)}},
      {"a line of blanks", "   \t \n7\n", {value(7.0F)}},
      {"empty line then a comma line", "\n,\n7\n", {value(7.0F)}},
      {"empty line then a slash before the value", "\n/7\n", {value(7.0F)}},
      {"empty line then comma and blanks", "\n ,  \n7\n", {value(7.0F)}},
      {"empty lines in CR LF", "\r\n\r\n7\r\n8\r\n", {value(7.0F), value(8.0F)}},
  });
}

TEST(ValueReader, NullValuesLeaveTheTargetAlone) {
  check_cases({
      {"a comma line", ",\n7\n", {null_value(), value(7.0F)}},
      {"a comma line in CR LF", ",\r\n7\r\n", {null_value(), value(7.0F)}},
      {"empty line then a semicolon line", "\n;\n7\n", {null_value(), value(7.0F)}},
      {"a slash alone", "/\n7\n", {null_value(), value(7.0F)}},
      {"a slash and more", "/ 5\n7\n", {null_value(), value(7.0F)}},
      {"repeat count alone", "3*\n7\n", {null_value(), value(7.0F)}},
      {"repeat count then blank", "2* 5\n7\n", {null_value(), value(7.0F)}},
      {"comma then a value on the line", ",5\n7\n", {null_value(), value(7.0F)}},
      {"empty line, then two commas", "\n,,5\n7\n", {null_value(), value(7.0F)}},
      {"a CR, then 5", "\r5\n7\n", {null_value(), value(7.0F)}},
  });
}

TEST(ValueReader, TakesTheValueAfterARepeatCount) {
  check_cases({
      {"count and value", "3*4.5\n", {value(4.5F)}},
      {"leading zeros in the count", "0003*4.5\n", {value(4.5F)}},
      {"largest count", "200000000*1\n", {value(1.0F)}},
      {"signed word after count", "2*-inf\n", {value(-std::numeric_limits<float>::infinity())}},
      {"point after count", "2*.5\n", {value(0.5F)}},
      {"zero count", "0*4\n", {fails(zero_repeat)}},
      {"zero count of many zeros", "0000*4\n", {fails(zero_repeat)}},
      {"count over the limit", "200000001*1\n", {fails(repeat_overflow)}},
      {"count of many digits", std::string(50, '9') + "*1\n", {fails(repeat_overflow)}},
  });
}

TEST(ValueReader, ReadsInfinityAndNotANumberWords) {
  constexpr float infinity = std::numeric_limits<float>::infinity();
  check_cases({
      {"inf", "inf\n", {value(infinity)}},
      {"-Infinity", "-Infinity\n", {value(-infinity)}},
      {"iNf", "iNf\n", {value(infinity)}},
      {"+INFINITY", "+INFINITY\n", {value(infinity)}},
      {"NaN", "NaN\n", {bits(0xFFC00000)}},
      {"-nan has the same bits", "-nan\n", {bits(0xFFC00000)}},
      {"word closed by a comma", "inf,5\n7\n", {value(infinity), value(7.0F)}},
  });
}

TEST(ValueReader, RoundsOutOfRangeMagnitudesWithoutError) {
  constexpr float infinity = std::numeric_limits<float>::infinity();
  check_cases({
      {"1e39", "1e39\n", {value(infinity)}},
      {"-1e39", "-1e39\n", {value(-infinity)}},
      {"1e999999", "1e999999\n", {value(infinity)}},
      {"exponent of 20 digits", "1e99999999999999999999\n", {value(infinity)}},
      {"negative exponent of 20 digits", "1e-99999999999999999999\n", {value(0.0F)}},
      {"largest finite", "3.4028235e38\n", {bits(0x7F7FFFFF)}},
      {"just past the largest", "3.4028236e38\n", {value(infinity)}},
      {"smallest subnormal", "1e-45\n", {bits(0x00000001)}},
      {"below half the smallest subnormal", "1e-50\n", {value(0.0F)}},
      {"negative underflow keeps its sign", "-1e-50\n", {value(-0.0F)}},
  });
}

TEST(ValueReader, HandlesTheEndOfInput) {
  check_cases({
      {"empty input", "", {fails(end_of_file)}},
      {"unterminated value", "5", {value(5.0F), fails(end_of_file)}},
      {"unterminated value and blank", "5 ", {value(5.0F), fails(end_of_file)}},
      {"unterminated value and comma", "5,", {value(5.0F), fails(end_of_file)}},
      {"unterminated value then junk", "5 x", {stored_then_fails(5.0F, end_of_file)}},
      {"unterminated value then slash", "5/", {stored_then_fails(5.0F, end_of_file)}},
      {"unterminated value, comma, junk", "5,x", {stored_then_fails(5.0F, end_of_file)}},
      {"unterminated sign", "-", {fails(end_of_file)}},
      {"unterminated exponent letter", "1e", {fails(end_of_file)}},
      {"unterminated part of a word", "in", {fails(end_of_file)}},
      {"unterminated word short of its last letter", "INFINIT", {fails(end_of_file)}},
      {"unterminated sign after a repeat count", "2*-", {fails(end_of_file)}},
      {"unterminated bad character", "x", {fails(bad_real)}},
      {"only empty lines", "\n\n\n", {fails(end_of_file)}},
      {"unterminated null value", ",", {null_value(), fails(end_of_file)}},
      {"unterminated slash then junk", "/ x", {fails(end_of_file)}},
  });
}

TEST(ValueReader, TreatsCarriageReturnsAsLineEnds) {
  check_cases({
      {"CR LF lines", "12.5\r\n7\r\n", {value(12.5F), value(7.0F)}},
      {"a lone CR ends the request and the rest is discarded",
       "5\r7\n8\n",
       {value(5.0F), value(8.0F)}},
      {"CR at the very end", "5\r", {value(5.0F), fails(end_of_file)}},
      {"blank then CR LF", "5 \r\n7\r\n", {value(5.0F), value(7.0F)}},
  });
}

TEST(ValueReader, ConvertsVeryLongMantissasExactly) {
  const std::string million_zeros(1'000'000, '0');
  const std::string million_threes(1'000'000, '3');
  check_reader_cases({
      {"a one and a million zeros, scaled back",
       "1" + million_zeros + "e-1000000\n",
       {value(1.0F)}},
      {"a million leading zeros after the point",
       "0." + million_zeros + "25e1000001\n",
       {value(2.5F)}},
      {"a million threes", "0." + million_threes + "\n", {value(1.0F / 3.0F)}},
      {"a million digits before the point",
       "1" + million_zeros + "\n",
       {value(std::numeric_limits<float>::infinity())}},
  });
}

TEST(ValueReader, DecidesTiesFromEverySignificantDigit) {
  // 2^-150 lies halfway between zero and the smallest subnormal: exactly on
  // it rounds to even (zero); any nonzero digit after it, however far out,
  // rounds up.
  const std::string halfway = testing::exact_expansion({1, -150}).with_point();
  check_cases({
      {"exactly halfway", halfway + "\n", {bits(0x00000000)}},
      {"a nonzero digit a million places later",
       halfway + std::string(1'000'000, '0') + "1\n",
       {bits(0x00000001)}},
      {"negative, exactly halfway", "-" + halfway + "\n", {bits(0x80000000)}},
  });
}

TEST(ValueReader, KeepsEnoughDigitsForTheLongestHalfwayPoint) {
  // (2^25 - 1) * 2^-150 lies halfway between (2^24 - 1) * 2^-149 and 2^-125
  // and has 113 significant digits, the most any halfway point has. Its last
  // digit, a 5, decides the tie: drop it and the value rounds down.
  const std::string halfway = testing::exact_expansion({(1U << 25) - 1, -150}).with_point();
  const std::size_t first = halfway.find_first_not_of("0.");
  ASSERT_EQ(halfway.size() - first, 113U) << "significant digits of the halfway point";
  ASSERT_EQ(halfway.back(), '5');
  std::string just_below = halfway;
  just_below.back() = '4';
  check_cases({
      {"the halfway point rounds to the even neighbour 2^-125", halfway + "\n", {bits(0x01000000)}},
      {"one unit of its last digit below rounds down", just_below + "\n", {bits(0x00FFFFFF)}},
      {"followed by more digits, rounds up", halfway + "0000001\n", {bits(0x01000000)}},
      {"below it by digits beyond the 113th still rounds down",
       just_below + "9999999\n",
       {bits(0x00FFFFFF)}},
  });
}

TEST(ValueReader, TakesTheEndOfInputAsStandardInputReportsIt) {
  // An empty chunk is the end-of-file key pressed on a terminal: standard
  // input reports its end once and then reads on. The second report ends the
  // input for good.
  struct chunked_case {
    std::string why;
    std::vector<std::string> chunks;
    std::vector<outcome> expected;
  };
  const chunked_case cases[] = {
      {"the key at the start of a line acts as an empty line once",
       {"", "6\n", "6 x\n"},
       {value(6.0F), stored_then_fails(6.0F, end_of_file)}},
      {"a second end fails even within a value", {"", "12", ""}, {fails(end_of_file)}},
      {"a zero repeat count fails at its asterisk, before the value meets the second end",
       {"", "0*5"},
       {fails(zero_repeat)}},
      {"nothing after the second end is read",
       {"5\n", "", "", "7\n"},
       {value(5.0F), fails(end_of_file)}},
      // The rest of the bad line is consumed first; an unterminated one with
      // the input already marked ended is an end of file instead.
      {"a bad value on a last line after the end", {"", "1x yz"}, {fails(end_of_file)}},
  };
  for (const chunked_case& cc : cases) {
    SCOPED_TRACE(cc.why);
    EXPECT_EQ(modelled_outcomes(cc.chunks, cc.expected.size()), cc.expected) << "the model";
    in_memory_console c{cc.chunks};
    EXPECT_EQ(read_requests(c, cc.expected.size()), cc.expected) << "the reader";
  }
}

TEST(ValueReader, ReadsInLargeChunksNotByteByByte) {
  std::string input;
  for (int k = 0; k < 1000; ++k) {
    input += std::to_string(k) + "\n";
  }
  in_memory_console c{input};
  for (int k = 0; k < 1000; ++k) {
    float target = 0;
    c.reader.read_value(5, target);
    ASSERT_EQ(target, static_cast<float>(k));
  }
  EXPECT_EQ(c.system.events, "R") << "one read for 3890 bytes";
}

}  // namespace
}  // namespace kiris::console

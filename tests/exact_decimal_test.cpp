// The exact conversion that the fuzzer holds the reader to: against the
// public corpus of correctly rounded float32 cases, and on the decimals that
// decide a rounding: midpoints, a hair either side of them, long digit
// strings and exponents far out of range.
#include "exact_decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "binary_expansion.h"
#include "float32_corpus.h"

namespace kiris::testing {
namespace {

constexpr std::uint32_t negative_bit = 0x80000000;

TEST(ExactDecimal, AgreesWithEveryLineOfTheFloat32Corpus) {
  const std::vector<corpus_case> corpus = float32_corpus();
  std::size_t wrong = 0;
  for (const corpus_case& c : corpus) {
    const std::uint32_t got = exact_float_bits(c.text);
    const std::uint32_t negated = exact_float_bits("-" + c.text);
    if ((got != c.bits || negated != (c.bits | negative_bit)) && ++wrong <= 10) {
      ADD_FAILURE() << c.text << " gives " << std::hex << got << " and " << negated
                    << " with a minus, not " << c.bits;
    }
  }
  EXPECT_EQ(wrong, 0U) << "of " << corpus.size() << " lines";
}

// The exact decimal expansion of the midpoint between the floats with bits k
// and k + 1, written out in full with a point.
std::string midpoint_text(std::uint32_t k) {
  const std::uint32_t field = k >> 23;
  const std::uint32_t significand = (k & 0x7FFFFF) | (field == 0 ? 0 : 0x800000);
  const int scale = static_cast<int>(std::max<std::uint32_t>(field, 1)) - 151;
  return exact_expansion({2 * significand + 1, scale}).with_point();
}

// The same digits with one more 1 far beyond the last of them.
std::string nudged_up(const std::string& text, std::size_t zeros) {
  return text + std::string(zeros, '0') + "1";
}

// The same digits less one unit of the last digit (the midpoint is never
// zero), then the given number of nines, which keep it below the midpoint.
std::string nudged_down(const std::string& text, std::size_t nines) {
  std::string digits = text;
  std::size_t i = digits.size();
  while (digits[--i] == '0' || digits[i] == '.') {
    if (digits[i] == '0') {
      digits[i] = '9';
    }
  }
  --digits[i];
  return digits + std::string(nines, '9');
}

void expect_rounding_around_midpoint(std::uint32_t k, std::size_t padding) {
  const std::string mid = midpoint_text(k);
  SCOPED_TRACE(mid);
  const std::uint32_t even = k % 2 == 0 ? k : k + 1;
  EXPECT_EQ(exact_float_bits(mid), even) << "a midpoint goes to the even neighbour";
  EXPECT_EQ(exact_float_bits("-" + mid), even | negative_bit);
  EXPECT_EQ(exact_float_bits(nudged_up(mid, padding)), k + 1);
  EXPECT_EQ(exact_float_bits(nudged_down(mid, padding)), k);
}

TEST(ExactDecimal, RoundsAroundMidpointsBetweenNeighbouringFloats) {
  // Subnormals, the step to the normal range, 1, and the top, where the
  // midpoint above the largest float, 2^128 - 2^103, already gives infinity.
  for (const std::uint32_t k : {0x0U, 0x1U, 0x2U, 0x7FFFFEU, 0x7FFFFFU, 0x800000U, 0x3F7FFFFFU,
                                0x3F800000U, 0x7F7FFFFEU, 0x7F7FFFFFU}) {
    expect_rounding_around_midpoint(k, 0);
  }
  // A spread of others, odd and even, through every binade.
  for (std::uint32_t k = 12345; k < 0x7F7FFFFF; k += 1'000'003) {
    expect_rounding_around_midpoint(k, 0);
  }
}

TEST(ExactDecimal, TensOfThousandsOfDigitsStillDecideTheRounding) {
  for (const std::uint32_t k : {0x1U, 0x4B98E512U, 0x7F7FFFFFU}) {
    expect_rounding_around_midpoint(k, 30000);
  }
}

TEST(ExactDecimal, HugeExponentsAndLongDigitStringsAreClampedByMagnitude) {
  const std::string zeros(40000, '0');
  const struct {
    std::string text;
    std::uint32_t bits;
    const char* why;
  } cases[] = {
      {"1" + zeros + "e-40000", 0x3F800000, "many integer digits, scaled back to 1"},
      {"0." + zeros + "1e40001", 0x3F800000, "many leading fraction zeros, scaled up to 1"},
      {zeros + "2.5" + zeros, 0x40200000, "leading and trailing zeros carry no weight"},
      {"1e999999999999999999999999", 0x7F800000, "an exponent past every integer type"},
      {"1e-999999999999999999999999", 0x00000000, ""},
      {"-1e-999999999999999999999999", negative_bit, "zero keeps the sign"},
      {"1" + zeros + "e-39961", 0x7F800000, "10^39 from many digits"},
      {"1" + zeros + "e-40046", 0x00000000, "10^-46 from many digits"},
      {"0e999999999", 0x00000000, "zero with any exponent"},
      {"1e-45", 0x00000001, "the smallest subnormal"},
      {"340282356779733661637539395458142568448", 0x7F800000, "2^128 - 2^103 is infinity"},
      {"340282356779733661637539395458142568447", 0x7F7FFFFF, "one less is the largest float"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(exact_float_bits(c.text), c.bits) << c.text.substr(0, 60);
  }
}

TEST(ExactDecimal, ReadsTheNumberFormsOfTheReader) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"1.5-3", 0.0015F}, {"1.5+3", 1500.0F}, {"1d3", 1000.0F}, {"1D+3", 1000.0F},
      {"2.", 2.0F},       {".5", 0.5F},       {".", 0.0F},      {"-.", -0.0F},
      {".e5", 0.0F},      {"+.", 0.0F},       {"1E-3", 0.001F}, {"007", 7.0F},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(exact_float_bits(c.text), std::bit_cast<std::uint32_t>(c.value)) << c.text;
  }
}

TEST(ExactDecimal, RefusesWhatIsNoNumber) {
  for (const char* text : {"", "+", "e5", "1e", "1e+", "1.2.3", "1x", "inf", "1 "}) {
    EXPECT_THROW(exact_float_bits(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace kiris::testing

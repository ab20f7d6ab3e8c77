// The portable road for numbers as text, which the browser build takes,
// held character for character against the standard library's to_chars and
// from_chars that the native build takes: chosen values where the notation
// or the rounding turns, then a sweep over bit patterns.
#include "text/float_chars.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace kiris::diagram {
namespace {

// Gives back the text that a to_chars call wrote, from `first` up to the result's end pointer, and
// fails the test if the call reported an error such as a buffer too small.
std::string text_of(std::to_chars_result result, const char* first) {
  EXPECT_EQ(result.ec, std::errc{});
  return std::string(first, static_cast<const char*>(result.ptr));
}

// Compares the shortest form for doubles and floats alike: std::to_chars with no format writes the
// fewest digits that read back to the same value, in fixed or scientific notation, whichever is
// shorter.
template <typename T>
void expect_same_shortest(T value) {
  // 400 characters hold the widest text asked for here: the largest double in fixed notation at 20
  // decimals is 309 digits, a point and 20 more.
  std::array<char, 400> standard{};
  std::array<char, 400> portable{};
  const auto end = standard.data() + standard.size();
  const auto portable_end = portable.data() + portable.size();
  // Each side writes into its own buffer, so neither text can show through in the other.
  EXPECT_EQ(text_of(portable_float_chars::shortest(portable.data(), portable_end, value),
                    portable.data()),
            text_of(std::to_chars(standard.data(), end, value), standard.data()))
      << "value " << value;
}

// The same value at one precision in both fixed and scientific notation; in scientific the
// precision counts the digits after the mantissa's point.
void expect_same_with_precision(double value, int precision) {
  std::array<char, 400> standard{};
  std::array<char, 400> portable{};
  const auto end = standard.data() + standard.size();
  const auto portable_end = portable.data() + portable.size();
  EXPECT_EQ(text_of(portable_float_chars::fixed(portable.data(), portable_end, value, precision),
                    portable.data()),
            text_of(std::to_chars(standard.data(), end, value, std::chars_format::fixed, precision),
                    standard.data()))
      << "fixed " << value << " to " << precision;
  EXPECT_EQ(
      text_of(portable_float_chars::scientific(portable.data(), portable_end, value, precision),
              portable.data()),
      text_of(std::to_chars(standard.data(), end, value, std::chars_format::scientific, precision),
              standard.data()))
      << "scientific " << value << " to " << precision;
}

// Values where the notation or the rounding turns: both zeros and both infinities, the least
// subnormal, the least normal and the largest double, 2^52+1, and 2^53+1, which a double rounds to
// 2^53.
constexpr double chosen[] = {0.5,
                             1,
                             -3,
                             0.1,
                             1e-7,
                             1e-5,
                             123456,
                             1234567,
                             1e21,
                             1e22,
                             1e23,
                             2.5e-4,
                             9.9996,
                             0.0125,
                             16000,
                             999999.7,
                             1.5e30,
                             -2e-30,
                             1e100,
                             5e-324,
                             2.2250738585072014e-308,
                             1.7976931348623157e308,
                             123456789012345680000.0,
                             1.2345678901234567e20,
                             4503599627370497.0,
                             9007199254740993.0,
                             100,
                             1e15,
                             1e16,
                             1e17,
                             -0.0,
                             0.0,
                             3.14159,
                             210e9,
                             2e-5,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};

TEST(PortableFloatChars, ShortestMatchesTheStandardOnChosenValues) {
  for (const double value : chosen) {
    expect_same_shortest(value);
    // The same values narrowed to float, so the float overload meets them too.
    expect_same_shortest(static_cast<float>(value));
  }
}

TEST(PortableFloatChars, PrecisionsMatchTheStandardOnChosenValues) {
  for (const double value : chosen) {
    // 17 and 20 reach past the digits a double holds, so the exact binary value's tail is written.
    for (const int precision : {0, 1, 2, 3, 6, 12, 17, 20}) {
      expect_same_with_precision(value, precision);
    }
  }
}

// A fixed generator, so a failure is the same on every run.
std::uint64_t next(std::uint64_t& state) {
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return state;
}

TEST(PortableFloatChars, MatchesTheStandardOverBitPatterns) {
  std::uint64_t state = 0x9e3779b97f4a7c15U;
  for (int i = 0; i < 20000; ++i) {
    const auto bits = next(state);
    const double value = std::bit_cast<double>(bits);
    // The float takes the upper 32 bits of the same pattern, so one draw tests both widths.
    const float narrow = std::bit_cast<float>(static_cast<std::uint32_t>(bits >> 32));
    // Patterns that are NaN in either width are left out; only the other values are compared as
    // text.
    if (std::isnan(value) || std::isnan(narrow)) {
      continue;
    }
    expect_same_shortest(value);
    expect_same_shortest(narrow);
    // bits % 18 gives precisions from 0 to 17.
    expect_same_with_precision(value, static_cast<int>(bits % 18));
  }
}

// One text to parse and the reason, which SCOPED_TRACE shows when that row fails.
struct parse_row {
  std::string_view text;
  const char* why;
};

TEST(PortableFloatChars, ParsesWhereTheStandardDoesAndStopsWhereItStops) {
  const parse_row rows[] = {
      {"2.5", "a plain decimal"},
      {"-0.125e3", "a sign and an exponent"},
      {"210 GPa", "a number before its unit"},
      {"5e", "an exponent with no digits is not part of the number"},
      {"5e+", "nor is a signed one"},
      {".5", "no digit before the point"},
      {"5.", "no digit after it"},
      {"0x1p3", "no hexadecimal: the number is the 0"},
      {"+5", "no plus sign"},
      {" 5", "no leading space"},
      {"", "nothing"},
      {"-", "a sign alone"},
      {"abc", "a word"},
      {"1e400", "beyond a double"},
      {"-1e400", "beyond a double, below"},
      {"1e-400", "below the smallest, not zero"},
      {"0e-400", "zero, whatever the exponent"},
      {"4.9e-324", "the smallest subnormal"},
      {"1e-320", "a subnormal"},
      {"inf", "an infinity"},
      {"-Infinity", "spelled out"},
      {"nan(0x1)", "a NaN with its payload"},
      {"nan(", "an open payload is not part of it"},
      {"123456789012345678901234567890", "more digits than a double holds"},
  };
  for (const parse_row& row : rows) {
    SCOPED_TRACE(row.why);
    const char* first = row.text.data();
    const char* last = first + row.text.size();
    // Both start at -7: from_chars leaves its value untouched when it fails, so the rows that fail
    // check that the portable parse leaves it untouched as well.
    double standard = -7;
    double portable = -7;
    const auto want = std::from_chars(first, last, standard);
    const auto got = portable_float_chars::parse(first, last, portable);
    EXPECT_EQ(got.ec, want.ec) << row.text;
    // The stop is compared as an offset from `first`, so a row such as "210 GPa" checks that both
    // stop before the unit.
    EXPECT_EQ(got.ptr - first, want.ptr - first) << row.text;
    // A NaN never compares equal, so for "nan(0x1)" only its being NaN is checked.
    if (std::isnan(standard)) {
      EXPECT_TRUE(std::isnan(portable)) << row.text;
    } else {
      EXPECT_EQ(portable, standard) << row.text;
    }
  }
}

}  // namespace
}  // namespace kiris::diagram

// Rounding half away from zero from the exact decimal value of a double,
// against a reference that writes out every digit of that value and rounds
// the text by hand: numbers decided within a few digits, halves that are
// exact, runs of nines that carry, and digits beyond the first 41.
#include "text/decimal_rounding.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace kiris::diagram {
namespace {

// Every digit of |value| (a double has at most 767), and the power of ten
// of the first.
decimal_digits all_digits(double value) {
  std::array<char, 800> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                 std::chars_format::scientific, 780)
                       .ptr;
  const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  decimal_digits out;
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') {
      out.digits += c;
    }
  }
  out.exponent = std::stoi(std::string(text.substr(e + 1)));
  return out;
}

// The digits of 10^exponent-scaled `digits` rounded at `keep` digits, a
// half and more upward, as a decimal integer string with its exponent.
decimal_digits rounded_by_hand(decimal_digits number, int keep) {
  if (keep < 0) {
    return {};
  }
  const auto count = static_cast<std::size_t>(keep);
  std::string kept = number.digits.substr(0, count);
  kept.resize(count, '0');
  if (count < number.digits.size() && number.digits[count] >= '5') {
    std::size_t k = count;
    for (; k > 0 && kept[k - 1] == '9'; --k) {
      kept[k - 1] = '0';
    }
    if (k == 0) {
      kept = std::string(count > 0 ? count - 1 : 0, '0');
      kept.insert(kept.begin(), '1');
      ++number.exponent;
    } else {
      ++kept[k - 1];
    }
  }
  if (kept.find_first_not_of('0') == std::string::npos) {
    return {};
  }
  return {kept, number.exponent};
}

decimal_digits rounded_at_point(const decimal_digits& exact, int decimals) {
  return rounded_by_hand(exact, exact.exponent + 1 + decimals);
}

std::string fixed_by_hand(double value, int decimals) {
  const decimal_digits r = rounded_at_point(all_digits(value), decimals);
  std::string out = r.digits.empty() || !std::signbit(value) ? "" : "-";
  const int top = r.digits.empty() ? 0 : std::max(r.exponent, 0);
  for (int p = top; p >= -decimals; --p) {
    if (p == -1) {
      out += '.';
    }
    const int at = r.exponent - p;
    out += !r.digits.empty() && at >= 0 && at < static_cast<int>(r.digits.size())
               ? r.digits[static_cast<std::size_t>(at)]
               : '0';
  }
  return out;
}

double from_bits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void expect_as_by_hand(double value) {
  SCOPED_TRACE("value " + std::to_string(value));
  const decimal_digits exact = all_digits(value);
  for (int digits : {1, 2, 3, 4, 5, 6, 8, 12, 16, 17, 20, 39, 40, 41, 45}) {
    const decimal_digits expected = rounded_by_hand(exact, digits);
    const decimal_digits found = round_significant(std::fabs(value), digits);
    EXPECT_EQ(found.digits, expected.digits) << digits << " digits";
    if (!expected.digits.empty()) {
      EXPECT_EQ(found.exponent, expected.exponent) << digits << " digits";
    }
  }
  for (int decimals : {0, 1, 2, 3, 4, 6, 10, 30}) {
    EXPECT_EQ(round_fixed(value, decimals), fixed_by_hand(value, decimals))
        << decimals << " decimals";
  }
}

TEST(DecimalRounding, RoundsTheExactValueAsByHand) {
  const std::vector<double> values{
      2.8125,                  // an exact half at four digits: up, not to even
      0.125,                   // exact, short
      1.5,                     // exact half at one digit
      2.5,                     // the same, to even would give 2
      16000,                   // an integer
      123456789012345678.0,    // an integer wider than 17 digits
      0.1,                     // not exact: its digits run on
      0.95,                    // held just below the half
      1.0000000000000002,      // the next double after 1: a 2 after fifteen zeros
      0.99999999999999989,     // the last double below 1: sixteen nines
      9.9999999999999982,      // the last double below 10
      99999.999999999985,      // nines after the point, carrying into 10^5
      std::ldexp(1.0, -100),   // seventy exact digits
      std::ldexp(1.0, 140),    // an integer of 43 digits
      std::ldexp(1.0, -1074),  // the least subnormal: 751 digits
      std::nextafter(2.8125, 0.0),
      std::nextafter(2.8125, 3.0),
      -18.8765,
      -0.0125,
  };
  for (double value : values) {
    expect_as_by_hand(value);
  }
}

TEST(DecimalRounding, RoundsRandomDoublesAsByHand) {
  std::mt19937_64 random(5);
  std::uniform_int_distribution<std::uint64_t> any_bits;
  std::uniform_int_distribution<int> decimal_exponent(-12, 12);
  std::uniform_int_distribution<int> short_digits(1, 999999);
  for (int trial = 0; trial < 300; ++trial) {
    // Any bit pattern of the doubles of ordinary size, and a short decimal
    // such as a beam file holds, whose double may end in long runs of 0 or 9.
    const double any = from_bits((any_bits(random) & 0x800fffffffffffffULL) |
                                 (static_cast<std::uint64_t>(1023 - 40 + trial % 80) << 52));
    expect_as_by_hand(any);
    expect_as_by_hand(short_digits(random) * std::pow(10.0, decimal_exponent(random)));
  }
}

}  // namespace
}  // namespace kiris::diagram

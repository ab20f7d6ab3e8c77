// std::to_chars with enough precision writes a double's exact decimal value,
// which a double always has (at most 767 significant digits); rounding that
// text by hand sees a true half as a half, where a correctly rounding
// to_chars would round it to even. A number is nearly always decided by its
// first 25 digits, which a text of that length gives as well unless its own
// rounding carried into them, for a small part of the price of the whole.
#include "text/decimal_rounding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "text/float_chars.h"

namespace kiris::diagram {

namespace {

constexpr int exact_precision = 770;

// The first `keep` digits, the next one deciding: 5 or more rounds up, since
// whatever follows a 5 can only add to it.
decimal_digits keep_digits(decimal_digits number, int keep) {
  if (keep < 0 || number.digits.empty()) {
    return {};
  }
  const auto count = static_cast<std::size_t>(keep);
  const bool up = count < number.digits.size() && number.digits[count] >= '5';
  number.digits.resize(count, '0');
  if (up) {
    std::size_t k = count;
    while (k > 0 && number.digits[k - 1] == '9') {
      number.digits[--k] = '0';
    }
    if (k == 0) {
      // 9.99 became 10.0: one more digit before the point, the same count.
      number.digits = std::string(count > 0 ? count - 1 : 0, '0');
      number.digits.insert(0, 1, '1');
      ++number.exponent;
    } else {
      ++number.digits[k - 1];
    }
  }
  if (number.digits.empty() || number.digits.find_first_not_of('0') == std::string::npos) {
    return {};
  }
  return number;
}

// A scientific text's digits, the point left out, and the power of ten of
// the first, for a `magnitude` that is not 0.
struct scientific_text {
  std::string_view mantissa;  // "d.ddd…", the point at [1]
  int exponent = 0;
};

template <std::size_t size>
scientific_text scientific_of(std::array<char, size>& buffer, double magnitude, int precision) {
  const auto result =
      float_chars::scientific(buffer.data(), buffer.data() + buffer.size(), magnitude, precision);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t e = text.find('e');
  scientific_text out{text.substr(0, e)};
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  out.exponent);
  return out;
}

decimal_digits exact(double magnitude) {
  decimal_digits out;
  if (magnitude == 0) {
    return out;
  }
  std::array<char, exact_precision + 16> buffer;
  const scientific_text text = scientific_of(buffer, magnitude, exact_precision);
  out.digits.reserve(text.mantissa.size());
  out.digits += text.mantissa.front();
  out.digits += text.mantissa.substr(2);
  out.exponent = text.exponent;
  return out;
}

// The 25 digits of a correctly rounded text: the numbers shown are
// decided by far fewer.
constexpr int near_precision = 24;

// Whether the exact decimal value of a finite `magnitude` has at most 25
// significant digits, so that the text of near_precision is that value
// itself. It is m·2^k with m odd below 2^53: an integer below 10^24, or
// for k < 0 the digits of m·5^−k over a power of ten, of which there are
// fewer than 25 while log10(m) − k·log10(5) stays below 24 (kept a
// millionth short, for the rounding of the logarithms).
bool exact_within_near(double magnitude) {
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int zeros = std::countr_zero(m);
  const int k = exponent - 53 + zeros;
  if (k >= 0) {
    return magnitude < 1e24;
  }
  const double digits_less_one =
      std::log10(static_cast<double>(m >> zeros)) - k * 0.69897000433601886;
  return digits_less_one < near_precision - 1e-6;
}

// The exact value rounded by keep_digits, from its digits that it reads:
// the first keep + 1, keep worked out from the exponent of the first. A
// correctly rounded text of 25 digits begins with them unless rounding it
// carried into them, which leaves every digit after them 0: where one is
// not, or the text is the exact value, it serves; else the whole exact
// value is written out.
enum class keep_rule { digits, decimals };

decimal_digits rounded_exactly(double magnitude, keep_rule rule, int count) {
  // `count` significant digits, or `count` decimals after the point.
  const auto keep_at = [&](int exponent) {
    return rule == keep_rule::digits ? count : exponent + 1 + count;
  };
  if (magnitude == 0) {
    return {};
  }
  // The text in a buffer of its own, and only the digits read copied out.
  std::array<char, near_precision + 16> buffer;
  const scientific_text near = scientific_of(buffer, magnitude, near_precision);
  const int keep = keep_at(near.exponent);
  if (keep >= 0 && keep + 1 < near_precision + 1) {
    const auto read = static_cast<std::size_t>(keep) + 1;
    // Digit k of the text stands at k + 1 past the point, the first at 0.
    if (near.mantissa.find_first_not_of('0', read + 1) != std::string_view::npos ||
        exact_within_near(magnitude)) {
      decimal_digits digits{std::string(1, near.mantissa.front()), near.exponent};
      digits.digits += near.mantissa.substr(2, read - 1);
      return keep_digits(std::move(digits), keep);
    }
  }
  decimal_digits all = exact(magnitude);
  const int all_keep = keep_at(all.exponent);
  return keep_digits(std::move(all), all_keep);
}

}  // namespace

decimal_digits round_significant(double magnitude, int digits) {
  return rounded_exactly(magnitude, keep_rule::digits, digits);
}

std::string round_fixed(double value, int decimals) {
  const decimal_digits r = rounded_exactly(std::fabs(value), keep_rule::decimals, decimals);
  std::string out = r.digits.empty() ? "" : std::signbit(value) ? "-" : "";
  // The digit at power p of ten, for p from the highest one shown down to
  // -decimals.
  const int top = r.digits.empty() ? 0 : std::max(r.exponent, 0);
  for (int p = top; p >= -decimals; --p) {
    if (p == -1) {
      out += '.';
    }
    const int at = r.exponent - p;
    const bool inside = !r.digits.empty() && at >= 0 && at < static_cast<int>(r.digits.size());
    out += inside ? r.digits[static_cast<std::size_t>(at)] : '0';
  }
  return out;
}

}  // namespace kiris::diagram

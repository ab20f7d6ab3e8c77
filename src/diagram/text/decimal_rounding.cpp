// std::to_chars with enough precision writes a double's exact decimal value,
// which a double always has (at most 767 significant digits); rounding that
// text by hand sees a true half as a half, where a correctly rounding
// to_chars would round it to even.
#include "text/decimal_rounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "text/float_chars.h"

namespace kiris::diagram {

namespace {

constexpr int exact_precision = 770;

decimal_digits exact(double magnitude) {
  decimal_digits out;
  if (magnitude == 0) {
    return out;
  }
  std::array<char, exact_precision + 16> buffer;
  const auto result = float_chars::scientific(buffer.data(), buffer.data() + buffer.size(),
                                              magnitude, exact_precision);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') {
      out.digits += c;
    }
  }
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  out.exponent);
  return out;
}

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

// Rounded to the place of 10^-decimals.
decimal_digits keep_decimals(const decimal_digits& number, int decimals) {
  return keep_digits(number, number.exponent + 1 + decimals);
}

}  // namespace

decimal_digits round_significant(double magnitude, int digits) {
  return keep_digits(exact(magnitude), digits);
}

std::string round_fixed(double value, int decimals) {
  const decimal_digits r = keep_decimals(exact(std::fabs(value)), decimals);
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

// Rounding to significant digits over std::to_chars's scientific form, which
// rounds correctly, so 9.9996 becomes 10.00 and never 9.999 or 10.000.
#include "text/significant_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "text/float_chars.h"

namespace kiris::diagram {

namespace {

constexpr int smallest_fixed_exponent = -3;
constexpr int first_scientific_exponent = 6;

struct rounded {
  std::string digits;  // the significant digits alone
  int exponent = 0;    // of the first digit
};

rounded round_to(double magnitude, int digits) {
  std::array<char, 64> buffer;
  const auto result =
      float_chars::scientific(buffer.data(), buffer.data() + buffer.size(), magnitude, digits - 1);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t e = text.find('e');
  rounded out;
  for (char c : text.substr(0, e)) {
    if (c != '.') {
      out.digits += c;
    }
  }
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  out.exponent);
  return out;
}

}  // namespace

significant_number significant(double value, int digits) {
  const bool negative = std::signbit(value) && value != 0 && !std::isnan(value);
  if (!std::isfinite(value) || value == 0) {
    return {negative, std::string(std::isnan(value) ? "nan" : value == 0 ? "0" : "inf"), 0};
  }
  significant_number number;
  number.negative = negative;
  const rounded r = round_to(std::fabs(value), digits);
  const int count = static_cast<int>(r.digits.size());
  if (r.exponent < smallest_fixed_exponent || r.exponent >= first_scientific_exponent) {
    number.mantissa = r.digits.substr(0, 1);
    if (count > 1) {
      number.mantissa += '.';
      number.mantissa += r.digits.substr(1);
    }
    number.exponent = r.exponent;
  } else if (r.exponent < 0) {
    const int zeros = -r.exponent - 1;
    number.mantissa = "0." + std::string(static_cast<std::size_t>(zeros), '0') + r.digits;
  } else if (r.exponent + 1 >= count) {
    const int zeros = r.exponent + 1 - count;
    number.mantissa = r.digits + std::string(static_cast<std::size_t>(zeros), '0');
  } else {
    const int before_point = r.exponent + 1;
    const auto point = static_cast<std::size_t>(before_point);
    number.mantissa = r.digits.substr(0, point) + '.' + r.digits.substr(point);
  }
  return number;
}

double value_of(const significant_number& number) {
  if (number.mantissa == "nan") {
    return std::nan("");
  }
  double magnitude = HUGE_VAL;
  if (number.mantissa != "inf") {
    // Not strtod: no locale may read the point as something else.
    const std::string text = number.mantissa + 'e' + std::to_string(number.exponent);
    float_chars::parse(text.data(), text.data() + text.size(), magnitude);
  }
  return number.negative ? -magnitude : magnitude;
}

double last_digit_unit(double value, int digits) {
  if (value == 0 || !std::isfinite(value)) {
    return 0;
  }
  const rounded r = round_to(std::fabs(value), digits);
  return std::pow(10.0, r.exponent - digits + 1);
}

}  // namespace kiris::diagram

// The notation of a rounded number: where fixed notation ends, and the
// zeros a fixed number needs around its digits.
#include "text/significant_digits.h"

#include <charconv>
#include <cmath>

#include "text/decimal_rounding.h"
#include "text/float_chars.h"

namespace kiris::diagram {

namespace {

constexpr int smallest_fixed_exponent = -3;
constexpr int first_scientific_exponent = 6;

}  // namespace

significant_number significant(double value, int digits) {
  const bool negative = std::signbit(value) && value != 0 && !std::isnan(value);
  if (!std::isfinite(value) || value == 0) {
    return {negative, std::string(std::isnan(value) ? "nan" : value == 0 ? "0" : "inf"), 0};
  }
  significant_number number;
  number.negative = negative;
  const decimal_digits r = round_significant(std::fabs(value), digits);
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
  const decimal_digits r = round_significant(std::fabs(value), digits);
  return std::pow(10.0, r.exponent - digits + 1);
}

}  // namespace kiris::diagram

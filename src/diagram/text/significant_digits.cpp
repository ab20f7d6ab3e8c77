// The notation of a rounded number: where fixed notation ends, and the
// zeros a fixed number needs around its digits.
#include "text/significant_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "text/decimal_rounding.h"
#include "text/float_chars.h"

namespace kiris::diagram {

namespace {

constexpr int smallest_fixed_exponent = -3;
constexpr int first_scientific_exponent = 6;

significant_number rounded(double value, int digits) {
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

// A worked solution rounds the same few numbers to the same digits many
// times over, as it tries its equations at more digits and renders each
// twice, and rounding one from its exact decimal value is dear: the last
// roundings are kept, one for each place of a small table that a number and
// its digits pick, and a rounding is reused only for the same bits and the
// same digits.
struct kept_rounding {
  bool filled = false;
  std::uint64_t bits = 0;
  int digits = 0;
  significant_number number;
  double value = 0;
};

constexpr std::size_t kept_count = 1024;

const kept_rounding& kept(double value, int digits) {
  thread_local std::array<kept_rounding, kept_count> table;
  // memcpy, not std::bit_cast, which the browser build's library lacks.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  constexpr std::uint64_t spread = 0x9E3779B97F4A7C15U;
  const std::uint64_t mixed =
      (bits ^ (bits >> 29U) ^ static_cast<std::uint64_t>(static_cast<unsigned>(digits))) * spread;
  kept_rounding& slot = table[static_cast<std::size_t>(mixed >> 54U)];
  if (!slot.filled || slot.bits != bits || slot.digits != digits) {
    slot.filled = true;
    slot.bits = bits;
    slot.digits = digits;
    slot.number = rounded(value, digits);
    slot.value = value_of(slot.number);
  }
  return slot;
}

}  // namespace

significant_number significant(double value, int digits) {
  return kept(value, digits).number;
}

double significant_value(double value, int digits) {
  return kept(value, digits).value;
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

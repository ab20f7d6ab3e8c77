#include "console/decimal_to_float.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace kiris::console {

namespace {

// The quiet NaN that NAN reads as, whatever sign stands before it.
constexpr std::uint32_t nan_bits = 0xFFC00000;

// Values of 10^39 and more are beyond the largest float; values below
// 10^-46 are less than half the smallest subnormal, 2^-150 (about 7e-46).
constexpr std::int64_t largest_exponent = 39;
constexpr std::int64_t smallest_exponent = -45;

float with_sign(bool negative, float magnitude) {
  return negative ? -magnitude : magnitude;
}

}  // namespace

float decimal_to_float(const decimal_record& record) {
  constexpr float infinity = std::numeric_limits<float>::infinity();
  switch (record.form) {
    case decimal_record::kind::not_a_number:
      return std::bit_cast<float>(nan_bits);
    case decimal_record::kind::infinity:
      return with_sign(record.negative, infinity);
    case decimal_record::kind::number:
      break;
  }
  if (record.digit_count == 0) {
    return with_sign(record.negative, 0.0F);
  }
  // The digits as an integer n, the value n * 10^scale.
  const std::int64_t scale = record.exponent - record.digit_count;
  if (record.digit_count <= short_decimal_digits && scale >= -short_decimal_scale &&
      scale <= short_decimal_scale) {
    std::uint32_t n = 0;
    for (int k = 0; k < record.digit_count; ++k) {
      n = n * 10 + static_cast<std::uint32_t>(record.digits[static_cast<std::size_t>(k)] - '0');
    }
    return with_sign(record.negative, short_decimal_to_float(n, static_cast<int>(scale)));
  }
  if (record.exponent > largest_exponent) {
    return with_sign(record.negative, infinity);
  }
  if (record.exponent < smallest_exponent) {
    return with_sign(record.negative, 0.0F);
  }

  // "0.", the digits, a 1 standing for any nonzero digits cut off, then the
  // exponent: from_chars rounds this text correctly, exactly as the whole.
  std::array<char, decimal_record::kept_digits + 16> text{};
  char* end = text.data();
  *end++ = '0';
  *end++ = '.';
  for (int k = 0; k < record.digit_count; ++k) {
    *end++ = record.digits[static_cast<std::size_t>(k)];
  }
  if (record.more_nonzero_digits) {
    *end++ = '1';
  }
  *end++ = 'e';
  end = std::to_chars(end, text.data() + text.size(), record.exponent).ptr;

  float magnitude = 0.0F;
  const auto [parsed, ec] = std::from_chars(text.data(), end, magnitude);
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone when it rounds to zero or overflows.
    magnitude = record.exponent > 0 ? infinity : 0.0F;
  }
  return with_sign(record.negative, magnitude);
}

}  // namespace kiris::console

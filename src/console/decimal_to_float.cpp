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

float decimal_to_float_exactly(const decimal_record& record) {
  constexpr float infinity = std::numeric_limits<float>::infinity();
  switch (record.form) {
    case decimal_record::kind::not_a_number:
      return std::bit_cast<float>(nan_bits);
    case decimal_record::kind::infinity:
      return with_sign(record.negative, infinity);
    case decimal_record::kind::number:
      break;
  }
  if (record.leading == 0) {
    return with_sign(record.negative, 0.0F);  // no significant digit
  }
  // "0.", the significant digits, a 1 standing for any nonzero digits cut
  // off, then the exponent of that form: from_chars rounds this text
  // correctly, exactly as the whole. The text of leading has no leading
  // zero; those that a short record keeps move the exponent.
  std::array<char, decimal_record::kept_digits + 48> text{};
  char* end = text.data();
  *end++ = '0';
  *end++ = '.';
  const char* const first_digit = end;
  end = std::to_chars(end, text.data() + text.size(), record.leading).ptr;
  const auto leading_digits = static_cast<int>(end - first_digit);
  for (int k = decimal_record::leading_digits; k < record.digit_count; ++k) {
    *end++ = static_cast<char>(
        record.later[static_cast<std::size_t>(k - decimal_record::leading_digits)]);
  }
  if (record.more_nonzero_digits) {
    *end++ = '1';
  }
  const std::int64_t exponent = record.digit_count <= decimal_record::leading_digits
                                    ? record.exponent - (record.digit_count - leading_digits)
                                    : record.exponent;
  if (exponent > largest_exponent) {
    return with_sign(record.negative, infinity);
  }
  if (exponent < smallest_exponent) {
    return with_sign(record.negative, 0.0F);
  }
  *end++ = 'e';
  end = std::to_chars(end, text.data() + text.size(), exponent).ptr;

  float magnitude = 0.0F;
  const auto [parsed, ec] = std::from_chars(text.data(), end, magnitude);
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone when it rounds to zero or overflows.
    magnitude = exponent > 0 ? infinity : 0.0F;
  }
  return with_sign(record.negative, magnitude);
}

}  // namespace kiris::console

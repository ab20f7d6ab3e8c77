// The float nearest to the exact value of a scanned decimal, ties to even.
#pragma once

#include <array>
#include <bit>
#include <cfloat>
#include <cstddef>
#include <cstdint>

#include "console/decimal_record.h"

namespace kiris::console {

// Every record that is not a short decimal: words, zeros, long digit
// strings and wide exponents, all correctly rounded.
float decimal_to_float_exactly(const decimal_record& record);

// Nearly every answer is a short decimal: n * 10^scale with n of at most
// 7 digits and scale from -10 to 10, which one float operation converts as
// decimal_to_float would. n < 10^7 < 2^24 is held exactly by a float; so is
// 10^k for k <= 10, since 10^k = 2^k * 5^k and 5^10 = 9765625 < 2^24. An
// IEEE multiplication or division of exact operands rounds the exact result
// once, to nearest with ties to even: the float nearest to the decimal.
// Both results lie far inside the normal range (10^-10 to 10^17). This
// needs rounding to nearest, which the process sets at its start and never
// changes, and float arithmetic held in float.
inline constexpr std::uint64_t short_decimal_limit = 10'000'000;  // 10^7
inline constexpr int short_decimal_scale = 10;
static_assert(FLT_EVAL_METHOD == 0, "a float operation must round to float");

inline float short_decimal_to_float(std::uint32_t n, int scale) {
  static constexpr std::array<float, short_decimal_scale + 1> exact_powers_of_ten{
      1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F, 1e6F, 1e7F, 1e8F, 1e9F, 1e10F};
  const float power = exact_powers_of_ten[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
  return scale < 0 ? static_cast<float>(n) / power : static_cast<float>(n) * power;
}

// Whether the record is a short decimal: its digits, an integer n, times
// 10^scale as above.
inline bool is_short_decimal(const decimal_record& record) {
  const std::int64_t scale = record.exponent - record.digit_count;
  return record.form == decimal_record::kind::number &&
         record.digit_count <= decimal_record::leading_digits &&
         record.leading < short_decimal_limit && scale >= -short_decimal_scale &&
         scale <= short_decimal_scale;
}

// The float of a short decimal record.
inline float short_decimal_to_float(const decimal_record& record) {
  const float magnitude =
      short_decimal_to_float(static_cast<std::uint32_t>(record.leading),
                             static_cast<int>(record.exponent - record.digit_count));
  // The flag is tested, not shifted into the sign bit: for the shift the
  // compiler reads the one-byte flag four bytes wide, and such a read waits
  // for the byte's store to reach memory.
  return record.negative ? -magnitude : magnitude;
}

// One conversion for every record, the short decimals straight away.
inline float decimal_to_float(const decimal_record& record) {
  return is_short_decimal(record) ? short_decimal_to_float(record)
                                  : decimal_to_float_exactly(record);
}

}  // namespace kiris::console

#include "console/decimal_to_float.h"

#include <array>
#include <bit>
#include <cfloat>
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

// Nearly every answer is a short decimal, and one float operation converts
// it exactly. With at most 7 significant digits the digits form an integer
// n < 10^7 < 2^24, which a float holds exactly; so does 10^k for k <= 10,
// since 10^k = 2^k * 5^k and 5^10 = 9765625 < 2^24. The value is n * 10^k
// or n / 10^k, and an IEEE multiplication or division of exact operands
// rounds the exact result once, to nearest with ties to even: the float
// nearest to the decimal. Both results lie far inside the normal range
// (10^-10 to 10^17). This needs rounding to nearest, which the process sets
// at its start and never changes, and float arithmetic held in float.
static_assert(FLT_EVAL_METHOD == 0, "a float operation must round to float");
constexpr int short_digits = 7;
constexpr std::int64_t short_exponent = 10;
constexpr std::array<float, short_exponent + 1> exact_powers_of_ten{
    1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F, 1e6F, 1e7F, 1e8F, 1e9F, 1e10F};

bool is_short(const decimal_record& record) {
  // The digits as an integer n, the value n * 10^(exponent - digit_count).
  const std::int64_t scale = record.exponent - record.digit_count;
  return record.digit_count <= short_digits && scale >= -short_exponent && scale <= short_exponent;
}

float short_magnitude(const decimal_record& record) {
  std::int32_t n = 0;
  for (int k = 0; k < record.digit_count; ++k) {
    n = n * 10 + (record.digits[static_cast<std::size_t>(k)] - '0');
  }
  const std::int64_t scale = record.exponent - record.digit_count;
  const float power = exact_powers_of_ten[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
  return scale < 0 ? static_cast<float>(n) / power : static_cast<float>(n) * power;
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
  if (is_short(record)) {
    return with_sign(record.negative, short_magnitude(record));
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

#include "beam/fixed_field.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

namespace kiris::beam {

namespace {

void right_aligned(std::string_view text, std::span<char, field_width> field) {
  std::fill(field.begin(), field.end(), ' ');
  std::copy(text.begin(), text.end(), field.end() - static_cast<std::ptrdiff_t>(text.size()));
}

constexpr char digit(std::uint32_t value) {
  return static_cast<char>('0' + value);
}

constexpr std::string_view stars = "******";

// "00", "01", ... "99": the two digits of every number below 100.
constexpr std::array<char, 200> digit_pairs = [] {
  std::array<char, 200> pairs{};
  for (std::uint32_t k = 0; k < 100; ++k) {
    pairs[std::size_t{2} * k] = digit(k / 10);
    pairs[std::size_t{2} * k + 1] = digit(k % 10);
  }
  return pairs;
}();

const char* two_digits(std::uint32_t value) {
  return &digit_pairs[std::size_t{2} * value];
}

}  // namespace

// Not printf's "%6.2f": that rounds an exact tie to even (0.125 to 0.12),
// and its decimal point follows the locale.
void write_fixed_field(float value, std::span<char, field_width> field) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const bool negative = (bits >> 31) != 0;  // also for a value rounded to zero
  const std::uint32_t exponent = (bits >> 23) & 0xFF;
  const std::uint32_t fraction = bits & 0x7FFFFF;
  if (exponent == 0xFF) [[unlikely]] {
    right_aligned(fraction != 0 ? "NaN" : negative ? "-Inf" : "+Inf", field);
    return;
  }
  if (exponent >= 127 + 10) [[unlikely]] {
    right_aligned(stars, field);  // 1024 or more: at least 1000.00, seven characters
    return;
  }
  // The magnitude is m * 2^-s exactly, with m below 2^24 and s at least 14
  // here. Rounding its hundredths, 100 m * 2^-s, half up is adding half of
  // 2^s to 100 m and shifting right by s, all exact in 64-bit integers; from
  // s = 64 on the hundredths are below one half and round to zero.
  const std::uint64_t m = exponent == 0 ? fraction : fraction | 0x800000U;
  const std::uint32_t s = exponent == 0 ? 149 : 150 - exponent;
  const auto rounded =
      static_cast<std::uint32_t>(s < 64 ? (100 * m + (std::uint64_t{1} << (s - 1))) >> s : 0);

  // The field is "uuu.dd": three places for the units and the sign, then
  // the point and two decimals.
  const std::uint32_t units = rounded / 100;
  if (units >= 1000 || (negative && units >= 100)) [[unlikely]] {
    right_aligned(stars, field);
    return;
  }
  const char* const decimals = two_digits(rounded % 100);
  const char* const tens_and_units = two_digits(units % 100);
  // The sign stands just before the first digit; from 100 on there is
  // none, as only a positive value gets so far. Chosen, not branched on:
  // the number of digits changes from one value to the next.
  const char sign = negative ? '-' : ' ';
  const bool tens = units >= 10;
  field[0] = units >= 100 ? digit(units / 100) : tens ? sign : ' ';
  field[1] = tens ? tens_and_units[0] : sign;
  field[2] = tens_and_units[1];
  field[3] = '.';
  field[4] = decimals[0];
  field[5] = decimals[1];
}

}  // namespace kiris::beam

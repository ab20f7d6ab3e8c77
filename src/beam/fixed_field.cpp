#include "beam/fixed_field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace kiris::beam {

namespace {

std::array<char, field_width> field_of(std::string_view text) {
  std::array<char, field_width> field{};
  field.fill(' ');
  std::copy(text.begin(), text.end(), field.end() - static_cast<std::ptrdiff_t>(text.size()));
  return field;
}

char digit(std::uint32_t value) {
  return static_cast<char>('0' + value);
}

constexpr std::string_view stars = "******";

}  // namespace

// Not printf's "%6.2f": that rounds an exact tie to even (0.125 to 0.12),
// and its decimal point follows the locale.
std::array<char, field_width> fixed_field(float value) {
  if (std::isnan(value)) {
    return field_of("NaN");
  }
  if (std::isinf(value)) {
    return field_of(value > 0 ? "+Inf" : "-Inf");
  }
  const double magnitude = std::fabs(static_cast<double>(value));
  if (magnitude >= 1000.0) {
    return field_of(stars);  // at least 1000.00: seven characters
  }
  // Exact: 24 significant bits times 100, which takes 7, fit in a double;
  // so does the fraction that the truncation leaves. Below 100000, the
  // truncation is the floor.
  const double hundredths = magnitude * 100.0;
  const auto whole = static_cast<std::uint32_t>(hundredths);
  const std::uint32_t rounded = whole + (hundredths - whole >= 0.5 ? 1U : 0U);

  // Right to left: two decimals, the point, the units and up, the sign.
  std::array<char, field_width> field;
  field.fill(' ');
  std::size_t at = field_width;
  field[--at] = digit(rounded % 10);
  field[--at] = digit(rounded / 10 % 10);
  field[--at] = '.';
  std::uint32_t units = rounded / 100;
  do {
    field[--at] = digit(units % 10);
    units /= 10;
  } while (units != 0 && at != 0);
  // A sign also for a negative value that rounds to zero.
  const bool negative = std::signbit(value);
  if (units != 0 || (negative && at == 0)) {
    return field_of(stars);
  }
  if (negative) {
    field[--at] = '-';
  }
  return field;
}

}  // namespace kiris::beam

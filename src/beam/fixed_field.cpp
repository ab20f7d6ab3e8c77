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
    return field_of("******");  // at least 1000.00: seven characters
  }
  // Exact: 24 significant bits times 100, which takes 7, fit in a double;
  // so is the fraction that floor leaves.
  const double hundredths = magnitude * 100.0;
  const double whole = std::floor(hundredths);
  const auto rounded = static_cast<std::uint32_t>(whole) + (hundredths - whole >= 0.5 ? 1U : 0U);

  std::array<char, 8> text{};
  std::size_t length = 0;
  if (std::signbit(value)) {
    text[length++] = '-';  // also for a negative value that rounds to zero
  }
  const std::uint32_t units = rounded / 100;
  if (units >= 1000) {
    text[length++] = static_cast<char>('0' + units / 1000);  // rounded up to 1000.00
  }
  if (units >= 100) {
    text[length++] = static_cast<char>('0' + units / 100 % 10);
  }
  if (units >= 10) {
    text[length++] = static_cast<char>('0' + units / 10 % 10);
  }
  text[length++] = static_cast<char>('0' + units % 10);
  text[length++] = '.';
  text[length++] = static_cast<char>('0' + rounded / 10 % 10);
  text[length++] = static_cast<char>('0' + rounded % 10);
  if (length > field_width) {
    return field_of("******");
  }
  return field_of(std::string_view(text.data(), length));
}

}  // namespace kiris::beam

#include "beam/fixed_field.h"

#include <algorithm>
#include <charconv>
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

  std::array<char, 16> text{};
  char* end = text.data();
  if (std::signbit(value)) {
    *end++ = '-';  // also for a negative value that rounds to zero
  }
  end = std::to_chars(end, text.data() + text.size(), rounded / 100).ptr;
  *end++ = '.';
  *end++ = static_cast<char>('0' + rounded / 10 % 10);
  *end++ = static_cast<char>('0' + rounded % 10);
  const auto length = static_cast<std::size_t>(end - text.data());
  if (length > field_width) {
    return field_of("******");
  }
  return field_of(std::string_view(text.data(), length));
}

}  // namespace kiris::beam

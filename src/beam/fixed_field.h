// A value as the report shows it: six characters, two decimals, rounded
// half away from zero from the exact value of the stored float.
#pragma once

#include <array>
#include <span>

namespace kiris::beam {

inline constexpr std::size_t field_width = 6;

// Writes the field of the value into the six characters given.
void write_fixed_field(float value, std::span<char, field_width> field);

// The field as a value of its own.
inline std::array<char, field_width> fixed_field(float value) {
  std::array<char, field_width> field;
  write_fixed_field(value, field);
  return field;
}

}  // namespace kiris::beam

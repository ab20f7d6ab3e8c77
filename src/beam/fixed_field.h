// A value as the report shows it: six characters, two decimals, rounded
// half away from zero from the exact value of the stored float.
#pragma once

#include <array>

namespace kiris::beam {

inline constexpr std::size_t field_width = 6;

std::array<char, field_width> fixed_field(float value);

}  // namespace kiris::beam

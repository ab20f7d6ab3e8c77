// |σ| is largest at an extreme fibre, and M·c is largest where M is at its
// largest or its smallest: four candidates, the tension fibre of each first.
#include "strength/beam_stresses.h"

#include <array>
#include <cmath>

#include "section/section_stress.h"

namespace kiris::diagram {

std::string_view fibre_name(fibre f) {
  return f == fibre::top ? "top" : "bottom";
}

bending_peak largest_bending_stress(const section::section_properties& p, const beam_summary& s) {
  const auto at = [&](const located_value& m, fibre f) {
    const double y = f == fibre::top ? p.height : 0;
    return bending_peak{m.x, section::bending_stress(p, m.value, y), f};
  };
  const std::array<bending_peak, 4> candidates{
      at(s.max_moment, fibre::bottom), at(s.max_moment, fibre::top), at(s.min_moment, fibre::top),
      at(s.min_moment, fibre::bottom)};
  // A symmetric section's two fibres differ in their last digits only.
  constexpr double rounding = 1e-12;
  bending_peak largest = candidates.front();
  for (const bending_peak& c : candidates) {
    if (std::abs(c.stress) > std::abs(largest.stress) * (1 + rounding)) {
      largest = c;
    }
  }
  return largest;
}

shear_peak largest_shear_stress(const section::section_properties& p, const beam_summary& s) {
  return {s.max_shear.x, section::centroid_shear_stress(p, s.max_shear.value)};
}

}  // namespace kiris::diagram

// The stresses first: the checks set them against their limits.
#include "strength/beam_strength.h"

namespace kiris::diagram {

std::optional<beam_strength> strength_of(const beam& b, const beam_solution& solution,
                                         const beam_summary& summary) {
  if (!b.section) {
    return std::nullopt;
  }
  const section::section_properties& p = b.section->properties;
  beam_strength strength{largest_bending_stress(p, summary), largest_shear_stress(p, summary), {}};
  if (b.limits) {
    strength.checks = limit_checks(b, *b.limits, solution, strength.bending, strength.shear);
  }
  return strength;
}

}  // namespace kiris::diagram

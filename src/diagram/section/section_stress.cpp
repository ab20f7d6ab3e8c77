// kNm over m³ is kPa: the factors 10⁻³ give MPa.
#include "section/section_stress.h"

namespace kiris::diagram::section {

double bending_stress(const section_properties& p, double m, double y) {
  return -m * (y - p.centroid) / p.i * 1e-3;
}

double centroid_shear_stress(const section_properties& p, double v) {
  return v * p.s / (p.i * p.width_at_s) * 1e-3;
}

double first_moment_above(const section_properties& p, double y) {
  double q = 0;
  for (const section_part& part : p.parts) {
    for (const piece& each : part.pieces) {
      const cut_moments above = moments_above(each, y);
      // The moment about the cut moved to the centroidal axis.
      q += above.first + above.area * (y - p.centroid);
    }
  }
  return q;
}

double width_along(const section_properties& p, double y) {
  double b = 0;
  for (const section_part& part : p.parts) {
    for (const piece& each : part.pieces) {
      b += width_at(each, y);
    }
  }
  return b;
}

double shear_stress_at(const section_properties& p, double v, double y) {
  const double b = width_along(p, y);
  return b > 0 ? v * first_moment_above(p, y) / (p.i * b) * 1e-3 : 0;
}

}  // namespace kiris::diagram::section

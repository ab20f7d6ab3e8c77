// kNm over m³ is kPa: the factors 10⁻³ give MPa.
#include "section/section_stress.h"

namespace kiris::diagram::section {

double bending_stress(const section_properties& p, double m, double y) {
  return -m * (y - p.centroid) / p.i * 1e-3;
}

double centroid_shear_stress(const section_properties& p, double v) {
  return v * p.s / (p.i * p.width_at_s) * 1e-3;
}

double shear_stress_at(const section_properties& p, double v, double y) {
  double q = 0;
  double b = 0;
  for (const section_part& part : p.parts) {
    for (const piece& each : part.pieces) {
      const cut_moments above = moments_above(each, y);
      // The moment about the cut moved to the centroidal axis.
      q += above.first + above.area * (y - p.centroid);
      b += width_at(each, y);
    }
  }
  return b > 0 ? v * q / (p.i * b) * 1e-3 : 0;
}

}  // namespace kiris::diagram::section

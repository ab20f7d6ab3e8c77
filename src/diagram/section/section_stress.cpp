// kNm over m³ is kPa: the factors 10⁻³ give MPa.
#include "section/section_stress.h"

namespace kiris::diagram::section {

double bending_stress(const section_properties& p, double m, double y) {
  return -m * (y - p.centroid) / p.i * 1e-3;
}

double centroid_shear_stress(const section_properties& p, double v) {
  return v * p.s / (p.i * p.width_at_s) * 1e-3;
}

}  // namespace kiris::diagram::section

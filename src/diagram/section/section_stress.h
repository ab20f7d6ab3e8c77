// Stresses in a section from the beam's internal forces, in the beam's units:
// M in kNm, V in kN, stresses in MPa.
#pragma once

#include "section/section_properties.h"

namespace kiris::diagram::section {

// σ = M·(y − ȳ)/I at the fibre `y` metres above the section's bottom,
// tension positive: a sagging (positive) M stretches the fibres below the
// centroid.
double bending_stress(const section_properties& p, double m, double y);

// τ = V·S/(I·b) at the centroidal axis, with S and b of that axis.
double centroid_shear_stress(const section_properties& p, double v);

}  // namespace kiris::diagram::section

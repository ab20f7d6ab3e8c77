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

// Q(y): the first moment about the centroidal axis of the area above the
// line `y` metres above the section's bottom, m³.
double first_moment_above(const section_properties& p, double y);

// b(y): the section's width along that line, m.
double width_along(const section_properties& p, double y);

// τ = V·Q(y)/(I·b(y)) along that line; zero where it meets no material, as
// at the top and bottom fibres of a round section.
double shear_stress_at(const section_properties& p, double v, double y);

}  // namespace kiris::diagram::section

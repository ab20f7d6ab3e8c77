// The largest stresses in a beam of a known section: σ = M·c/I at its top
// and bottom fibres where M is largest and smallest, and τ = V·S/(I·b) at the
// centroidal axis where |V| is largest. Stresses in MPa, tension positive.
#pragma once

#include <string_view>

#include "analysis/beam_extrema.h"
#include "section/section_properties.h"

namespace kiris::diagram {

enum class fibre { top, bottom };

// "top", "bottom": the words of the json.
std::string_view fibre_name(fibre f);

struct bending_peak {
  double x = 0;       // m
  double stress = 0;  // MPa, with its sign
  fibre at = fibre::bottom;
};

struct shear_peak {
  double x = 0;       // m
  double stress = 0;  // MPa, with the sign of V
};

// Of fibres equally far from the axis, to rounding, the one in tension is
// given: the bottom under a sagging moment.
bending_peak largest_bending_stress(const section::section_properties& p, const beam_summary& s);

shear_peak largest_shear_stress(const section::section_properties& p, const beam_summary& s);

}  // namespace kiris::diagram

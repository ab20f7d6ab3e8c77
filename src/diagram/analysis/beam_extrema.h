// The values a reader of a beam looks for first: the slopes at the ends, the
// deflection at x_b, the extremes of y, M and V with where they occur and
// the segment they lie in, found exactly rather than by sampling, and the
// points worth labelling on each diagram.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/beam_solution.h"

namespace kiris::diagram {

struct located_value {
  double x = 0;
  double value = 0;
  std::size_t segment = 0;  // index into beam_solution::segments
};

// Why a point of a diagram is worth its label.
enum class notable_kind {
  end,      // x = 0 or x = length
  support,  // a support inside the beam
  jump,     // a load point where the value jumps: one entry per side
  load,     // a load point where it does not
  extreme,  // a root of the derivative inside a segment
};

struct notable_point {
  double x = 0;
  double value = 0;
  side from = side::right;  // the side the value was taken on
  notable_kind kind = notable_kind::load;
};

struct beam_summary {
  double slope_left = 0;                // mrad, at x = 0
  double slope_right = 0;               // mrad, at x = length
  std::optional<located_value> at_x_b;  // y there, when x_b lies on the beam
  located_value max_deflection;         // the largest |y|, with its sign
  located_value max_moment;
  located_value min_moment;
  located_value max_shear;  // the largest |V| on either side of a jump
  // Of max_moment and min_moment the one of larger magnitude.
  located_value max_abs_moment;
  // Per quantity, in order of x (the left side of a jump first).
  std::array<std::vector<notable_point>, 4> notable;
};

// The interior extremes of q in each segment: the roots of its derivative,
// shear for the moment, moment for the slope, slope for the deflection, and
// for the shear the roots of the load intensity.
std::vector<located_value> interior_extremes(const beam_solution& beam, quantity q);

// Of extremes equal to the rounding of their terms, the one at the smallest
// x is given.
beam_summary summarize(const beam_solution& beam, std::optional<double> x_b);

}  // namespace kiris::diagram

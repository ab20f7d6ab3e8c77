// The values a reader of a beam looks for first: the slopes at the ends, the
// deflection at x_b, the extremes of y, M and V with where they occur and
// the segment they lie in, found exactly rather than by sampling.
#pragma once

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

// A point a diagram is judged at: a breakpoint on one side, or an interior
// extreme.
struct judged_point {
  located_value at;
  side from = side::right;
  bool extreme = false;
  double bound = 0;  // on the rounding of at.value
};

struct beam_summary {
  double slope_left = 0;                // mrad, at x = 0
  double slope_right = 0;               // mrad, at x = length
  std::optional<located_value> at_x_b;  // y there, when x_b lies on the beam
  located_value max_deflection;         // the largest |y|, with its sign
  located_value max_moment;
  located_value min_moment;
  located_value max_shear;  // the largest |V| on either side of a jump
};

// Every point a diagram of q is judged at, in order of x, the left side of
// a breakpoint before its right, with the segment its value belongs to.
std::vector<judged_point> judged_points(const beam_solution& beam, quantity q);

// Of extremes equal to the rounding of their terms, the one at the smallest
// x is given, but a breakpoint rather than the root just before it.
beam_summary summarize(const beam_solution& beam, std::optional<double> x_b);

}  // namespace kiris::diagram

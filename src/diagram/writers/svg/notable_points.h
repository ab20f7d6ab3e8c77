// The points worth labelling on a diagram, and why each is.
#pragma once

#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/beam_solution.h"

namespace kiris::diagram {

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

// In order of x, the left side of a jump first. A point that does not jump
// is listed once, with the value inside the segment to its right (or, at
// the far end, to its left).
std::vector<notable_point> notable_points(const beam_solution& beam, quantity q);

// Of the largest and the least M the one of larger magnitude, the one the
// moment diagram marks.
located_value largest_moment_magnitude(const beam_summary& summary);

}  // namespace kiris::diagram

// The points of a solved beam whose values a reader looks for, in the order
// they matter: the supports, the extremes inside the stretches, then the
// load points, each side of a jump apart.
#pragma once

#include <vector>

#include "diagram/beam_extrema.h"
#include "diagram/beam_solution.h"

namespace kiris::diagram {

struct notable_value {
  double x = 0;
  double value = 0;
  bool left_of_jump = false;  // the value just left of x, where q jumps there
};

std::vector<notable_value> notable_points(const beam_solution& beam, quantity q);

// The largest |M| of the two extremes, with its sign; of equal magnitudes
// the largest M.
located_value largest_moment(const beam_summary& summary);

}  // namespace kiris::diagram

// What a reader looks for at each hinge: how far it sinks and the slope on
// either side of its kink.
#pragma once

#include <vector>

#include "analysis/beam_solution.h"

namespace kiris::diagram {

struct hinge_values {
  double x = 0;            // m
  double y = 0;            // mm, downward
  double slope_left = 0;   // mrad, just left of the hinge
  double slope_right = 0;  // mrad, just right of it
};

// In the order of the beam's hinges.
std::vector<hinge_values> values_at_hinges(const beam_solution& s);

}  // namespace kiris::diagram

// The values a reader of a beam looks for first: the reactions, the slopes
// at the supports, the deflection at x_b and the extremes of y, M and V with
// where they occur, found exactly rather than by sampling.
#pragma once

#include <optional>
#include <vector>

#include "diagram/beam_solution.h"

namespace kiris::diagram {

struct located_value {
  double x = 0;
  double value = 0;
};

struct beam_summary {
  double r1 = 0;
  double r2 = 0;
  double slope_left = 0;                // mrad
  double slope_right = 0;               // mrad
  std::optional<located_value> at_x_b;  // y there, when x_b lies in the span
  located_value max_deflection;         // the largest |y|, with its sign
  located_value max_moment;
  located_value min_moment;
  located_value max_shear;  // the largest |V| on either side of a jump
};

// The abscissae inside (from, to) where q of `beam` changes sign, in order;
// q must be monotone between the roots of the next lower quantity, which is
// its derivative. `from` and `to` are neighbouring breakpoints.
std::vector<double> sign_changes(const beam_solution& beam, quantity q, double from, double to);

// The interior extremes of q in each stretch between breakpoints: the roots
// of its derivative, shear for the moment, moment for the slope, slope for
// the deflection (none for the shear, which is linear there).
std::vector<double> interior_extremes(const beam_solution& beam, quantity q);

beam_summary summarize(const beam_solution& beam, double x_b);

}  // namespace kiris::diagram

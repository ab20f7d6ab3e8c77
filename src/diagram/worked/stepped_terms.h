// EI₀·κ(x) = f(x)·M(x) as a student writes it, f = EI₀/EI the factor of
// each segment (1 outside them): each term of M times the factor where it
// starts, and at each point where the factor changes, the terms of M left
// of it once more times the change, written about that point.
#pragma once

#include <span>
#include <vector>

#include "model/beam.h"
#include "worked/worked_builder.h"

namespace kiris::diagram {

// EI₀/EI at x, on the right side of a segment's end.
double stiffness_factor(const beam& b, double x);

// A point inside the beam where the factor changes, and its values on
// either side.
struct factor_change {
  double x = 0;
  double before = 1;
  double after = 1;
};

std::vector<factor_change> factor_changes(const beam& b);

// The terms of EI₀·κ from M's, in the order of their points; a hinge's jump
// of EI₀·θ, no part of M, passes as it is.
std::vector<shown_term> curvature_of(const beam& b, std::span<const shown_term> moment);

}  // namespace kiris::diagram

// The stretches of a beam with their own E·I as steps of the curvature:
// over each, EI₀·κ = (EI₀/EI)·M, EI₀ the beam's own E·I, so that θ and v
// stay the sums of brackets that one E·I makes of M.
#pragma once

#include <span>
#include <vector>

#include "analysis/beam_solution.h"
#include "model/beam.h"

namespace kiris::diagram {

// Over [from, to) the curvature is M·(1 + excess) / EI₀.
struct stiffness_step {
  double from = 0;
  double to = 0;
  double excess = 0;  // EI₀/EI − 1
};

// The beam's segments whose E·I is not its own, in the order of x.
std::vector<stiffness_step> stiffness_steps(const beam& b);

// The terms of EI₀·κ: M's own, and for each step the excess times every
// term of M that is on in it, written about where it comes on in the step
// and stopped where it goes off, with its integral and its moment over the
// step (terms of n = −1 and −2) where it stops. Nothing cancels however
// short the step: a term past the step holds only its integrals over it.
// Terms of n < 0 are no part of M and pass as they are.
std::vector<bracket_term> curvature_terms(std::span<const bracket_term> moment,
                                          std::span<const stiffness_step> steps);

}  // namespace kiris::diagram

// The stretches of a beam with their own E·I as steps of the curvature:
// EI₀·κ = (EI₀/EI)·M, EI₀ the beam's own E·I, so that θ and v stay the sums
// of brackets that one E·I makes of M.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "analysis/beam_solution.h"
#include "model/beam.h"

namespace kiris::diagram {

// Over [from, to) the curvature is M·(base + excess)/EI₀.
struct stiffness_step {
  double from = 0;
  double to = 0;
  double excess = 0;  // EI₀/EI − base, never below 0
};

// The whole beam's curvature is M·base/EI₀, base the EI₀/EI of its
// stiffest stretch; every other stretch adds its excess on top. Written so,
// each stretch's factor is a sum of two parts of one sign, and a stretch far
// stiffer than the beam's own keeps its digits: as base + (EI₀/EI − 1)
// with 1 for the base, its curvature would be the rounding of 1 − 1.
struct stiffness_profile {
  double base = 1;
  std::vector<stiffness_step> steps;  // in the order of x

  // One E·I over the whole beam: θ and v are raised from M itself.
  bool uniform() const { return base == 1 && steps.empty(); }
  // The EI₀/EI of the beam's softest stretch.
  double largest() const {
    double excess = 0;
    for (const stiffness_step& s : steps) {
      excess = std::max(excess, s.excess);
    }
    return base + excess;
  }
};

// The beam's stretches of their own E·I; uniform on a beam of segments of
// its own E·I or none.
stiffness_profile stiffness_profile_of(const beam& b);

// The terms of EI₀·κ: base times every term of M, and for each step its
// excess times every term of M that is on in it, written about where it
// comes on in the step and stopped where it goes off, with its integral and
// its moment over the step (terms of n = −1 and −2) where it stops. Nothing
// cancels however short the step: a term past the step holds only its
// integrals over it. The terms of M of n < 0 are its loads' moments about
// their ends, the integrals of M past them, and take the base as well.
std::vector<bracket_term> curvature_terms(std::span<const bracket_term> moment,
                                          const stiffness_profile& profile);

}  // namespace kiris::diagram

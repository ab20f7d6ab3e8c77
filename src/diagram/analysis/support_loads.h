// The loads that stand on a support and go straight into it, apart from the
// loads that bend the beam.
#pragma once

#include <vector>

#include "analysis/beam_solution.h"
#include "model/beam.h"

namespace kiris::diagram {

struct load_split {
  // What each support takes straight from the loads on it, in its order.
  std::vector<double> direct_force;
  std::vector<double> direct_moment;
  std::vector<const load*> bending_loads;  // the other loads, in their order
  std::vector<bracket_term> bending;       // their exact terms
  std::vector<sourced_term> terms;         // every load's terms, for the reader
};

// A point load on a support other than a spring, or a couple on a fixed
// one, bends nothing: the support meets a downward load with as large an
// upward force, a couple with the opposite couple.
load_split split_loads(const beam& b);

}  // namespace kiris::diagram

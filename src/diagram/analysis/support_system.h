// The unknowns of a beam's linear system solved by a pivoting LU
// decomposition, refined against the system written to twice double
// precision.
#pragma once

#include <vector>

#include "analysis/beam_solution.h"
#include "model/beam.h"

namespace kiris::diagram {

// What one solve of the rows takes on its right-hand sides: the combined
// terms of some of the bending loads, and the supports' settlements or not.
struct support_group {
  std::vector<bracket_term> loads;
  bool settlements = false;
};

// The unknowns' values in their order for each group, every group solved
// against one factorisation of the rows, or nothing when the loads are too
// large to solve in double precision. The solution is linear in the loads
// and settlements, and a group solved alone keeps its digits beside a far
// larger one.
std::vector<std::vector<double>> solve_support_system(const beam& b, const linear_system& system,
                                                      const std::vector<support_group>& groups);

}  // namespace kiris::diagram

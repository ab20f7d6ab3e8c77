// The unknowns of a beam's linear system solved by a pivoting LU
// decomposition, refined against the system written to twice double
// precision.
#pragma once

#include <vector>

#include "analysis/beam_solution.h"
#include "model/beam.h"

namespace kiris::diagram {

// The unknowns' values in their order for each group of loads, every group
// solved against one factorisation of the rows, or nothing when the loads
// are too large to solve in double precision. A group is the combined terms
// of some of the bending loads: the solution is linear in the loads, and a
// group solved alone keeps its digits beside a far larger one.
std::vector<std::vector<double>> solve_support_system(
    const beam& b, const linear_system& system,
    const std::vector<std::vector<bracket_term>>& groups);

}  // namespace kiris::diagram

// The unknowns of a beam's linear system solved by a pivoting LU
// decomposition, refined against the system written to twice double
// precision.
#pragma once

#include <vector>

#include "analysis/beam_solution.h"
#include "model/beam.h"

namespace kiris::diagram {

// The unknowns' values in their order, or empty when the loads are too
// large to solve in double precision. `loads` are the bending loads'
// combined terms the rows were written from.
std::vector<double> solve_support_system(const beam& b, const linear_system& system,
                                         const std::vector<bracket_term>& loads);

}  // namespace kiris::diagram

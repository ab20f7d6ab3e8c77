// The breakpoints of a solved beam and, between each two, every quantity
// as one polynomial.
#pragma once

#include <vector>

#include "analysis/beam_solution.h"
#include "model/beam.h"

namespace kiris::diagram {

// 0, the length, the supports, the loads' positions and ends, sorted, each
// once.
std::vector<double> breakpoints_of(const beam& b);

// Each quantity's polynomial on [from, to], in u = x − from, from the
// solution's combined terms and constants.
segment segment_of(const beam_solution& s, double from, double to);

}  // namespace kiris::diagram

// A quantity of a solved beam as the points a plot joins: each stretch
// between breakpoints sampled with its own two ends.
#pragma once

#include <vector>

#include "analysis/beam_solution.h"

namespace kiris::diagram {

struct sample {
  double x = 0;
  double value = 0;
};

// A jump shows as two samples at one x, the value left of it then the
// value right; the stretches together take about 240 samples, each at
// least 8.
std::vector<sample> sample_curve(const beam_solution& beam, quantity q);

}  // namespace kiris::diagram

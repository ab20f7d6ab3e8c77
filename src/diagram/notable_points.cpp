// A quantity jumps only where a load stands that its own order sees (P in V,
// Mo in M); elsewhere its two sides are the same number, and it is named once.
#include "diagram/notable_points.h"

#include <algorithm>
#include <cmath>

namespace kiris::diagram {

std::vector<notable_value> notable_points(const beam_solution& beam, quantity q) {
  std::vector<notable_value> supports;
  std::vector<notable_value> loads;
  const auto& breaks = beam.breakpoints();
  for (std::size_t k = 0; k < breaks.size(); ++k) {
    const double x = breaks[k];
    if (k == 0) {
      supports.push_back({x, beam.value(q, x, side::right), false});
    } else if (k + 1 == breaks.size()) {
      supports.push_back({x, beam.value(q, x, side::left), true});
    } else {
      const double left = beam.value(q, x, side::left);
      const double right = beam.value(q, x, side::right);
      if (left != right) {
        loads.push_back({x, left, true});
      }
      loads.push_back({x, right, false});
    }
  }
  std::vector<notable_value> points = supports;
  for (double x : interior_extremes(beam, q)) {
    points.push_back({x, beam.value(q, x, side::right), false});
  }
  points.insert(points.end(), loads.begin(), loads.end());
  return points;
}

located_value largest_moment(const beam_summary& summary) {
  return std::fabs(summary.min_moment.value) > std::fabs(summary.max_moment.value)
             ? summary.min_moment
             : summary.max_moment;
}

}  // namespace kiris::diagram

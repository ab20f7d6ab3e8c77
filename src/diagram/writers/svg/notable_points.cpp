// A breakpoint jumps where its two sides differ by more than the rounding
// of both values.
#include "writers/svg/notable_points.h"

#include <algorithm>
#include <cmath>

namespace kiris::diagram {

std::vector<notable_point> notable_points(const beam_solution& beam, quantity q) {
  std::vector<notable_point> notable;
  const double length = beam.span();
  for (const judged_point& point : judged_points(beam, q)) {
    const double x = point.at.x;
    notable_kind kind = notable_kind::extreme;
    if (!point.extreme) {
      const bool end = x == 0 || x == length;
      const bool jumps =
          !end &&
          std::fabs(beam.value(q, x, side::left) - beam.value(q, x, side::right)) >
              beam.rounding_bound(q, x, side::left) + beam.rounding_bound(q, x, side::right);
      const bool on_support = std::any_of(beam.reactions.begin(), beam.reactions.end(),
                                          [&](const reaction& r) { return r.x == x; });
      kind = end          ? notable_kind::end
             : jumps      ? notable_kind::jump
             : on_support ? notable_kind::support
                          : notable_kind::load;
    }
    if (kind == notable_kind::jump || kind == notable_kind::extreme || point.from == side::right ||
        x == length) {
      notable.push_back({x, point.at.value, point.from, kind});
    }
  }
  return notable;
}

located_value largest_moment_magnitude(const beam_summary& summary) {
  return std::fabs(summary.min_moment.value) > std::fabs(summary.max_moment.value)
             ? summary.min_moment
             : summary.max_moment;
}

}  // namespace kiris::diagram

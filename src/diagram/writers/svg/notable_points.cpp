// A breakpoint jumps where its two sides differ by more than the rounding
// of both values.
#include "writers/svg/notable_points.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace kiris::diagram {

// Extremes and both sides of a jump are always kept. Any other point keeps only its right-side
// entry, or at x = length its left one, so it is listed once.
std::vector<notable_point> notable_points(const beam_solution& beam, quantity q) {
  std::vector<notable_point> notable;
  const double length = beam.span();
  const std::vector<judged_point> judged = judged_points(beam, q);
  for (std::size_t k = 0; k < judged.size(); ++k) {
    const judged_point& point = judged[k];
    const double x = point.at.x;
    notable_kind kind = notable_kind::extreme;
    if (!point.extreme) {
      const bool end = x == 0 || x == length;
      // An inner breakpoint is judged on both sides, one after the other,
      // its left side first.
      const auto jumps = [&] {
        // The other side of an inner breakpoint is its neighbour in the judged list: before it
        // when this is the right side, after it when this is the left.
        const judged_point& left = point.from == side::left ? point : judged[k - 1];
        const judged_point& right = point.from == side::left ? judged[k + 1] : point;
        // With sides 10.0 and 10.3 and bounds of 0.1 each, 0.3 > 0.2, so this is a jump.
        return std::fabs(left.at.value - right.at.value) > left.bound + right.bound;
      };
      const bool on_support = std::any_of(beam.reactions.begin(), beam.reactions.end(),
                                          [&](const reaction& r) { return r.x == x; });
      // An end wins over a jump, and a jump over a support.
      kind = end          ? notable_kind::end
             : jumps()    ? notable_kind::jump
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

// On equal magnitudes the largest M wins: with min -5 and max 5, max is returned.
located_value largest_moment_magnitude(const beam_summary& summary) {
  return std::fabs(summary.min_moment.value) > std::fabs(summary.max_moment.value)
             ? summary.min_moment
             : summary.max_moment;
}

}  // namespace kiris::diagram

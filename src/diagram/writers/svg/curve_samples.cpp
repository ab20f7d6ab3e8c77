// Inside a stretch every quantity is one polynomial, smooth enough for a
// polyline of a few pixels a segment; its ends are taken from its own side.
#include "writers/svg/curve_samples.h"

#include <algorithm>
#include <cstddef>

#include "analysis/segment_scope.h"

namespace kiris::diagram {

std::vector<sample> sample_curve(const beam_solution& beam, quantity q) {
  constexpr int samples_per_length = 240;
  std::vector<sample> samples;
  const auto& points = beam.breakpoints;
  const double length = beam.span();
  std::vector<bracket_term> buffer;
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    const double from = points[k];
    const double to = points[k + 1];
    const segment_scope scope(beam, beam.segments[k], buffer);
    const int count = std::max(8, static_cast<int>(samples_per_length * (to - from) / length));
    for (int j = 0; j <= count; ++j) {
      const double x = j == count ? to : from + (to - from) * j / count;
      samples.push_back({x, scope.bounded(q, x, j == count ? side::left : side::right).value});
    }
  }
  return samples;
}

}  // namespace kiris::diagram

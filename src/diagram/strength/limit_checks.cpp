// The largest |y| of a span is at one of the points its diagram is judged at:
// a breakpoint, the supports among them, or an interior extreme.
#include "strength/limit_checks.h"

#include <algorithm>
#include <cmath>

#include "analysis/beam_extrema.h"

namespace kiris::diagram {

namespace {

// The ratio is how much of its allowance the value uses: 150 MPa against 235 MPa gives about 0.64,
// which holds, and a ratio of exactly 1 still holds.
limit_check checked(check_kind what, double x, double value, double allowed) {
  const double ratio = value / allowed;
  return {what, x, value, allowed, ratio, ratio <= 1};
}

}  // namespace

// Deflection is reached by falling out of the switch, so it is also the name any value outside the
// three listed cases gets.
std::string_view check_kind_name(check_kind kind) {
  switch (kind) {
    case check_kind::bending_stress:
      return "bending_stress";
    case check_kind::shear_stress:
      return "shear_stress";
    case check_kind::deflection:
      break;
  }
  return "deflection";
}

// Support positions are sorted left to right, whatever their order in the beam. Supports at 2 and
// 8 m on a 10 m beam give 0–2 (overhang), 2–8 and 8–10 (overhang). One support at 0 on a 5 m beam
// gives the single overhang 0–5, and a beam with no supports gives no spans.
std::vector<beam_span> spans_of(const beam& b) {
  std::vector<double> xs;
  xs.reserve(b.supports.size());
  for (const support& s : b.supports) {
    xs.push_back(s.x);
  }
  std::sort(xs.begin(), xs.end());
  std::vector<beam_span> spans;
  if (xs.empty()) {
    return spans;
  }
  if (xs.front() > 0) {
    spans.push_back({0, xs.front(), true});
  }
  for (std::size_t k = 1; k < xs.size(); ++k) {
    spans.push_back({xs[k - 1], xs[k], false});
  }
  if (xs.back() < b.length) {
    spans.push_back({xs.back(), b.length, true});
  }
  return spans;
}

std::vector<limit_check> limit_checks(const beam& b, const beam_limits& limits,
                                      const beam_solution& solution, const bending_peak& bending,
                                      const shear_peak& shear) {
  std::vector<limit_check> checks;
  if (limits.stress) {
    checks.push_back(
        checked(check_kind::bending_stress, bending.x, std::abs(bending.stress), *limits.stress));
  }
  if (limits.shear_stress) {
    checks.push_back(
        checked(check_kind::shear_stress, shear.x, std::abs(shear.stress), *limits.shear_stress));
  }
  // Stress checks need no deflection points, so without a deflection limit they are returned
  // before the points are computed.
  if (!limits.span_over && !limits.deflection) {
    return checks;
  }
  const std::vector<judged_point> points = judged_points(solution, quantity::deflection);
  for (const beam_span& span : spans_of(b)) {
    // A span whose judged points are all zero keeps its start and zero. The bounds are inclusive,
    // so a point at a shared support counts for both neighbouring spans.
    located_value largest{span.from, 0, 0};
    for (const judged_point& p : points) {
      if (p.at.x >= span.from && p.at.x <= span.to &&
          std::abs(p.at.value) > std::abs(largest.value)) {
        largest = p.at;
      }
    }
    // A length over n, or the one length given, in mm as y is.
    const double held = (span.overhang ? 2 : 1) * (span.to - span.from);
    // span_over wins when both limits are set. A 6 m span over 300 allows 0.02 m, or 20 mm; a 2 m
    // overhang is held as 4 m and allows 13.3 mm.
    const double allowed = (limits.span_over ? held / *limits.span_over : *limits.deflection) * 1e3;
    checks.push_back(checked(check_kind::deflection, largest.x, std::abs(largest.value), allowed));
  }
  return checks;
}

}  // namespace kiris::diagram

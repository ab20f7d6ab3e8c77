// Extremes per segment, where every quantity is one polynomial: the roots of
// a derivative are bracketed between the roots of the derivative below it,
// where it is monotone, and refined to the last bit by regula falsi with the
// Illinois step, bisecting when that stalls. The shear's own derivative, the
// load intensity, is linear in a segment and solved from its polynomial.
#include "analysis/beam_extrema.h"

#include <algorithm>
#include <cmath>

namespace kiris::diagram {

namespace {

std::optional<quantity> derivative_of(quantity q) {
  switch (q) {
    case quantity::shear:
      return std::nullopt;
    case quantity::moment:
      return quantity::shear;
    case quantity::slope:
      return quantity::moment;
    case quantity::deflection:
      return quantity::slope;
  }
  return std::nullopt;
}

// Inside a segment no load sits, so either side gives the same value; at its
// ends the value is the one inside the segment.
double inside(const beam_solution& beam, quantity q, double x, double to) {
  return beam.raw_value(q, x, x >= to ? side::left : side::right);
}

// The root of a monotone q in (lo, hi), whose values at the ends differ in
// sign, to the last representable bit.
double refine_root(const beam_solution& beam, quantity q, double lo, double hi, double to) {
  double f_lo = inside(beam, q, lo, to);
  double f_hi = inside(beam, q, hi, to);
  int same_end = 0;  // which end was kept twice running: -1 low, 1 high
  for (int step = 0; step < 200; ++step) {
    double mid = (lo * f_hi - hi * f_lo) / (f_hi - f_lo);
    if (!(mid > lo && mid < hi) || step % 8 == 7) {
      mid = lo + (hi - lo) / 2;
    }
    if (!(mid > lo && mid < hi)) {
      break;  // lo and hi are neighbouring doubles
    }
    const double f_mid = inside(beam, q, mid, to);
    if (f_mid == 0) {
      return mid;
    }
    if ((f_mid < 0) == (f_lo < 0)) {
      lo = mid;
      f_lo = f_mid;
      if (same_end == 1) {
        f_hi /= 2;
      }
      same_end = 1;
    } else {
      hi = mid;
      f_hi = f_mid;
      if (same_end == -1) {
        f_lo /= 2;
      }
      same_end = -1;
    }
  }
  return std::fabs(f_lo) <= std::fabs(f_hi) ? lo : hi;
}

// Where the load intensity, −dV/dx, vanishes inside the segment: V there is
// c0 + c1·u + c2·u², at most quadratic.
std::vector<double> intensity_roots(const segment& seg) {
  const auto& v = seg.poly[static_cast<std::size_t>(quantity::shear)];
  std::vector<double> roots;
  if (v[2] != 0) {
    const double x = seg.from - v[1] / (2 * v[2]);
    if (x > seg.from && x < seg.to) {
      roots.push_back(x);
    }
  }
  return roots;
}

// The abscissae inside (seg.from, seg.to) where q changes sign, in order.
std::vector<double> sign_changes(const beam_solution& beam, quantity q, const segment& seg) {
  const double from = seg.from;
  const double to = seg.to;
  std::vector<double> ends{from};
  const auto lower = derivative_of(q);
  for (double x : lower ? sign_changes(beam, *lower, seg) : intensity_roots(seg)) {
    ends.push_back(x);
  }
  ends.push_back(to);
  std::vector<double> roots;
  for (std::size_t k = 0; k + 1 < ends.size(); ++k) {
    const double lo = ends[k];
    const double hi = ends[k + 1];
    const double f_lo = inside(beam, q, lo, to);
    const double f_hi = inside(beam, q, hi, to);
    // A zero at a piece's end is that end, which callers look at anyway.
    if (f_lo != 0 && f_hi != 0 && (f_lo < 0) != (f_hi < 0)) {
      roots.push_back(refine_root(beam, q, lo, hi, to));
    } else if (f_hi == 0 && hi < to) {
      roots.push_back(hi);
    }
  }
  return roots;
}

}  // namespace

std::vector<located_value> interior_extremes(const beam_solution& beam, quantity q) {
  std::vector<located_value> found;
  const auto lower = derivative_of(q);
  for (std::size_t k = 0; k < beam.segments.size(); ++k) {
    const segment& seg = beam.segments[k];
    for (double x : lower ? sign_changes(beam, *lower, seg) : intensity_roots(seg)) {
      found.push_back({x, beam.value(q, x, side::right), k});
    }
  }
  return found;
}

std::vector<judged_point> judged_points(const beam_solution& beam, quantity q) {
  std::vector<judged_point> judged;
  const auto& points = beam.breakpoints;
  const auto interior = interior_extremes(beam, q);
  std::size_t next_interior = 0;
  for (std::size_t k = 0; k < points.size(); ++k) {
    while (next_interior < interior.size() && interior[next_interior].x < points[k]) {
      judged.push_back({interior[next_interior++], side::right, true});
    }
    if (k > 0) {
      judged.push_back({{points[k], beam.value(q, points[k], side::left), k - 1}, side::left});
    }
    if (k + 1 < points.size()) {
      judged.push_back({{points[k], beam.value(q, points[k], side::right), k}, side::right});
    }
  }
  return judged;
}

beam_summary summarize(const beam_solution& beam, std::optional<double> x_b) {
  beam_summary summary;
  const double length = beam.span();
  summary.slope_left = beam.value(quantity::slope, 0, side::right);
  summary.slope_right = beam.value(quantity::slope, length, side::left);
  auto segment_at = [&](double x) {
    const auto after = std::upper_bound(beam.breakpoints.begin(), beam.breakpoints.end(), x);
    const auto index = static_cast<std::size_t>(after - beam.breakpoints.begin());
    return std::min(index == 0 ? 0 : index - 1, beam.segments.size() - 1);
  };
  if (x_b && *x_b >= 0 && *x_b <= length) {
    summary.at_x_b =
        located_value{*x_b, beam.value(quantity::deflection, *x_b, side::right), segment_at(*x_b)};
  }

  // A later candidate wins only by more than the rounding of both values.
  auto beyond = [&](quantity q, const located_value& candidate, side from,
                    const located_value& best, side best_from) {
    return beam.rounding_bound(q, candidate.x, from) + beam.rounding_bound(q, best.x, best_from);
  };
  for (quantity q : {quantity::shear, quantity::moment, quantity::deflection}) {
    bool first = true;
    side max_side = side::right;
    side min_side = side::right;
    located_value largest;
    located_value least;
    located_value largest_magnitude;
    side magnitude_side = side::right;
    for (const judged_point& point : judged_points(beam, q)) {
      const located_value& found = point.at;
      const side from = point.from;
      if (first || found.value > largest.value + beyond(q, found, from, largest, max_side)) {
        largest = found;
        max_side = from;
      }
      if (first || found.value < least.value - beyond(q, found, from, least, min_side)) {
        least = found;
        min_side = from;
      }
      if (first ||
          std::fabs(found.value) > std::fabs(largest_magnitude.value) +
                                       beyond(q, found, from, largest_magnitude, magnitude_side)) {
        largest_magnitude = found;
        magnitude_side = from;
      }
      first = false;
    }
    switch (q) {
      case quantity::shear:
        summary.max_shear = largest_magnitude;
        break;
      case quantity::moment:
        summary.max_moment = largest;
        summary.min_moment = least;
        break;
      case quantity::slope:
        break;
      case quantity::deflection:
        summary.max_deflection = largest_magnitude;
        break;
    }
  }
  return summary;
}

}  // namespace kiris::diagram

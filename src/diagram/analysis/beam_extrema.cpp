// Extremes per segment, where every quantity is one polynomial: the roots of
// a derivative are bracketed between the roots of the derivative below it,
// where it is monotone, and refined to the last bit by regula falsi with the
// Illinois step, bisecting when that stalls. The shear's own derivative, the
// load intensity, is linear in a segment and solved from its polynomial.
#include "analysis/beam_extrema.h"

#include <algorithm>
#include <array>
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

// Abscissae inside one segment, held without the heap: each piece between
// the sign changes of the derivative below holds one at most, so the load
// intensity has 1, V 2, M 3 and θ 4, which with a segment's ends is 6.
class segment_points {
 public:
  void push_back(double x) { points_.at(count_++) = x; }
  const double* begin() const { return points_.data(); }
  const double* end() const { return points_.data() + count_; }
  std::size_t size() const { return count_; }
  double operator[](std::size_t k) const { return points_[k]; }

 private:
  std::array<double, 6> points_{};
  std::size_t count_ = 0;
};

// Where the load intensity, −dV/dx, vanishes inside the segment: V there is
// c0 + c1·u + c2·u², at most quadratic.
segment_points intensity_roots(const segment& seg) {
  const auto& v = seg.poly[static_cast<std::size_t>(quantity::shear)];
  segment_points roots;
  if (v[2] != 0) {
    const double x = seg.from - v[1] / (2 * v[2]);
    if (x > seg.from && x < seg.to) {
      roots.push_back(x);
    }
  }
  return roots;
}

// The abscissae inside (seg.from, seg.to) where q changes sign, in order.
segment_points sign_changes(const beam_solution& beam, quantity q, const segment& seg) {
  const double from = seg.from;
  const double to = seg.to;
  segment_points ends;
  ends.push_back(from);
  const auto lower = derivative_of(q);
  for (double x : lower ? sign_changes(beam, *lower, seg) : intensity_roots(seg)) {
    ends.push_back(x);
  }
  ends.push_back(to);
  segment_points roots;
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

judged_point judged_at(const beam_solution& beam, quantity q, double x, side from,
                       std::size_t segment, bool extreme) {
  const bounded_value found = beam.bounded(q, x, from);
  return {{x, found.value, segment}, from, extreme, found.bound};
}

std::vector<judged_point> interior_points(const beam_solution& beam, quantity q) {
  std::vector<judged_point> found;
  const auto lower = derivative_of(q);
  for (std::size_t k = 0; k < beam.segments.size(); ++k) {
    const segment& seg = beam.segments[k];
    for (double x : lower ? sign_changes(beam, *lower, seg) : intensity_roots(seg)) {
      found.push_back(judged_at(beam, q, x, side::right, k, true));
    }
  }
  return found;
}

}  // namespace

std::vector<located_value> interior_extremes(const beam_solution& beam, quantity q) {
  std::vector<located_value> found;
  for (const judged_point& point : interior_points(beam, q)) {
    found.push_back(point.at);
  }
  return found;
}

std::vector<judged_point> judged_points(const beam_solution& beam, quantity q) {
  std::vector<judged_point> judged;
  const auto& points = beam.breakpoints;
  const auto interior = interior_points(beam, q);
  std::size_t next_interior = 0;
  for (std::size_t k = 0; k < points.size(); ++k) {
    while (next_interior < interior.size() && interior[next_interior].at.x < points[k]) {
      judged.push_back(interior[next_interior++]);
    }
    if (k > 0) {
      judged.push_back(judged_at(beam, q, points[k], side::left, k - 1, false));
    }
    if (k + 1 < points.size()) {
      judged.push_back(judged_at(beam, q, points[k], side::right, k, false));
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
  for (quantity q : {quantity::shear, quantity::moment, quantity::deflection}) {
    bool first = true;
    judged_point largest;
    judged_point least;
    judged_point largest_magnitude;
    for (const judged_point& point : judged_points(beam, q)) {
      const double found = point.at.value;
      if (first || found > largest.at.value + (point.bound + largest.bound)) {
        largest = point;
      }
      if (first || found < least.at.value - (point.bound + least.bound)) {
        least = point;
      }
      if (first || std::fabs(found) > std::fabs(largest_magnitude.at.value) +
                                          (point.bound + largest_magnitude.bound)) {
        largest_magnitude = point;
      }
      first = false;
    }
    switch (q) {
      case quantity::shear:
        summary.max_shear = largest_magnitude.at;
        break;
      case quantity::moment:
        summary.max_moment = largest.at;
        summary.min_moment = least.at;
        break;
      case quantity::slope:
        break;
      case quantity::deflection:
        summary.max_deflection = largest_magnitude.at;
        break;
    }
  }
  return summary;
}

}  // namespace kiris::diagram

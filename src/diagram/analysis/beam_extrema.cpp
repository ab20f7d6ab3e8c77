// Extremes per segment, where every quantity is one polynomial: the roots of
// a derivative are bracketed between the roots of the derivative below it,
// where it is monotone, and refined to the last bit by regula falsi with the
// Illinois step, bisecting when that stalls. The shear's own derivative, the
// load intensity, is linear in a segment and solved from its polynomial.
#include "analysis/beam_extrema.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include "analysis/segment_scope.h"

namespace kiris::diagram {

namespace {

// The root of a monotone q in (lo, hi), whose values f_lo and f_hi at the
// ends differ in sign, to the last representable bit.
double refine_root(const segment_scope& scope, quantity q, double lo, double hi, double f_lo,
                   double f_hi) {
  int same_end = 0;  // which end was kept twice running: -1 low, 1 high
  for (int step = 0; step < 200; ++step) {
    double mid = (lo * f_hi - hi * f_lo) / (f_hi - f_lo);
    if (!(mid > lo && mid < hi) || step % 8 == 7) {
      mid = lo + (hi - lo) / 2;
    }
    if (!(mid > lo && mid < hi)) {
      break;  // lo and hi are neighbouring doubles
    }
    const double f_mid = scope.inside(q, mid);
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

constexpr std::size_t quantities = 4;

std::size_t index_of(quantity q) {
  return static_cast<std::size_t>(q);
}

// A segment's values at its two ends from inside, indexed by quantity: what
// its breakpoints are judged by and where its root searches start.
struct segment_ends {
  std::array<bounded_value, quantities> from;
  std::array<bounded_value, quantities> to;
};

segment_ends ends_of(const segment_scope& scope, quantity deepest) {
  segment_ends ends;
  for (std::size_t k = 0; k <= index_of(deepest); ++k) {
    const auto q = static_cast<quantity>(k);
    ends.from[k] = scope.bounded(q, scope.seg().from, side::right);
    ends.to[k] = scope.bounded(q, scope.seg().to, side::left);
  }
  return ends;
}

// The abscissae inside the segment where q changes sign, in order, from the
// sign changes of its derivative, between which q is monotone, and q's
// values at the segment's ends from inside.
segment_points sign_changes(const segment_scope& scope, quantity q, const segment_points& lower,
                            const segment_ends& ends) {
  const double to = scope.seg().to;
  double lo = scope.seg().from;
  double f_lo = ends.from[index_of(q)].raw;
  const double f_to = ends.to[index_of(q)].raw;
  segment_points roots;
  for (std::size_t k = 0; k <= lower.size(); ++k) {
    const double hi = k < lower.size() ? lower[k] : to;
    const double f_hi = k < lower.size() ? scope.inside(q, hi) : f_to;
    // A zero at a piece's end is that end, which callers look at anyway.
    if (f_lo != 0 && f_hi != 0 && (f_lo < 0) != (f_hi < 0)) {
      roots.push_back(refine_root(scope, q, lo, hi, f_lo, f_hi));
    } else if (f_hi == 0 && hi < to) {
      roots.push_back(hi);
    }
    lo = hi;
    f_lo = f_hi;
  }
  return roots;
}

// Where each quantity up to `deepest` has its interior extremes in the
// segment, indexed by quantity: the roots of its derivative, the quantity
// before it in their order (V before M before θ before y), each found
// between those of the derivative below it, so that the searches are
// shared.
std::array<segment_points, quantities> extremes_in(const segment_scope& scope, quantity deepest,
                                                   const segment_ends& ends) {
  std::array<segment_points, quantities> extremes;
  extremes[index_of(quantity::shear)] = intensity_roots(scope.seg());
  for (std::size_t k = 1; k <= index_of(deepest); ++k) {
    const auto lower = static_cast<quantity>(k - 1);
    extremes[k] = sign_changes(scope, lower, extremes[k - 1], ends);
  }
  return extremes;
}

// Each wanted quantity's judged points, gathered segment by segment: the
// interior extremes in order, and each breakpoint's value on either side.
struct judged_parts {
  std::vector<judged_point> interior;
  std::vector<judged_point> left;   // at breakpoint k + 1, from segment k
  std::vector<judged_point> right;  // at breakpoint k, from segment k
};

std::array<judged_parts, quantities> judge_segments(const beam_solution& beam,
                                                    std::initializer_list<quantity> wanted) {
  std::array<judged_parts, quantities> parts;
  for (quantity q : wanted) {
    parts[index_of(q)].left.reserve(beam.segments.size());
    parts[index_of(q)].right.reserve(beam.segments.size());
  }
  const quantity deepest = std::max(wanted);
  std::vector<bracket_term> buffer;
  buffer.reserve(beam.combined.size());
  for (std::size_t k = 0; k < beam.segments.size(); ++k) {
    const segment& seg = beam.segments[k];
    const segment_scope scope(beam, seg, buffer);
    const segment_ends ends = ends_of(scope, deepest);
    const auto extremes = extremes_in(scope, deepest, ends);
    for (quantity q : wanted) {
      judged_parts& judged = parts[index_of(q)];
      const auto judged_as = [&](double x, side from, bool extreme, const bounded_value& found) {
        return judged_point{{x, found.value, k}, from, extreme, found.bound};
      };
      judged.right.push_back(judged_as(seg.from, side::right, false, ends.from[index_of(q)]));
      for (double x : extremes[index_of(q)]) {
        judged.interior.push_back(
            judged_as(x, side::right, true, scope.bounded(q, x, side::right)));
      }
      judged.left.push_back(judged_as(seg.to, side::left, false, ends.to[index_of(q)]));
    }
  }
  return parts;
}

// Each judged point in order of x: the interior extremes that lie left of a
// breakpoint, then its left side and its right.
template <typename Visit>
void in_order(const beam_solution& beam, const judged_parts& parts, Visit visit) {
  const auto& points = beam.breakpoints;
  std::size_t next_interior = 0;
  for (std::size_t k = 0; k < points.size(); ++k) {
    while (next_interior < parts.interior.size() &&
           parts.interior[next_interior].at.x < points[k]) {
      visit(parts.interior[next_interior++]);
    }
    if (k > 0) {
      visit(parts.left[k - 1]);
    }
    if (k + 1 < points.size()) {
      visit(parts.right[k]);
    }
  }
}

}  // namespace

std::vector<judged_point> judged_points(const beam_solution& beam, quantity q) {
  const auto parts = judge_segments(beam, {q});
  const judged_parts& judged = parts[index_of(q)];
  std::vector<judged_point> points;
  points.reserve(judged.interior.size() + judged.left.size() + judged.right.size());
  in_order(beam, judged, [&](const judged_point& point) { points.push_back(point); });
  return points;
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
  const auto parts =
      judge_segments(beam, {quantity::shear, quantity::moment, quantity::deflection});
  for (quantity q : {quantity::shear, quantity::moment, quantity::deflection}) {
    bool first = true;
    judged_point largest;
    judged_point least;
    judged_point largest_magnitude;
    // Where the derivative's zero is a breakpoint, its rounding may put a
    // root just before it: a breakpoint as large within the rounding of both
    // values takes the extreme from the root visited just before it.
    std::optional<judged_point> previous;
    in_order(beam, parts[index_of(q)], [&](const judged_point& point) {
      const double found = point.at.value;
      const auto root_before = [&](const judged_point& held) {
        return !point.extreme && previous && previous->extreme && held.extreme &&
               held.at.x == previous->at.x;
      };
      if (first || found > largest.at.value + (point.bound + largest.bound) ||
          (root_before(largest) && found >= largest.at.value - (point.bound + largest.bound))) {
        largest = point;
      }
      if (first || found < least.at.value - (point.bound + least.bound) ||
          (root_before(least) && found <= least.at.value + (point.bound + least.bound))) {
        least = point;
      }
      const double bounds = point.bound + largest_magnitude.bound;
      if (first || std::fabs(found) > std::fabs(largest_magnitude.at.value) + bounds ||
          (root_before(largest_magnitude) &&
           std::fabs(found) >= std::fabs(largest_magnitude.at.value) - bounds)) {
        largest_magnitude = point;
      }
      first = false;
      previous = point;
    });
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

// Extremes per stretch between breakpoints, where every quantity is one
// polynomial: the roots of a derivative are bracketed between the roots of
// the derivative below it, where it is monotone, and refined to the last
// bit by regula falsi with the Illinois step, bisecting when that stalls.
#include "diagram/beam_extrema.h"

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

// Inside a stretch no load sits, so either side gives the same value; at
// its ends the value is the one inside the stretch.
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

}  // namespace

std::vector<double> sign_changes(const beam_solution& beam, quantity q, double from, double to) {
  std::vector<double> ends{from};
  if (const auto lower = derivative_of(q)) {
    for (double x : sign_changes(beam, *lower, from, to)) {
      ends.push_back(x);
    }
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

std::vector<double> interior_extremes(const beam_solution& beam, quantity q) {
  std::vector<double> found;
  const auto lower = derivative_of(q);
  if (!lower) {
    return found;
  }
  const auto& points = beam.breakpoints();
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    for (double x : sign_changes(beam, *lower, points[k], points[k + 1])) {
      found.push_back(x);
    }
  }
  return found;
}

beam_summary summarize(const beam_solution& beam, double x_b) {
  beam_summary summary;
  const double span = beam.span();
  summary.r1 = beam.r1();
  summary.r2 = beam.r2();
  summary.slope_left = beam.value(quantity::slope, 0, side::right);
  summary.slope_right = beam.value(quantity::slope, span, side::left);
  if (x_b >= 0 && x_b <= span) {
    summary.at_x_b = located_value{x_b, beam.value(quantity::deflection, x_b, side::right)};
  }

  // Candidates in order of x, the left side of a point before its right;
  // of equal candidates the first is kept.
  auto candidates = [&](quantity q, auto&& consider) {
    const auto& points = beam.breakpoints();
    const auto interior = interior_extremes(beam, q);
    std::size_t next_interior = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
      while (next_interior < interior.size() && interior[next_interior] < points[k]) {
        const double x = interior[next_interior++];
        consider(x, beam.value(q, x, side::right));
      }
      if (k > 0) {
        consider(points[k], beam.value(q, points[k], side::left));
      }
      if (k + 1 < points.size()) {
        consider(points[k], beam.value(q, points[k], side::right));
      }
    }
  };
  bool first = true;
  candidates(quantity::deflection, [&](double x, double y) {
    if (first || std::fabs(y) > std::fabs(summary.max_deflection.value)) {
      summary.max_deflection = {x, y};
    }
    first = false;
  });
  first = true;
  candidates(quantity::moment, [&](double x, double m) {
    if (first || m > summary.max_moment.value) {
      summary.max_moment = {x, m};
    }
    if (first || m < summary.min_moment.value) {
      summary.min_moment = {x, m};
    }
    first = false;
  });
  first = true;
  candidates(quantity::shear, [&](double x, double v) {
    if (first || std::fabs(v) > std::fabs(summary.max_shear.value)) {
      summary.max_shear = {x, v};
    }
    first = false;
  });
  return summary;
}

}  // namespace kiris::diagram

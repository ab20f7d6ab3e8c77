// The bending moment written with Macaulay brackets, integrated twice with
// the deflection held at zero on both supports. Every term is evaluated
// directly, so each value carries only the rounding of a few operations.
#include "diagram/beam_solution.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kiris::diagram {

namespace {

// E in GPa and I in m^4: EI in kN·m² is E · 10^6 · I.
constexpr double kilonewtons_per_gigapascal = 1e6;

int derivative_shift(quantity q) {
  switch (q) {
    case quantity::shear:
      return -1;
    case quantity::moment:
      return 0;
    case quantity::slope:
      return 1;
    case quantity::deflection:
      return 2;
  }
  return 0;
}

// u^n / n! for n from 0 to 4, by products.
std::array<double, 5> bracket_powers(double u) {
  std::array<double, 5> powers{1, u, 0, 0, 0};
  for (std::size_t n = 2; n < powers.size(); ++n) {
    powers[n] = powers[n - 1] * u / static_cast<double>(n);
  }
  return powers;
}

}  // namespace

beam_solution::beam_solution(const load_case& beam)
    : k_b_(beam.k_b), ei_(beam.e * kilonewtons_per_gigapascal * beam.i) {
  const double length = w_end(beam) - beam.x_w1;
  const double resultant = beam.w * length;
  const double centroid = beam.x_w1 + length / 2;
  r1_ = 0;
  r2_ = 0;
  breakpoints_ = {0, k_b_};
  auto add = [&](double c, double p, int n) {
    terms_[static_cast<std::size_t>(term_count_++)] = {c, p, n};
    breakpoints_.push_back(p);
  };
  // A zero load is left out whole, so its position, whatever it holds, never
  // enters a sum.
  if (beam.t_y != 0) {
    r1_ += beam.t_y * (k_b_ - beam.x_p) / k_b_;
    r2_ += beam.t_y * beam.x_p / k_b_;
    add(-beam.t_y, beam.x_p, 1);
  }
  if (beam.mo != 0) {
    r1_ -= beam.mo / k_b_;
    r2_ += beam.mo / k_b_;
    add(beam.mo, beam.x_mo, 0);
  }
  if (beam.w != 0 && length > 0) {
    r1_ += resultant * (k_b_ - centroid) / k_b_;
    r2_ += resultant * centroid / k_b_;
    add(-beam.w, beam.x_w1, 2);
    add(beam.w, w_end(beam), 2);
  }
  terms_[static_cast<std::size_t>(term_count_++)] = {r1_, 0, 1};
  std::sort(breakpoints_.begin(), breakpoints_.end());
  breakpoints_.erase(std::unique(breakpoints_.begin(), breakpoints_.end()), breakpoints_.end());
  // y(0) = 0 holds by the brackets; y(span) = 0 fixes the constant.
  c1_ = 0;
  c1_ = -sum_terms(quantity::deflection, k_b_, side::left).total / k_b_;
}

beam_solution::sum beam_solution::sum_terms(quantity q, double x, side from) const {
  const int shift = derivative_shift(q);
  double total = 0;
  double magnitude = 0;
  for (int k = 0; k < term_count_; ++k) {
    const term& t = terms_[static_cast<std::size_t>(k)];
    const int n = t.n + shift;
    const bool active = from == side::right ? x >= t.p : x > t.p;
    if (n < 0 || !active) {
      continue;
    }
    const double part = t.c * bracket_powers(x - t.p)[static_cast<std::size_t>(n)];
    total += part;
    magnitude += std::fabs(part);
  }
  if (shift >= 1) {
    const double part = c1_ * bracket_powers(x)[static_cast<std::size_t>(shift - 1)];
    total += part;
    magnitude += std::fabs(part);
  }
  return {total, magnitude};
}

beam_solution::sum beam_solution::evaluate(quantity q, double x, side from) const {
  const sum s = sum_terms(q, x, from);
  switch (q) {
    case quantity::slope:
      return {s.total / ei_ * 1000, s.magnitude / ei_ * 1000};
    case quantity::deflection:
      return {-s.total / ei_ * 1000, s.magnitude / ei_ * 1000};
    default:
      return s;
  }
}

double beam_solution::raw_value(quantity q, double x, side from) const {
  return evaluate(q, x, from).total;
}

double beam_solution::value(quantity q, double x, side from) const {
  const sum s = evaluate(q, x, from);
  // A few roundings of each term at most: anything within 64 units of the
  // last place of the terms' magnitude is a cancellation to zero.
  constexpr double noise = 64 * std::numeric_limits<double>::epsilon();
  return std::fabs(s.total) <= noise * s.magnitude ? 0 : s.total;
}

}  // namespace kiris::diagram

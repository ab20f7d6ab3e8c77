// Every value of a solved beam is a short sum of its combined terms and the
// constants of the elastic curve.
#include "analysis/beam_solution.h"

#include <cmath>
#include <limits>

#include "analysis/bracket_terms.h"

namespace kiris::diagram {

namespace {

term_sum sum_terms(const beam_solution& s, std::span<const bracket_term> terms, quantity q,
                   double x, side from) {
  const int shift = derivative_shift(q);
  double total = 0;
  double magnitude = 0;
  // A term that is off adds a zero, which leaves both sums as they are.
  for (const bracket_term& t : terms) {
    const int m = t.n + shift;
    if (m >= 0 && active(t, x, from)) {
      const double part = t.c * bracket_power(x - t.a, m);
      total += part;
      magnitude += std::fabs(part);
    }
  }
  if (shift >= 1) {
    const double part = s.c1 * bracket_powers(x)[static_cast<std::size_t>(shift - 1)];
    total += part;
    magnitude += std::fabs(part);
  }
  if (shift == 2) {
    total += s.c2;
    magnitude += std::fabs(s.c2);
  }
  return {total, magnitude};
}

// In the units of the quantity.
term_sum evaluate(const beam_solution& s, std::span<const bracket_term> terms, quantity q, double x,
                  side from) {
  const term_sum raw = sum_terms(s, terms, q, x, from);
  switch (q) {
    case quantity::slope:
      return {raw.total / s.ei * 1000, raw.magnitude / s.ei * 1000};
    case quantity::deflection:
      return {-raw.total / s.ei * 1000, raw.magnitude / s.ei * 1000};
    default:
      return raw;
  }
}

// A few roundings of each term at most: anything within 64 units of the last
// place of the terms' magnitude is a cancellation to zero.
constexpr double noise = 64 * std::numeric_limits<double>::epsilon();

// A part of combined stands for the terms of θ and v only while they are
// combined's.
std::span<const bracket_term> raised_part(const beam_solution& s,
                                          std::span<const bracket_term> part, quantity q) {
  return s.curvature.empty() || derivative_shift(q) < 1 ? part : s.terms_of(q);
}

}  // namespace

std::span<const bracket_term> beam_solution::terms_of(quantity q) const {
  if (!curvature.empty() && derivative_shift(q) >= 1) {
    return curvature;
  }
  return combined;
}

double beam_solution::raw_value(quantity q, double x, side from) const {
  return raw_value_over(combined, q, x, from);
}

double beam_solution::value(quantity q, double x, side from) const {
  return bounded(q, x, from).value;
}

double beam_solution::rounding_bound(quantity q, double x, side from) const {
  return noise * evaluate(*this, terms_of(q), q, x, from).magnitude;
}

bounded_value beam_solution::bounded(quantity q, double x, side from) const {
  return bounded_over(combined, q, x, from);
}

double beam_solution::raw_value_over(std::span<const bracket_term> part, quantity q, double x,
                                     side from) const {
  return evaluate(*this, raised_part(*this, part, q), q, x, from).total;
}

bounded_value beam_solution::bounded_over(std::span<const bracket_term> part, quantity q, double x,
                                          side from) const {
  return settled(q, x, evaluate(*this, raised_part(*this, part, q), q, x, from));
}

bounded_value beam_solution::settled(quantity q, double x, term_sum sum) const {
  const double total = sum.total;
  const double bound = noise * sum.magnitude;
  // What a support holds is zero there by its condition, whatever rounding
  // the solved reactions carry.
  for (const reaction& r : reactions) {
    const bool holds_y = r.kind != support_kind::spring && r.settlement == 0;
    if (r.x == x && ((q == quantity::deflection && holds_y) ||
                     (q == quantity::slope && r.kind == support_kind::fixed))) {
      return {0, bound, total};
    }
  }
  return {std::fabs(total) <= bound ? 0 : total, bound, total};
}

}  // namespace kiris::diagram

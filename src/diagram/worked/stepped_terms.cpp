// A term of M left of a change of the factor is written about the change by
// Taylor's theorem, c⟨x − a⟩ⁿ/n! = Σₖ c·(p − a)ⁿ⁻ᵏ/(n − k)!·⟨x − p⟩ᵏ/k! for
// x ≥ p, so that each new term is a bracket a reader integrates as M's.
#include "worked/stepped_terms.h"

#include <algorithm>
#include <cmath>

#include "worked/bracket_terms.h"

namespace kiris::diagram {

namespace {

// The factor just left of x: that of the segment that ends at x or runs
// past it.
double factor_left_of(const beam& b, double x) {
  const double own = flexural_rigidity(b.e, b.i);
  for (const stiffness_segment& g : b.segments) {
    if (g.from < x && x <= g.to) {
      return own / segment_rigidity(b.e, b.i, g);
    }
  }
  return 1;
}

}  // namespace

double stiffness_factor(const beam& b, double x) {
  const double own = flexural_rigidity(b.e, b.i);
  for (const stiffness_segment& g : b.segments) {
    if (g.from <= x && x < g.to) {
      return own / segment_rigidity(b.e, b.i, g);
    }
  }
  return 1;
}

std::vector<factor_change> factor_changes(const beam& b) {
  std::vector<double> ends;
  for (const stiffness_segment& g : b.segments) {
    ends.push_back(g.from);
    ends.push_back(g.to);
  }
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  std::vector<factor_change> changes;
  // No term of M starts left of 0, and a change at the right end bends
  // nothing on the beam.
  for (const double x : ends) {
    const factor_change c{x, factor_left_of(b, x), stiffness_factor(b, x)};
    if (x > 0 && x < b.length && c.before != c.after) {
      changes.push_back(c);
    }
  }
  return changes;
}

std::vector<shown_term> curvature_of(const beam& b, std::span<const shown_term> moment) {
  std::vector<shown_term> terms;
  for (const shown_term& t : moment) {
    const double f = t.term.n < 0 ? 1 : stiffness_factor(b, t.term.a);
    terms.push_back({{f * t.term.c, t.term.a, t.term.n}, t.source, f * t.factor});
  }
  for (const factor_change& change : factor_changes(b)) {
    const double step = change.after - change.before;
    for (const shown_term& t : moment) {
      if (t.term.n < 0 || t.term.a >= change.x) {
        continue;
      }
      for (int k = 0; k <= t.term.n; ++k) {
        const int m = t.term.n - k;
        const double about = step * std::pow(change.x - t.term.a, m) / factorial(m);
        terms.push_back({{about * t.term.c, change.x, k}, t.source, about * t.factor});
      }
    }
  }
  std::stable_sort(terms.begin(), terms.end(),
                   [](const shown_term& l, const shown_term& r) { return l.term.a < r.term.a; });
  return terms;
}

}  // namespace kiris::diagram

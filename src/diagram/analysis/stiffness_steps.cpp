// A term of M under a step of E·I, written about the step's start by
// Taylor's theorem: c<x − a>^n/n! = Σk c (p − a)^(n−k)/(n−k)! <x − p>^k/k!
// for x past p, every part of one sign, so the expansion loses no digits.
#include "analysis/stiffness_steps.h"

#include <algorithm>

#include "analysis/bracket_terms.h"

namespace kiris::diagram {

std::vector<stiffness_step> stiffness_steps(const beam& b) {
  const double own = flexural_rigidity(b.e, b.i);
  std::vector<stiffness_step> steps;
  for (const stiffness_segment& g : b.segments) {
    const double excess = own / segment_rigidity(b.e, b.i, g) - 1;
    if (excess != 0) {
      steps.push_back({g.from, g.to, excess});
    }
  }
  std::sort(steps.begin(), steps.end(),
            [](const stiffness_step& p, const stiffness_step& q) { return p.from < q.from; });
  return steps;
}

std::vector<bracket_term> curvature_terms(std::span<const bracket_term> moment,
                                          std::span<const stiffness_step> steps) {
  std::vector<bracket_term> terms(moment.begin(), moment.end());
  for (const stiffness_step& s : steps) {
    for (const bracket_term& t : moment) {
      const double on = std::max(t.a, s.from);
      const double off = std::min(t.until, s.to);
      if (t.n < 0 || !(on < off)) {
        continue;
      }
      const double length = off - on;
      double integral = 0;
      double first_moment = 0;
      for (int k = 0; k <= t.n; ++k) {
        const double c = s.excess * t.c * bracket_power(on - t.a, t.n - k);
        terms.push_back({c, on, k, off});
        integral += c * bracket_power(length, k + 1);
        first_moment += c * bracket_power(length, k + 2);
      }
      // Past the step the excess curvature has turned the slope by its
      // integral and moved the deflection by its moment about the step's end.
      terms.push_back({integral, off, -1});
      terms.push_back({first_moment, off, -2});
    }
  }
  return terms;
}

}  // namespace kiris::diagram

// A term of M under a step of E·I, written about the step's start by
// Taylor's theorem: c<x − a>^n/n! = Σk c (p − a)^(n−k)/(n−k)! <x − p>^k/k!
// for x past p, every part of one sign, so the expansion loses no digits.
#include "analysis/stiffness_steps.h"

#include <algorithm>

#include "analysis/bracket_terms.h"

namespace kiris::diagram {

stiffness_profile stiffness_profile_of(const beam& b) {
  stiffness_profile profile;
  if (b.segments.empty()) {
    return profile;
  }
  const double own = flexural_rigidity(b.e, b.i);
  const std::vector<beam_stretch> stretches = stretches_of(b);
  std::vector<double> flexibility;  // EI₀/EI
  flexibility.reserve(stretches.size());
  for (const beam_stretch& s : stretches) {
    flexibility.push_back(own / s.rigidity);
  }
  profile.base = *std::min_element(flexibility.begin(), flexibility.end());
  for (std::size_t k = 0; k < stretches.size(); ++k) {
    if (const double excess = flexibility[k] - profile.base; excess != 0) {
      profile.steps.push_back({stretches[k].from, stretches[k].to, excess});
    }
  }
  return profile;
}

std::vector<bracket_term> curvature_terms(std::span<const bracket_term> moment,
                                          const stiffness_profile& profile) {
  std::vector<bracket_term> terms;
  for (const bracket_term& t : moment) {
    terms.push_back({profile.base * t.c, t.a, t.n, t.until});
  }
  for (const stiffness_step& s : profile.steps) {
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

// A solved beam's values summed term by term in twice double precision: the
// reference the double roads are held to, exact to some 30 digits.
#pragma once

#include <cmath>
#include <cstddef>

#include "analysis/beam_solution.h"
#include "analysis/bracket_terms.h"
#include "analysis/twofold.h"

namespace kiris::diagram {

struct exact_value {
  double value = 0;      // in the quantity's units, rounded once
  double magnitude = 0;  // Σ |part| over the same parts, in the same units
};

inline exact_value exact_value_of(const beam_solution& s, quantity q, double x, side from) {
  const int shift = derivative_shift(q);
  twofold total;
  twofold magnitude;
  const auto add = [&](twofold part) {
    total = total + part;
    magnitude = magnitude + (part.hi < 0 ? -part : part);
  };
  for (const bracket_term& t : s.terms_of(q)) {
    const int m = t.n + shift;
    if (m >= 0 && active(t, x, from)) {
      add(twofold{t.c, 0} * exact_bracket(x, t.a, m));
    }
  }
  if (shift >= 1) {
    add(twofold{s.c1, 0} * exact_bracket(x, 0, shift - 1));
  }
  if (shift == 2) {
    add({s.c2, 0});
  }
  double scale = 1;
  if (q == quantity::slope || q == quantity::deflection) {
    total = total * twofold{1000, 0} / s.ei;
    magnitude = magnitude * twofold{1000, 0} / s.ei;
    scale = q == quantity::deflection ? -1 : 1;
  }
  return {scale * total.hi, magnitude.hi};
}

}  // namespace kiris::diagram

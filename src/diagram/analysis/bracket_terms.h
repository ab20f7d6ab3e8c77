// Singularity brackets: <x − a>^n / n! in double and twice double
// precision, the terms each load puts into the bending moment, and their
// sums per bracket.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "analysis/beam_solution.h"
#include "analysis/twofold.h"
#include "model/beam.h"

namespace kiris::diagram {

// How many times q integrates M: −1 for V, 2 for EI·v.
int derivative_shift(quantity q);

// u^n / n! for n from 0 to 5, by products.
std::array<double, 6> bracket_powers(double u);

// u^m / m! alone (0 <= m <= 5), by the same products as bracket_powers;
// inline, as every value sums it over the terms, and the common powers
// written out, in the same order, without the loop's branches.
inline double bracket_power(double u, int m) {
  switch (m) {
    case 0:
      return 1;
    case 1:
      return u;
    case 2:
      return u * u / 2;
    case 3:
      return u * u / 2 * u / 3;
    default:
      break;
  }
  double power = m == 0 ? 1 : u;
  for (int n = 2; n <= m; ++n) {
    power = power * u / static_cast<double>(n);
  }
  return power;
}

// Whether a term's bracket is switched on at x: past a, and not yet stopped.
inline bool active(const bracket_term& t, double x, side from) {
  return from == side::right ? x >= t.a && x < t.until : x > t.a && x <= t.until;
}

// x^0 to x^5 by products: the same bits on every platform.
std::array<double, 6> powers_of(double x);

// <x − a>^m / m!, zero left of a and, for m = 0, at a on the left side.
double bracket(double x, double a, int m, side from);

// A term's bracket raised by `shift`, zero where the term has stopped.
double bracket(double x, const bracket_term& t, int shift, side from);

// The terms a load puts into M(x), as the worked solution writes them.
void add_load_terms(const load& l, std::size_t index, std::vector<sourced_term>& terms);

// The terms a load's values are computed from, exact however short the load.
void add_exact_load_terms(const load& l, std::vector<bracket_term>& terms);

// Terms summed per (a, n, until) in the order of their first term; sums of
// zero left out.
std::vector<bracket_term> combine(const std::vector<bracket_term>& terms);

// Σ c · <x − a>^(n + shift) / (n + shift)! over the terms, on the right side.
double raised_sum(const std::vector<bracket_term>& terms, double x, int shift);

// <x − a>^m / m! on the right side, to twice double precision.
twofold exact_bracket(double x, double a, int m);

// raised_sum to twice double precision.
twofold exact_raised_sum(const std::vector<bracket_term>& terms, double x, int shift);

}  // namespace kiris::diagram

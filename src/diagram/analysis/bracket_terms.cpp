// Brackets by products, so that every platform gives the same bits. A
// distributed load's intensity, taken on past its end, is taken off again
// there.
#include "analysis/bracket_terms.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace kiris::diagram {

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

std::array<double, 6> bracket_powers(double u) {
  std::array<double, 6> powers{1, u, 0, 0, 0, 0};
  for (std::size_t n = 2; n < powers.size(); ++n) {
    powers[n] = powers[n - 1] * u / static_cast<double>(n);
  }
  return powers;
}

std::array<double, 6> powers_of(double x) {
  std::array<double, 6> powers{1, 0, 0, 0, 0, 0};
  for (std::size_t k = 1; k < powers.size(); ++k) {
    powers[k] = powers[k - 1] * x;
  }
  return powers;
}

double bracket(double x, double a, int m, side from) {
  if (m < 0) {
    return 0;
  }
  const bool past = from == side::right ? x >= a : x > a;
  return past ? bracket_power(x - a, m) : 0;
}

double bracket(double x, const bracket_term& t, int shift, side from) {
  const bool stopped = from == side::right ? x >= t.until : x > t.until;
  return stopped ? 0 : bracket(x, t.a, t.n + shift, from);
}

void add_load_terms(const load& l, std::size_t index, std::vector<sourced_term>& terms) {
  auto add = [&](double c, double a, int n) {
    terms.push_back({{c, a, n}, term_source::load, index});
  };
  switch (l.kind) {
    case load_kind::point:
      add(-l.value, l.x, 1);
      return;
    case load_kind::moment:
      add(l.value, l.x, 0);
      return;
    case load_kind::distributed:
      break;
  }
  add(-l.value, l.x, 2);
  add(l.value_to, l.to, 2);
  if (l.value_to != l.value) {
    const double rate = (l.value_to - l.value) / (l.to - l.x);
    add(-rate, l.x, 3);
    add(rate, l.to, 3);
  }
}

// The terms a load's values are computed from. A linearly varying load's
// brackets from its start would cancel past its end, by as much as the rate
// Δw/d is large: they stop there, and past the end the load acts by its
// moments about the end b, μj = ∫ w(t) (b − t)^j dt, exact for any length d:
// M gains −μ0·<x − b> − μ1 and each integral the next moment.
void add_exact_load_terms(const load& l, std::vector<bracket_term>& terms) {
  if (l.kind != load_kind::distributed || l.value == l.value_to) {
    std::vector<sourced_term> plain;
    add_load_terms(l, 0, plain);
    for (const sourced_term& t : plain) {
      terms.push_back(t.term);
    }
    return;
  }
  const double d = l.to - l.x;
  terms.push_back({-l.value, l.x, 2, l.to});
  terms.push_back({-(l.value_to - l.value) / d, l.x, 3, l.to});
  // μj = d^(j+1) (w_b + (j + 1) w_a) / ((j + 1)(j + 2)), divided by j!.
  double power = d;
  double factorial = 1;
  for (int j = 0; j < 4; ++j) {
    const double moment = power * (l.value_to + (j + 1) * l.value) / ((j + 1) * (j + 2));
    terms.push_back({-moment / factorial, l.to, 1 - j});
    power *= d;
    factorial *= j + 1;
  }
}

std::vector<bracket_term> combine(const std::vector<bracket_term>& terms) {
  // Sorted stably by bracket, each term finds the first of its bracket in
  // n log n; ordered by <, brackets are equal exactly where == holds.
  auto key = [&](std::size_t k) { return std::tuple(terms[k].a, terms[k].n, terms[k].until); };
  std::vector<std::size_t> order(terms.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t p, std::size_t q) { return key(p) < key(q); });
  std::vector<std::size_t> first(terms.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const bool joins = k > 0 && !(key(order[k - 1]) < key(order[k]));
    first[order[k]] = joins ? first[order[k - 1]] : order[k];
  }
  // The first of a bracket comes before the others, so its place is known
  // when they are added to it, in their order.
  std::vector<bracket_term> combined;
  std::vector<std::size_t> place(terms.size());
  for (std::size_t k = 0; k < terms.size(); ++k) {
    if (first[k] == k) {
      place[k] = combined.size();
      combined.push_back(terms[k]);
    } else {
      combined[place[first[k]]].c += terms[k].c;
    }
  }
  std::erase_if(combined, [](const bracket_term& t) { return t.c == 0; });
  return combined;
}

double raised_sum(const std::vector<bracket_term>& terms, double x, int shift) {
  double total = 0;
  for (const bracket_term& t : terms) {
    total += t.c * bracket(x, t, shift, side::right);
  }
  return total;
}

twofold exact_bracket(double x, double a, int m) {
  if (m < 0 || x < a) {
    return {};
  }
  const twofold u = two_sum(x, -a);
  twofold power{1, 0};
  for (int k = 1; k <= m; ++k) {
    power = power * u / k;
  }
  return power;
}

twofold exact_raised_sum(const std::vector<bracket_term>& terms, double x, int shift) {
  twofold total;
  for (const bracket_term& t : terms) {
    if (x < t.until) {
      total = total + twofold{t.c, 0} * exact_bracket(x, t.a, t.n + shift);
    }
  }
  return total;
}

}  // namespace kiris::diagram

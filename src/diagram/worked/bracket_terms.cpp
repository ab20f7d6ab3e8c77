// Reaction terms and hinges' jumps are written as their symbols while the
// reactions are unknown, and a load's own value as it was given.
#include "worked/bracket_terms.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kiris::diagram {

namespace {

math_node coefficient(const worked_builder& w, const shown_term& t, bool reactions_known) {
  const double c = std::fabs(t.term.c);
  if (t.source->source == term_source::load) {
    const load& l = w.b.loads[t.source->index];
    if (t.factor == 1 && (c == std::fabs(l.value) || c == std::fabs(l.value_to))) {
      return data_number(c);
    }
    return operand(c);
  }
  if (!reactions_known) {
    math_node unknown =
        t.source->source == term_source::hinge_jump
            ? hinge_symbol(t.source->index)
            : reaction_symbol(t.source->index, t.source->source == term_source::support_moment);
    if (std::fabs(t.factor) == 1) {
      return unknown;
    }
    return product({operand(std::fabs(t.factor)), std::move(unknown)});
  }
  return operand(c);
}

// An unknown reaction's term carries its sign in the symbol, and in the
// factor it is taken times.
bool term_minus(const shown_term& t, bool reactions_known) {
  if (t.source->source != term_source::load && !reactions_known) {
    return std::signbit(t.factor);
  }
  return std::signbit(t.term.c) && t.term.c != 0;
}

math_node written_term(const worked_builder& w, const shown_term& t, int raise,
                       std::optional<double> at, bool reactions_known) {
  const int m = t.term.n + raise;
  math_node inner = sum({at ? data_number(*at) : symbol("x"), term(data_number(t.term.a), true)});
  math_node body = product({coefficient(w, t, reactions_known), bracket(std::move(inner), m)});
  if (m >= 2) {
    body = fraction(std::move(body), data_number(factorial(m)));
  }
  return term(std::move(body), term_minus(t, reactions_known));
}

// A term that is zero over the whole beam is not written: a load's end
// value of 0, a reaction found to be 0, whatever starts at the right end,
// where ⟨x − L⟩ᵐ (m ≥ 1) is zero for every x on the beam, and a hinge's
// jump in M and V, which it first enters integrated.
bool written(const worked_builder& w, const shown_term& t, int raise, bool reactions_known) {
  const bool numeric = t.source->source == term_source::load || reactions_known;
  return t.term.n + raise >= 0 && !(numeric && t.term.c == 0) &&
         !(t.term.a >= w.b.length && t.term.n + raise >= 1);
}

}  // namespace

double factorial(int n) {
  double f = 1;
  for (int k = 2; k <= n; ++k) {
    f *= k;
  }
  return f;
}

std::vector<shown_term> ordered_terms(const beam_solution& s) {
  std::vector<shown_term> terms;
  for (const sourced_term& t : s.terms) {
    terms.push_back({t.term, &t, 1});
  }
  std::stable_sort(terms.begin(), terms.end(),
                   [](const shown_term& l, const shown_term& r) { return l.term.a < r.term.a; });
  return terms;
}

bool vanishes(const shown_term& t, int raise, double at) {
  return at < t.term.a || (at == t.term.a && t.term.n + raise > 0);
}

math_node bracket_sum(const worked_builder& w, std::span<const shown_term> terms, int raise,
                      std::optional<double> at, bool reactions_known, bool skip_zero) {
  std::vector<math_node> parts;
  for (const shown_term& t : terms) {
    if (written(w, t, raise, reactions_known) && (!skip_zero || !at || !vanishes(t, raise, *at))) {
      parts.push_back(written_term(w, t, raise, at, reactions_known));
    }
  }
  if (raise == 1) {
    parts.push_back(constant_symbol(1));
  } else if (raise >= 2) {
    if (!at || *at != 0 || !skip_zero) {
      parts.push_back(at ? product({data_number(*at), constant_symbol(1)})
                         : product({constant_symbol(1), symbol("x")}));
    }
    parts.push_back(constant_symbol(2));
  }
  if (parts.empty()) {
    parts.push_back(data_number(0));
  }
  return sum(std::move(parts));
}

math_node bracket_values(const worked_builder& w, std::span<const shown_term> terms, int raise,
                         double at, bool with_constants, bool skip_zero) {
  std::vector<math_node> parts;
  for (const shown_term& t : terms) {
    const int m = t.term.n + raise;
    if (!written(w, t, raise, true)) {
      continue;
    }
    if (vanishes(t, raise, at)) {
      if (!skip_zero) {
        parts.push_back(data_number(0));
      }
      continue;
    }
    const double v = t.term.c * std::pow(at - t.term.a, m) / factorial(m);
    parts.push_back(signed_term(v, shown_as::operand));
  }
  if (with_constants && raise == 1) {
    parts.push_back(signed_term(w.s.c1, shown_as::operand));
  } else if (with_constants && raise == 2) {
    parts.push_back(signed_term(w.s.c1 * at, shown_as::operand));
    parts.push_back(signed_term(w.s.c2, shown_as::operand));
  }
  if (parts.empty()) {
    parts.push_back(data_number(0));
  }
  return sum(std::move(parts));
}

}  // namespace kiris::diagram

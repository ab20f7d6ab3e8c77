// The elimination keeps the system's own coefficients, the loads' side
// taken from every load as ΣF and M(x) count them; the values it ends with
// are the solution's, so each equation shown holds with what the results
// report.
#include "worked/system_by_hand.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "worked/bracket_terms.h"

namespace kiris::diagram {

namespace {

math_node unknown_symbol(const unknown& u) {
  switch (u.kind) {
    case unknown_kind::force:
      return reaction_symbol(u.support, false);
    case unknown_kind::moment:
      return reaction_symbol(u.support, true);
    case unknown_kind::hinge_jump:
      return hinge_symbol(u.support);
    case unknown_kind::c1:
      return constant_symbol(1);
    case unknown_kind::c2:
      break;
  }
  return constant_symbol(2);
}

math_node condition_label(const condition& c) {
  switch (c.kind) {
    case condition_kind::force_balance:
      return symbol("ΣF");
    case condition_kind::moment_balance:
      return call("ΣM", data_number(c.x));
    case condition_kind::hinge_moment:
      return call("M", data_number(c.x));
    case condition_kind::zero_deflection:
      return call("v", symbol("x", support_letter(c.support)));
    case condition_kind::zero_slope:
      break;
  }
  return call("θ", symbol("x", support_letter(c.support)));
}

// Σ c·⟨at − a⟩^(n+raise)/(n+raise)! over the loads' terms, every load
// counted, right of a jump at `at`; raise −1 is the shear.
double loads_bracket_sum(const beam_solution& s, int raise, double at) {
  double total = 0;
  for (const sourced_term& t : s.terms) {
    if (t.source == term_source::load && t.term.n + raise >= 0 && at >= t.term.a) {
      total += t.term.c * std::pow(at - t.term.a, t.term.n + raise) / factorial(t.term.n + raise);
    }
  }
  return total;
}

// The same of the loads' terms of EI₀·κ on a beam of segments of their own
// E·I: the part of θ (raise 1) and v (raise 2) that the loads bend.
double loads_curvature_sum(const worked_builder& w, int raise, double at) {
  if (!w.stepped) {
    return loads_bracket_sum(w.s, raise, at);
  }
  double total = 0;
  for (const shown_term& t : w.curve_terms) {
    const int m = t.term.n + raise;
    if (t.source->source == term_source::load && m >= 0 && at >= t.term.a) {
      total += t.term.c * std::pow(at - t.term.a, m) / factorial(m);
    }
  }
  return total;
}

// A row's right-hand side, the loads' part moved over, from every load: a
// load that stands on a support is in it as in ΣF and M(x), so the row
// holds with the reactions the results give. ΣF is V = 0 right of the
// beam, ΣM about x0 is M − (L − x0)·V = 0 there; a hinge's M sums what is
// left of it. A settled support's v = −δ moves −EI·δ over.
double loads_side(const worked_builder& w, const condition& row) {
  const double length = w.b.length;
  switch (row.kind) {
    case condition_kind::force_balance:
      return -loads_bracket_sum(w.s, -1, length);
    case condition_kind::moment_balance:
      return -(loads_bracket_sum(w.s, 0, length) -
               (length - row.x) * loads_bracket_sum(w.s, -1, length));
    case condition_kind::hinge_moment:
      return -loads_bracket_sum(w.s, 0, row.x);
    case condition_kind::zero_deflection:
      return -loads_curvature_sum(w, 2, row.x) - w.s.ei * w.b.supports[row.support].settlement;
    case condition_kind::zero_slope:
      break;
  }
  return -loads_curvature_sum(w, 1, row.x);
}

// The jump of EI·θ at hinge h, as the curves' terms carry it.
double hinge_jump_of(const beam_solution& s, std::size_t h) {
  for (const sourced_term& t : s.terms) {
    if (t.source == term_source::hinge_jump && t.index == h) {
      return t.term.c;
    }
  }
  return 0;
}

// What an unknown of the system comes to: the reaction as reported, a load
// on its support included.
double unknown_value(const beam_solution& s, const unknown& u) {
  switch (u.kind) {
    case unknown_kind::force:
      return s.reactions[u.support].force;
    case unknown_kind::moment:
      return s.reactions[u.support].moment.value_or(0);
    case unknown_kind::hinge_jump:
      return hinge_jump_of(s, u.support);
    case unknown_kind::c1:
      return s.c1;
    case unknown_kind::c2:
      break;
  }
  return s.c2;
}

const char* unknown_unit(const unknown& u) {
  switch (u.kind) {
    case unknown_kind::force:
      return unit_force;
    case unknown_kind::moment:
      return unit_moment;
    case unknown_kind::hinge_jump:
    case unknown_kind::c1:
      return unit_stiffness;
    case unknown_kind::c2:
      break;
  }
  return "kN·m³";
}

// A row as it stands while unknowns are put in: Σ coef[k]·unknown k = rhs.
struct open_row {
  math_node label;
  std::vector<double> coef;
  double rhs = 0;
  bool used = false;
};

// What the row an unknown was solved from gives it: constant + Σ
// factor[k]·unknown k, which is rhs/divisor when the row had no other
// unknown.
struct solved_for {
  std::size_t unknown = 0;
  bool alone = false;
  double rhs = 0;
  double divisor = 1;
  double constant = 0;
  std::vector<double> factor;
};

// What cancels to the rounding of its parts is zero.
double cancelled(double value, double scale) {
  return std::fabs(value) <= 1e-9 * scale ? 0 : value;
}

std::size_t unknowns_in(const open_row& r) {
  return static_cast<std::size_t>(
      std::count_if(r.coef.begin(), r.coef.end(), [](double c) { return c != 0; }));
}

math_node coefficient_term(double coef, math_node sym) {
  if (std::fabs(coef) == 1) {
    return term(std::move(sym), coef < 0);
  }
  return term(product({operand(std::fabs(coef)), std::move(sym)}), coef < 0);
}

void show_row(worked_builder& w, const open_row& r) {
  const std::vector<unknown>& unknowns = w.s.system.unknowns;
  std::vector<math_node> parts;
  for (std::size_t k = 0; k < unknowns.size(); ++k) {
    if (r.coef[k] != 0) {
      parts.push_back(coefficient_term(r.coef[k], unknown_symbol(unknowns[k])));
    }
  }
  w.add_equation({sum(std::move(parts)), operand(r.rhs)}, {}, r.label);
}

// Puts what `p` gives its unknown into every open row.
void put_in(std::vector<open_row>& rows, const solved_for& p) {
  const std::size_t k = p.unknown;
  for (open_row& r : rows) {
    const double c = r.coef[k];
    if (r.used || c == 0) {
      continue;
    }
    for (std::size_t j = 0; j < r.coef.size(); ++j) {
      if (j != k && p.factor[j] != 0) {
        const double moved = c * p.factor[j];
        r.coef[j] = cancelled(r.coef[j] + moved, std::fmax(std::fabs(r.coef[j]), std::fabs(moved)));
      }
    }
    const double moved = c * p.constant;
    r.rhs = cancelled(r.rhs - moved, std::fmax(std::fabs(r.rhs), std::fabs(moved)));
    r.coef[k] = 0;
  }
}

// The rows still open that putting in changed, as they now read.
void show_changed(worked_builder& w, const std::vector<open_row>& rows,
                  const std::vector<open_row>& before) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (!before[r].used && !rows[r].used && unknowns_in(rows[r]) > 0 &&
        (rows[r].coef != before[r].coef || rows[r].rhs != before[r].rhs)) {
      show_row(w, rows[r]);
    }
  }
}

// The unknown a row is solved for: one with coefficient ±1 if any, which
// a student divides by least, else the largest, which loses least.
std::size_t pivot_of(const open_row& r) {
  std::size_t best = r.coef.size();
  for (std::size_t k = 0; k < r.coef.size(); ++k) {
    if (r.coef[k] == 0) {
      continue;
    }
    if (std::fabs(r.coef[k]) == 1) {
      return k;
    }
    if (best == r.coef.size() || std::fabs(r.coef[k]) > std::fabs(r.coef[best])) {
      best = k;
    }
  }
  return best;
}

math_node expression(const solved_for& p, const std::vector<unknown>& unknowns,
                     const std::vector<double>* values) {
  std::vector<math_node> parts;
  if (p.constant != 0) {
    parts.push_back(signed_term(p.constant, shown_as::operand));
  }
  for (std::size_t j = 0; j < p.factor.size(); ++j) {
    if (p.factor[j] == 0) {
      continue;
    }
    math_node x = values != nullptr ? signed_operand((*values)[j]) : unknown_symbol(unknowns[j]);
    parts.push_back(coefficient_term(p.factor[j], std::move(x)));
  }
  if (parts.empty()) {
    parts.push_back(data_number(0));
  }
  return sum(std::move(parts));
}

// Each row at a time: the rows of one unknown give it and are put in
// together; else the row of fewest unknowns is solved for one of them.
std::vector<solved_for> eliminate(worked_builder& w, std::vector<open_row>& rows) {
  const std::vector<unknown>& unknowns = w.s.system.unknowns;
  std::vector<solved_for> order;
  for (;;) {
    std::vector<std::size_t> alone;
    std::size_t fewest = rows.size();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::size_t n = unknowns_in(rows[r]);
      if (rows[r].used || n == 0) {
        continue;
      }
      if (n == 1) {
        alone.push_back(r);
      } else if (fewest == rows.size() || n < unknowns_in(rows[fewest])) {
        fewest = r;
      }
    }
    if (alone.empty() && fewest == rows.size()) {
      return order;
    }
    const std::vector<open_row> before = rows;
    if (!alone.empty()) {
      for (std::size_t r : alone) {
        const std::size_t k = pivot_of(rows[r]);
        const double rhs = rows[r].rhs;
        const double divisor = rows[r].coef[k];
        solved_for p{k, true, rhs, divisor, rhs / divisor, std::vector<double>(unknowns.size(), 0)};
        rows[r].used = true;
        put_in(rows, p);
        order.push_back(std::move(p));
      }
    } else {
      open_row& r = rows[fewest];
      const std::size_t k = pivot_of(r);
      solved_for p{k, false, 0, 1, r.rhs / r.coef[k], std::vector<double>(unknowns.size(), 0)};
      for (std::size_t j = 0; j < unknowns.size(); ++j) {
        if (j != k && r.coef[j] != 0) {
          p.factor[j] = -r.coef[j] / r.coef[k];
        }
      }
      r.used = true;
      w.add_equation({unknown_symbol(unknowns[k]), expression(p, unknowns, nullptr)}, {}, r.label);
      put_in(rows, p);
      order.push_back(std::move(p));
    }
    show_changed(w, rows, before);
  }
}

}  // namespace

void solve_system_by_hand(worked_builder& w) {
  const linear_system& system = w.s.system;
  w.add_note(note_kind::system, {});
  std::vector<open_row> rows;
  for (const condition& c : system.rows) {
    open_row r{condition_label(c), c.coefficients, loads_side(w, c), false};
    show_row(w, r);
    rows.push_back(std::move(r));
  }
  w.add_note(note_kind::elimination, {});
  const std::vector<solved_for> order = eliminate(w, rows);
  std::vector<double> values;
  values.reserve(system.unknowns.size());
  for (const unknown& u : system.unknowns) {
    values.push_back(unknown_value(w.s, u));
  }
  w.add_note(note_kind::system_solution, {});
  for (auto p = order.rbegin(); p != order.rend(); ++p) {
    const unknown& u = system.unknowns[p->unknown];
    const double value = values[p->unknown];
    std::vector<math_node> sides{unknown_symbol(u)};
    if (p->alone && p->divisor != 1) {
      sides.push_back(fraction(operand(std::signbit(p->divisor) ? -p->rhs : p->rhs),
                               operand(std::fabs(p->divisor))));
    } else if (!p->alone) {
      sides.push_back(expression(*p, system.unknowns, nullptr));
      sides.push_back(expression(*p, system.unknowns, &values));
    }
    sides.push_back(result(value));
    w.add_equation(std::move(sides), unknown_unit(u));
    w.know(unknown_symbol(u), value);
  }
}

}  // namespace kiris::diagram

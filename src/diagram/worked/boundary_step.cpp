// The conditions of the elastic curve at the supports. A determinate beam's
// give C₁ and C₂ one support at a time; an indeterminate beam's join
// equilibrium in one linear system with the redundant reactions.
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "worked/bracket_terms.h"
#include "worked/steps.h"

namespace kiris::diagram {

namespace {

math_node unknown_symbol(const unknown& u) {
  switch (u.kind) {
    case unknown_kind::force:
      return reaction_symbol(u.support, false);
    case unknown_kind::moment:
      return reaction_symbol(u.support, true);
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

// A row's right-hand side, the loads' part moved over, from every load: a
// load that stands on a support is in it as in ΣF and M(x), so the row
// holds with the reactions the results give. ΣF is V = 0 right of the
// beam, ΣM about x0 is M − (L − x0)·V = 0 there.
double loads_side(const worked_builder& w, const condition& row) {
  const double length = w.b.length;
  switch (row.kind) {
    case condition_kind::force_balance:
      return -loads_bracket_sum(w.s, -1, length);
    case condition_kind::moment_balance:
      return -(loads_bracket_sum(w.s, 0, length) -
               (length - row.x) * loads_bracket_sum(w.s, -1, length));
    case condition_kind::zero_deflection:
      return -loads_bracket_sum(w.s, 2, row.x);
    case condition_kind::zero_slope:
      break;
  }
  return -loads_bracket_sum(w.s, 1, row.x);
}

// What an unknown of the system comes to: the reaction as reported, a
// load on its support included.
double unknown_value(const beam_solution& s, const unknown& u) {
  switch (u.kind) {
    case unknown_kind::force:
      return s.reactions[u.support].force;
    case unknown_kind::moment:
      return s.reactions[u.support].moment.value_or(0);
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
    case unknown_kind::c1:
      return unit_stiffness;
    case unknown_kind::c2:
      break;
  }
  return "kN·m³";
}

// Each bracket's value, the constants still unknown.
math_node partial_values(const worked_builder& w, int raise, double x) {
  math_node values = bracket_values(w, raise, x, false, true);
  if (values.parts.size() == 1 && values.parts[0].kind == node_kind::number &&
      values.parts[0].value == 0) {
    values.parts.clear();
  }
  if (raise == 1) {
    values.parts.push_back(constant_symbol(1));
  } else {
    if (x != 0) {
      values.parts.push_back(product({data_number(x), constant_symbol(1)}));
    }
    values.parts.push_back(constant_symbol(2));
  }
  return values;
}

// EI·θ(x) = 0 (raise 1) or EI·v(x) = 0 (raise 2) at a support, term by term.
void condition_at(worked_builder& w, int raise, double x) {
  const char* name = raise == 1 ? "θ" : "v";
  math_node values = partial_values(w, raise, x);
  std::vector<math_node> sides{product({symbol("EI"), call(name, data_number(x))}),
                               bracket_sum(w, raise, x, true, true)};
  // Where every bracket vanishes only the constants are left to write.
  if (values.parts.size() > (raise == 1 ? 1U : 2U)) {
    sides.push_back(std::move(values));
  }
  sides.push_back(data_number(0));
  w.add_equation(std::move(sides));
}

void system_rows(worked_builder& w) {
  const linear_system& system = w.s.system;
  for (const condition& row : system.rows) {
    std::vector<math_node> parts;
    for (std::size_t k = 0; k < system.unknowns.size(); ++k) {
      const double coef = row.coefficients[k];
      if (coef == 0) {
        continue;
      }
      math_node sym = unknown_symbol(system.unknowns[k]);
      parts.push_back(std::fabs(coef) == 1
                          ? term(std::move(sym), coef < 0)
                          : term(product({operand(std::fabs(coef)), std::move(sym)}), coef < 0));
    }
    w.add_equation({sum(std::move(parts)), operand(loads_side(w, row))}, {}, condition_label(row));
  }
  for (const unknown& u : system.unknowns) {
    const double value = unknown_value(w.s, u);
    w.add_equation({unknown_symbol(u), result(value)}, unknown_unit(u));
    w.know(unknown_symbol(u), value);
  }
}

}  // namespace

void boundary_step(worked_builder& w) {
  w.begin(step_kind::boundary);
  w.add_note(note_kind::conditions, {});
  if (!w.determinate()) {
    w.add_note(note_kind::system, {});
    system_rows(w);
    return;
  }
  for (const support& sup : w.b.supports) {
    if (sup.kind == support_kind::fixed) {
      condition_at(w, 1, sup.x);
    }
    condition_at(w, 2, sup.x);
  }
  w.add_equation({constant_symbol(1), result(w.s.c1)}, unit_stiffness);
  w.add_equation({constant_symbol(2), result(w.s.c2)}, "kN·m³");
  w.know(constant_symbol(1), w.s.c1);
  w.know(constant_symbol(2), w.s.c2);
}

}  // namespace kiris::diagram

// The conditions of the elastic curve at the supports. A determinate beam's
// give C₁ and C₂ one support at a time; an indeterminate or hinged beam's
// join equilibrium in one linear system with the redundant reactions and
// the hinges' jumps, solved by hand on its own.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "worked/bracket_terms.h"
#include "worked/steps.h"
#include "worked/system_by_hand.h"

namespace kiris::diagram {

namespace {

// Each bracket's value, the constants still unknown.
math_node partial_values(const worked_builder& w, int raise, double x) {
  math_node values = bracket_values(w, w.curve_terms, raise, x, false, true);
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

// What EI·θ (raise 1) or EI·v (raise 2) is held to at support k: 0, or
// EI·M/k_θ at a rotational spring, −EI·R/k at a spring, −EI·δ where the
// support settled; written with its symbols, then its numbers.
std::vector<math_node> held_to(const worked_builder& w, std::size_t k, quantity q) {
  const bool slope = q == quantity::slope;
  const support& sup = w.b.supports[k];
  const reaction& r = w.s.reactions[k];
  const math_node ei = w.ei_symbol();
  if (slope && sup.k_rotation) {
    const double moment = r.moment.value_or(0);
    return {fraction(product({ei, reaction_symbol(k, true)}), rotational_spring_symbol(k)),
            fraction(product({w.ei_shown, signed_operand(moment)}), data_number(*sup.k_rotation)),
            result(w.s.ei * moment / *sup.k_rotation)};
  }
  if (!slope && sup.kind == support_kind::spring) {
    return {sum({term(fraction(product({ei, reaction_symbol(k, false)}), spring_symbol(k)), true)}),
            sum({term(fraction(product({w.ei_shown, signed_operand(r.force)}), data_number(sup.k)),
                      true)}),
            result(-w.s.ei * r.force / sup.k)};
  }
  if (!slope && sup.settlement != 0) {
    return {sum({term(product({ei, settlement_symbol(k)}), true)}),
            sum({term(product({w.ei_shown, data_number(sup.settlement)}), true)}),
            result(-w.s.ei * sup.settlement)};
  }
  return {data_number(0)};
}

// EI·θ(x) (raise 1) or EI·v(x) (raise 2) at support k, term by term.
void condition_at(worked_builder& w, int raise, std::size_t k) {
  const char* name = raise == 1 ? "θ" : "v";
  const double x = w.b.supports[k].x;
  math_node values = partial_values(w, raise, x);
  std::vector<math_node> sides{product({w.ei_symbol(), call(name, data_number(x))}),
                               bracket_sum(w, w.curve_terms, raise, x, true, true)};
  // Where every bracket vanishes only the constants are left to write.
  if (values.parts.size() > (raise == 1 ? 1U : 2U)) {
    sides.push_back(std::move(values));
  }
  for (math_node& side : held_to(w, k, raise == 1 ? quantity::slope : quantity::deflection)) {
    sides.push_back(std::move(side));
  }
  w.add_equation(std::move(sides));
}

// The words of each condition that is not v = 0 or θ = 0; in a system of
// rows, times EI, what it puts in its row: EI/k on R, −EI/k_θ on M, −EI·δ
// on the right-hand side.
void flexible_conditions(worked_builder& w) {
  const bool in_rows = !w.by_statics();
  const math_node ei = w.ei_symbol();
  for (std::size_t k = 0; k < w.b.supports.size(); ++k) {
    const support& sup = w.b.supports[k];
    const std::string letter = support_letter(k);
    if (sup.kind == support_kind::spring) {
      w.add_note(note_kind::spring_condition, {reaction_symbol(k, false), spring_symbol(k)},
                 letter);
      if (in_rows) {
        w.add_equation({fraction(ei, spring_symbol(k)), fraction(w.ei_shown, data_number(sup.k)),
                        result(w.s.ei / sup.k)},
                       "m²");
      }
    }
    if (sup.settlement != 0) {
      w.add_note(note_kind::settled_condition, {settlement_symbol(k)}, letter);
      if (in_rows) {
        w.add_equation(
            {product({ei, settlement_symbol(k)}),
             product({w.ei_shown, data_number(sup.settlement)}), result(w.s.ei * sup.settlement)},
            "kN·m³");
      }
    }
    if (sup.k_rotation) {
      w.add_note(note_kind::rotation_condition,
                 {reaction_symbol(k, true), rotational_spring_symbol(k)}, letter);
      if (in_rows) {
        w.add_equation(
            {fraction(ei, rotational_spring_symbol(k)),
             fraction(w.ei_shown, data_number(*sup.k_rotation)), result(w.s.ei / *sup.k_rotation)},
            "m");
      }
    }
  }
}

}  // namespace

void boundary_step(worked_builder& w) {
  w.begin(step_kind::boundary);
  w.add_note(note_kind::conditions, {});
  flexible_conditions(w);
  if (!w.by_statics()) {
    solve_system_by_hand(w);
    return;
  }
  for (std::size_t k = 0; k < w.b.supports.size(); ++k) {
    if (holds_moment(w.b.supports[k])) {
      condition_at(w, 1, k);
    }
    condition_at(w, 2, k);
  }
  w.add_equation({constant_symbol(1), result(w.s.c1)}, unit_stiffness);
  w.add_equation({constant_symbol(2), result(w.s.c2)}, "kN·m³");
  w.know(constant_symbol(1), w.s.c1);
  w.know(constant_symbol(2), w.s.c2);
}

}  // namespace kiris::diagram

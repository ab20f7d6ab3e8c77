// The conditions of the elastic curve at the supports. A determinate beam's
// give C₁ and C₂ one support at a time; an indeterminate beam's join
// equilibrium in one linear system with the redundant reactions, solved
// by hand on its own.
#include <optional>
#include <utility>
#include <vector>

#include "worked/bracket_terms.h"
#include "worked/steps.h"
#include "worked/system_by_hand.h"

namespace kiris::diagram {

namespace {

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

}  // namespace

void boundary_step(worked_builder& w) {
  w.begin(step_kind::boundary);
  w.add_note(note_kind::conditions, {});
  if (!w.determinate()) {
    solve_system_by_hand(w);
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

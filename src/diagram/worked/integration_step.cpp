// EI·θ(x) and EI·v(x): M(x) integrated bracket by bracket, with each hinge's
// jump of EI·θ; on a beam of segments of their own E·I, EI₀·κ(x) in place
// of M.
#include <optional>

#include "worked/bracket_terms.h"
#include "worked/steps.h"

namespace kiris::diagram {

void integration_step(worked_builder& w) {
  w.begin(step_kind::integration);
  if (w.stepped) {
    curvature_items(w);
  }
  w.add_note(w.stepped ? note_kind::curvature_integral : note_kind::integration_rule, {});
  if (!w.b.hinges.empty()) {
    w.add_note(w.stepped ? note_kind::stepped_hinge_jump : note_kind::hinge_jump_rule, {});
  }
  w.add_equation({product({w.ei_symbol(), call("θ", symbol("x"))}),
                  bracket_sum(w, w.curve_terms, 1, std::nullopt, w.by_statics())});
  w.add_equation({product({w.ei_symbol(), call("v", symbol("x"))}),
                  bracket_sum(w, w.curve_terms, 2, std::nullopt, w.by_statics())});
}

}  // namespace kiris::diagram

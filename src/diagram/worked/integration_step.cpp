// EI·θ(x) and EI·v(x): M(x) integrated bracket by bracket, with each hinge's
// jump of EI·θ.
#include <optional>

#include "worked/bracket_terms.h"
#include "worked/steps.h"

namespace kiris::diagram {

void integration_step(worked_builder& w) {
  w.begin(step_kind::integration);
  w.add_note(note_kind::integration_rule, {});
  if (!w.b.hinges.empty()) {
    w.add_note(note_kind::hinge_jump_rule, {});
  }
  w.add_equation({product({symbol("EI"), call("θ", symbol("x"))}),
                  bracket_sum(w, 1, std::nullopt, w.by_statics())});
  w.add_equation({product({symbol("EI"), call("v", symbol("x"))}),
                  bracket_sum(w, 2, std::nullopt, w.by_statics())});
}

}  // namespace kiris::diagram

// The steps of the hand calculation, from the model of the solved beam: the
// reactions, constants and extremes are the solution's own; what each
// step's builder adds is only the arithmetic a student writes down to reach
// them.
#include "worked/worked_solution.h"

#include <string>
#include <utility>
#include <variant>

#include "text/support_names.h"
#include "worked/equation_digits.h"
#include "worked/steps.h"
#include "worked/worked_builder.h"

namespace kiris::diagram {

std::string support_letter(std::size_t k) {
  return support_name(k);
}

worked_solution work_out(int number, const beam& b, const beam_solution& s,
                         const beam_summary& summary) {
  worked_builder w(number, b, s, summary);
  // The section's steps add nothing to a beam without one.
  for (auto* build :
       {convention_step, section_step, data_step, free_body_step, equilibrium_step,
        hinged_parts_step, bending_moment_step, integration_step, boundary_step, constants_step,
        deflection_step, extremes_step, stress_step, checks_step, results_step}) {
    build(w);
  }
  // Once every unknown is known, each equation takes the digits it needs.
  // A beam whose reactions statics gave finds C₁ and C₂ in its conditions: their
  // terms must give the constants, so they hold with the constants in
  // full, and the rounding of the constants shown after them excuses none
  // of the terms'.
  const symbol_values constants{{key_of(constant_symbol(1)), s.c1},
                                {key_of(constant_symbol(2)), s.c2}};
  for (step& st : w.out.steps) {
    const bool finds_constants = st.kind == step_kind::boundary && w.by_statics();
    for (step_item& item : st.items) {
      if (auto* eq = std::get_if<equation>(&item)) {
        settle_digits(*eq, finds_constants ? constants : w.out.knowns, !finds_constants);
      }
    }
  }
  return std::move(w.out);
}

}  // namespace kiris::diagram

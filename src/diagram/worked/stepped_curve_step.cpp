// The elastic curve of a beam whose segments have their own E·I: the page
// says that the solver integrated M/EI, and gives the reactions statics
// left unknown as the solver found them, for the steps after it.
#include <string>

#include "worked/steps.h"

namespace kiris::diagram {

void stepped_curve_step(worked_builder& w) {
  w.begin(step_kind::integration);
  w.add_note(note_kind::stepped_curve, {});
  const std::vector<reaction>& reactions = w.s.reactions;
  for (std::size_t k = 0; k < reactions.size(); ++k) {
    const auto state = [&](bool moment, double value, const std::string& unit) {
      const math_node sym = reaction_symbol(k, moment);
      if (!w.out.knowns.contains(key_of(sym))) {
        w.add_equation({sym, result(value)}, unit);
        w.know(sym, value);
      }
    };
    state(false, reactions[k].force, unit_force);
    if (reactions[k].moment) {
      state(true, *reactions[k].moment, unit_moment);
    }
  }
}

}  // namespace kiris::diagram

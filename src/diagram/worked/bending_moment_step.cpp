// M(x) in singularity brackets, one term per load and reaction.
#include <optional>

#include "worked/bracket_terms.h"
#include "worked/steps.h"

namespace kiris::diagram {

void bending_moment_step(worked_builder& w) {
  w.begin(step_kind::bending_moment);
  w.add_note(note_kind::bracket_rule, {});
  w.add_equation({call("M", symbol("x")), bracket_sum(w, 0, std::nullopt, w.determinate())},
                 unit_moment);
}

}  // namespace kiris::diagram

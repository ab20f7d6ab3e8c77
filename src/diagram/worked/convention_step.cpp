// The signs and units the rest of the calculation keeps.
#include "worked/steps.h"

namespace kiris::diagram {

void convention_step(worked_builder& w) {
  w.begin(step_kind::convention);
  w.add_note(note_kind::sign_convention, {});
}

}  // namespace kiris::diagram

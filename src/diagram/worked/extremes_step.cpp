// Where the moment and the deflection are largest: V = 0 or θ = 0 inside a
// segment, else a support, a load point or an end.
#include <string>
#include <utility>

#include "worked/steps.h"

namespace kiris::diagram {

namespace {

// `which` is "max" or "min", for the moment's sentences.
void extreme(worked_builder& w, const located_value& v, note_kind interior, note_kind at_point,
             std::string which) {
  const segment& seg = w.s.segments[v.segment];
  if (v.x > seg.from && v.x < seg.to) {
    w.add_note(interior, {result(v.x), result(v.value), data_number(seg.from), data_number(seg.to)},
               std::move(which));
  } else {
    w.add_note(at_point, {result(v.x), result(v.value)}, std::move(which));
  }
}

}  // namespace

void extremes_step(worked_builder& w) {
  w.begin(step_kind::extremes);
  extreme(w, w.summary.max_moment, note_kind::shear_zero, note_kind::moment_at_point, "max");
  extreme(w, w.summary.min_moment, note_kind::shear_zero, note_kind::moment_at_point, "min");
  extreme(w, w.summary.max_deflection, note_kind::slope_zero, note_kind::deflection_at_point,
          "max");
}

}  // namespace kiris::diagram

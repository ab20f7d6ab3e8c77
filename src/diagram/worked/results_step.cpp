// The table of results, from the solution and its summary.
#include <cstddef>
#include <vector>

#include "analysis/hinge_values.h"
#include "worked/steps.h"

namespace kiris::diagram {

// Appends rows in a fixed order: each support's force and, if present, its moment, both under the
// support's letter. Then the slopes at 0 and at the beam's length, the deflection at x_b only when
// the summary has it, three rows per hinge, and the four extremes.
void results_step(worked_builder& w) {
  const beam_summary& summary = w.summary;
  std::vector<result_row>& rows = w.out.results;
  w.begin(step_kind::results);
  for (std::size_t k = 0; k < w.s.reactions.size(); ++k) {
    const reaction& r = w.s.reactions[k];
    rows.push_back({result_kind::reaction_force, support_letter(k), r.x, r.force});
    if (r.moment) {
      rows.push_back({result_kind::reaction_moment, support_letter(k), r.x, *r.moment});
    }
  }
  rows.push_back({result_kind::slope_left, {}, 0, summary.slope_left});
  rows.push_back({result_kind::slope_right, {}, w.b.length, summary.slope_right});
  if (summary.at_x_b) {
    rows.push_back({result_kind::deflection_at_x_b, {}, summary.at_x_b->x, summary.at_x_b->value});
  }
  for (const hinge_values& h : values_at_hinges(w.s)) {
    rows.push_back({result_kind::hinge_deflection, {}, h.x, h.y});
    rows.push_back({result_kind::hinge_slope_left, {}, h.x, h.slope_left});
    rows.push_back({result_kind::hinge_slope_right, {}, h.x, h.slope_right});
  }
  // Rows without a support letter, placed at the value's own x.
  const auto row = [&](result_kind kind, const located_value& v) {
    rows.push_back({kind, {}, v.x, v.value});
  };
  row(result_kind::max_deflection, summary.max_deflection);
  row(result_kind::max_moment, summary.max_moment);
  row(result_kind::min_moment, summary.min_moment);
  row(result_kind::max_shear, summary.max_shear);
}

}  // namespace kiris::diagram

// M(x) in singularity brackets, one term per load and reaction, after the
// slope of each linear load, which its cubic terms carry; then M = 0 at each
// hinge, term by term.
#include <cmath>
#include <cstddef>
#include <optional>

#include "worked/bracket_terms.h"
#include "worked/steps.h"

namespace kiris::diagram {

namespace {

void load_slopes(worked_builder& w) {
  for (std::size_t j = 0; j < w.b.loads.size(); ++j) {
    const load& l = w.b.loads[j];
    if (l.kind != load_kind::distributed || l.value == l.value_to) {
      continue;
    }
    w.add_equation({symbol("w′", w.load_index[j]),
                    fraction(sum({data_number(l.value_to),
                                  term(data_number(std::fabs(l.value)), l.value >= 0)}),
                             sum({data_number(l.to), term(data_number(l.x), true)})),
                    result((l.value_to - l.value) / (l.to - l.x))},
                   "kN/m²");
  }
}

}  // namespace

void bending_moment_step(worked_builder& w) {
  w.begin(step_kind::bending_moment);
  w.add_note(note_kind::bracket_rule, {});
  load_slopes(w);
  w.add_equation(
      {call("M", symbol("x")), bracket_sum(w, w.moment_terms, 0, std::nullopt, w.by_statics())},
      unit_moment);
  if (w.b.hinges.empty()) {
    return;
  }
  // The hinges' conditions join equilibrium's, the reactions still unknown.
  w.add_note(note_kind::hinge_conditions, {});
  for (const hinge& h : w.b.hinges) {
    w.add_equation({call("M", data_number(h.x)),
                    bracket_sum(w, w.moment_terms, 0, h.x, false, true), data_number(0)});
  }
}

}  // namespace kiris::diagram

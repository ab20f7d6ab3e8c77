// The slopes at the ends, from C₁ and from EI·θ at the right end.
#include "worked/bracket_terms.h"
#include "worked/steps.h"

namespace kiris::diagram {

void constants_step(worked_builder& w) {
  const beam_solution& s = w.s;
  const beam_summary& summary = w.summary;
  w.begin(step_kind::constants);
  // θ(0) is written as 1000·C₁/EI with the value summary.slope_left; the same fraction is kept so
  // that c can reuse it at the end.
  const math_node slope_left =
      fraction(product({data_number(1000), constant_symbol(1)}), w.ei_symbol());
  w.add_equation({call("θ", data_number(0)), slope_left,
                  fraction(product({data_number(1000), signed_operand(s.c1)}), w.ei_shown),
                  result(summary.slope_left)},
                 unit_slope);
  const double length = w.b.length;
  // EI·θ(L) is recovered from the summary's slope by undoing the factor 1000. For example, EI =
  // 2000 and θ(L) = 3 give 2000·3/1000 = 6, which the brackets' values at L, with C₁ added, must
  // reach.
  const double ei_slope = s.ei * summary.slope_right / 1000;
  w.add_equation({product({w.ei_symbol(), call("θ", data_number(length))}),
                  bracket_values(w, w.curve_terms, 1, length, true), result(ei_slope)},
                 unit_stiffness);
  w.add_equation({call("θ", data_number(length)),
                  fraction(product({data_number(1000), signed_operand(ei_slope)}), w.ei_shown),
                  result(summary.slope_right)},
                 unit_slope);
  // Only when the output comes from answers is θ(0) also written as c, with its note.
  if (w.out.from_answers) {
    w.add_equation({symbol("c"), slope_left, result(summary.slope_left)}, unit_slope);
    w.add_note(note_kind::kiris_c, {});
  }
}

}  // namespace kiris::diagram

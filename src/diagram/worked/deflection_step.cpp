// EI·v and y at x_b, the brackets right of x_b shown as zero.
#include <algorithm>
#include <utility>
#include <vector>

#include "worked/bracket_terms.h"
#include "worked/steps.h"

namespace kiris::diagram {

// The step is begun before x_b is checked, so a beam without x_b still opens an empty deflection
// step.
void deflection_step(worked_builder& w) {
  w.begin(step_kind::deflection);
  if (!w.b.x_b) {
    return;
  }
  const double x = *w.b.x_b;
  if (!w.summary.at_x_b) {
    w.add_note(note_kind::x_b_outside, {data_number(x)});
    return;
  }
  std::vector<math_node> right;
  // Collects each distinct bracket start strictly between x_b and L, so the note can name the
  // brackets written as zero. Starts at L are not written at all.
  for (const shown_term& t : w.curve_terms) {
    if (t.term.a > x && t.term.a < w.b.length &&
        std::none_of(right.begin(), right.end(),
                     [&](const math_node& n) { return n.value == t.term.a; })) {
      right.push_back(data_number(t.term.a));
    }
  }
  const double y = w.summary.at_x_b->value;
  // EI·v is taken back from y = −1000·v/EI. For example, y = −2 and EI = 5000 give 2·5000/1000 =
  // 10.
  const double eiv = -y * w.s.ei / 1000;
  w.add_equation({product({w.ei_symbol(), call("v", data_number(x))}),
                  bracket_sum(w, w.curve_terms, 2, x, true),
                  bracket_values(w, w.curve_terms, 2, x, true), result(eiv)},
                 "kN·m³");
  if (!right.empty()) {
    // One start point takes the singular note; several take the plural.
    const note_kind kind = right.size() == 1 ? note_kind::zero_bracket : note_kind::zero_brackets;
    w.add_note(kind, std::move(right));
  }
  w.add_equation(
      {call("y", data_number(x)),
       fraction(product({data_number(-1000), signed_operand(eiv)}), w.ei_shown), result(y)},
      unit_deflection);
  if (w.out.from_answers) {
    w.add_note(note_kind::kiris_y, {});
  }
}

}  // namespace kiris::diagram

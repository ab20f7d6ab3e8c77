// Each segment's factor f = EI₀/EI and EI₀·κ(x) = f·M in brackets, where
// each change of f is said with its numbers, so that a reader sees where
// every term of the curvature comes from.
#include <cstddef>
#include <optional>
#include <string>

#include "worked/bracket_terms.h"
#include "worked/stepped_terms.h"
#include "worked/steps.h"

namespace kiris::diagram {

void curvature_items(worked_builder& w) {
  const beam& b = w.b;
  w.add_note(note_kind::factor_rule, {});
  for (std::size_t k = 0; k < b.segments.size(); ++k) {
    const stiffness_segment& g = b.segments[k];
    const std::string index = std::to_string(k + 1);
    const math_node factor = symbol("f", index);
    const double value = w.s.ei / segment_rigidity(b.e, b.i, g);
    w.add_equation(
        {factor, fraction(w.ei_symbol(), symbol("EI", index)),
         fraction(w.ei_shown, product({data_number(g.e.value_or(b.e)), raised(data_number(10), 6),
                                       data_number(g.i.value_or(b.i))})),
         result(value)});
    w.know(factor, value);
  }
  w.add_note(note_kind::curvature_rule, {});
  for (const factor_change& c : factor_changes(b)) {
    w.add_note(note_kind::factor_change,
               {data_number(c.x), result(c.before), result(c.after), result(c.after - c.before)});
  }
  w.add_equation({product({w.ei_symbol(), call("κ", symbol("x"))}),
                  bracket_sum(w, w.curve_terms, 0, std::nullopt, w.by_statics())},
                 unit_moment);
}

}  // namespace kiris::diagram

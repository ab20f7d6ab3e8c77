// The section worked from its parts as in a table: each part's A_i, y_i,
// A_i·y_i and I_i, the centroid, then each d_i and A_i·d_i², I by the
// parallel-axis theorem and the section moduli.
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "worked/steps.h"

namespace kiris::diagram {

void section_step(worked_builder& w) {
  if (!w.b.section) {
    return;
  }
  const section::section_properties& p = w.b.section->properties;
  w.begin(step_kind::section);
  w.add_note(note_kind::section_parts, {});
  std::vector<math_node> moments;
  std::vector<math_node> areas;
  for (std::size_t k = 0; k < p.parts.size(); ++k) {
    const section::section_part& part = p.parts[k];
    const std::string i = std::to_string(k + 1);
    w.add_equation({symbol("A", i), result(part.area)}, "m²");
    w.add_equation({symbol("y", i), result(part.y)}, unit_length);
    w.add_equation(
        {product({symbol("A", i), symbol("y", i)}),
         product({signed_operand(part.area), operand(part.y)}), result(part.area * part.y)},
        "m³");
    w.add_equation({symbol("I", i), result(part.i_own)}, "m⁴");
    moments.push_back(signed_term(part.area * part.y, shown_as::operand));
    areas.push_back(signed_term(part.area, shown_as::operand));
  }
  const math_node centroid = symbol("ȳ");
  w.add_equation({centroid, fraction(symbol("Σ(A_i·y_i)"), symbol("ΣA_i")),
                  fraction(sum(moments), sum(areas)), result(p.centroid)},
                 unit_length);
  std::vector<math_node> terms;
  for (std::size_t k = 0; k < p.parts.size(); ++k) {
    const section::section_part& part = p.parts[k];
    const std::string i = std::to_string(k + 1);
    // A part on the axis of a symmetric section is 0 away, not a rounding's.
    const double offset = section::offset_of(p, part);
    const double d = std::fabs(offset) < 1e-12 * p.height ? 0.0 : offset;
    w.add_equation({symbol("d", i), sum({symbol("y", i), term(centroid, true)}),
                    sum({operand(part.y), term(operand(p.centroid), true)}), result(d)},
                   unit_length);
    w.add_equation({product({symbol("A", i), raised(symbol("d", i), 2)}),
                    product({signed_operand(part.area), raised(signed_operand(d), 2)}),
                    result(part.area * d * d)},
                   "m⁴");
    terms.push_back(signed_term(part.i_own, shown_as::operand));
    terms.push_back(signed_term(part.area * d * d, shown_as::operand));
  }
  w.i_shown = result(p.i);
  w.add_equation({symbol("I"), symbol("Σ(I_i + A_i·d_i²)"), sum(terms), w.i_shown}, "m⁴");
  w.add_equation({symbol("W", "t"), fraction(symbol("I"), sum({symbol("h"), term(centroid, true)})),
                  fraction(operand(p.i), sum({operand(p.height), term(operand(p.centroid), true)})),
                  result(p.w_top)},
                 "m³");
  w.add_equation({symbol("W", "b"), fraction(symbol("I"), centroid),
                  fraction(operand(p.i), operand(p.centroid)), result(p.w_bottom)},
                 "m³");
}

}  // namespace kiris::diagram

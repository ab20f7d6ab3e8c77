// The section worked from its parts as in a table: each part's A_i, y_i,
// A_i·y_i and I_i, the centroid, then each d_i and A_i·d_i², I by the
// parallel-axis theorem and the section moduli.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "worked/steps.h"

namespace kiris::diagram {

namespace {

struct rectangle_sides {
  double width = 0;
  double height = 0;
};

// A part that is one rectangle, square to the axes: a flange, a web, a
// solid section, worked as b·h and b·h³/12.
std::optional<rectangle_sides> rectangle_of(const section::section_part& part) {
  if (part.pieces.size() != 1 || part.pieces[0].sign != 1) {
    return std::nullopt;
  }
  const auto* shape = std::get_if<section::polygon>(&part.pieces[0].figure);
  if (shape == nullptr || shape->vertices.size() != 4) {
    return std::nullopt;
  }
  const auto [low_x, high_x] = std::minmax_element(
      shape->vertices.begin(), shape->vertices.end(),
      [](const section::point& a, const section::point& b) { return a.x < b.x; });
  const auto [low_y, high_y] = std::minmax_element(
      shape->vertices.begin(), shape->vertices.end(),
      [](const section::point& a, const section::point& b) { return a.y < b.y; });
  for (const section::point& v : shape->vertices) {
    if ((v.x != low_x->x && v.x != high_x->x) || (v.y != low_y->y && v.y != high_y->y)) {
      return std::nullopt;
    }
  }
  return rectangle_sides{high_x->x - low_x->x, high_y->y - low_y->y};
}

}  // namespace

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
    const std::optional<rectangle_sides> sides = rectangle_of(part);
    if (sides) {
      w.add_equation({symbol("A", i), product({symbol("b", i), symbol("h", i)}),
                      product({operand(sides->width), operand(sides->height)}), result(part.area)},
                     "m²");
    } else {
      w.add_equation({symbol("A", i), result(part.area)}, "m²");
    }
    w.add_equation({symbol("y", i), result(part.y)}, unit_length);
    w.add_equation(
        {product({symbol("A", i), symbol("y", i)}),
         product({signed_operand(part.area), operand(part.y)}), result(part.area * part.y)},
        "m³");
    if (sides) {
      w.add_equation(
          {symbol("I", i),
           fraction(product({symbol("b", i), raised(symbol("h", i), 3)}), data_number(12)),
           fraction(product({operand(sides->width), raised(operand(sides->height), 3)}),
                    data_number(12)),
           result(part.i_own)},
          "m⁴");
    } else {
      w.add_equation({symbol("I", i), result(part.i_own)}, "m⁴");
    }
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

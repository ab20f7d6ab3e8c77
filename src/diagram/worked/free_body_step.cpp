// The unknown reactions, and each distributed load replaced by the
// resultants a student puts in its place: one trapezoid, or a rectangle and
// a triangle when the trapezoid's area is zero and its centroid nowhere.
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "worked/steps.h"

namespace kiris::diagram {

namespace {

// Writes W = w·(b − a) with digits from the given value and length, and x̄ at the midpoint. For
// example, w = 5 on 2…6 gives W = 20 and x̄ = 4. The resultant is kept in w.resultants for the
// equilibrium step's sums.
void uniform_resultant(worked_builder& w, const std::string& index, double value, double from,
                       double to, const math_node& length, load_resultant part) {
  const auto [force, x] = part;
  w.add_equation({symbol("W", index), product({data_number(value), length}),
                  exact_result(force, given_digits(value) + given_digits(to - from))},
                 unit_force);
  w.add_equation({symbol("x̄", index),
                  fraction(sum({data_number(from), data_number(to)}), data_number(2)), result(x)},
                 unit_length);
  w.resultants.push_back({index, force, x});
}

// Writes W = (w₁ + w₂)/2·len and x̄ = a + len·(w₁ + 2w₂)/(3(w₁ + w₂)). For example, w₁ = 2 and w₂
// = 4 on 0…3 give W = 9 and x̄ = 30/18 ≈ 1.667. The results themselves come from resultant_of.
void trapezoid_resultant(worked_builder& w, const std::string& index, const load& l,
                         const math_node& length) {
  const auto [force, x] = resultant_of(l);
  const math_node ends = sum({data_number(l.value), signed_term(l.value_to, shown_as::data)});
  w.add_equation(
      {symbol("W", index), product({fraction(ends, data_number(2)), length}), result(force)},
      unit_force);
  w.add_equation(
      {symbol("x̄", index),
       sum({data_number(l.x),
            product({length, fraction(sum({data_number(l.value),
                                           term(product({data_number(2),
                                                         data_number(std::fabs(l.value_to))}),
                                                l.value_to < 0)}),
                                      product({data_number(3), group(ends)}))})}),
       result(x)},
      unit_length);
  w.resultants.push_back({index, force, x});
}

// Used when w₁ + w₂ = 0, where the trapezoid's centroid would divide by zero. A rectangle of
// height w₁, marked ′, and a triangle of height w₂ − w₁ at two thirds of the length, marked ″,
// replace it. For example, w₁ = −3 and w₂ = 3 on 0…6 give −18 at 3 and 18 at 4.
void rectangle_and_triangle_resultants(worked_builder& w, const std::string& index, const load& l,
                                       const math_node& length) {
  const load_parts parts = rectangle_and_triangle(l);
  uniform_resultant(w, index + "′", l.value, l.x, l.to, length, parts.rectangle);
  const auto [force, x] = parts.triangle;
  w.add_equation(
      {symbol("W", index + "″"),
       product(
           {fraction(group(sum({data_number(l.value_to), signed_term(-l.value, shown_as::data)})),
                     data_number(2)),
            length}),
       result(force)},
      unit_force);
  w.add_equation(
      {symbol("x̄", index + "″"),
       sum({data_number(l.x), product({fraction(data_number(2), data_number(3)), length})}),
       result(x)},
      unit_length);
  w.resultants.push_back({index + "″", force, x});
}

}  // namespace

void free_body_step(worked_builder& w) {
  const beam& b = w.b;
  w.begin(step_kind::free_body);
  std::vector<math_node> unknowns;
  // Each support adds its force R, and a support that holds moment also adds its moment.
  for (std::size_t k = 0; k < b.supports.size(); ++k) {
    unknowns.push_back(reaction_symbol(k, false));
    if (holds_moment(b.supports[k])) {
      unknowns.push_back(reaction_symbol(k, true));
    }
  }
  w.add_note(note_kind::unknowns, std::move(unknowns));
  bool any = false;
  for (std::size_t j = 0; j < b.loads.size(); ++j) {
    const load& l = b.loads[j];
    if (l.kind != load_kind::distributed) {
      continue;
    }
    // The resultant note is written once, before the first distributed load, and not at all
    // without one.
    if (!any) {
      w.add_note(note_kind::resultant, {});
      any = true;
    }
    const math_node length = group(sum({data_number(l.to), term(data_number(l.x), true)}));
    const std::string& index = w.load_index[j];
    // Equal ends take the uniform case, a nonzero sum of the ends the trapezoid, and a zero sum
    // the split.
    if (l.value == l.value_to) {
      uniform_resultant(w, index, l.value, l.x, l.to, length, resultant_of(l));
    } else if (l.value + l.value_to != 0) {
      trapezoid_resultant(w, index, l, length);
    } else {
      rectangle_and_triangle_resultants(w, index, l, length);
    }
  }
}

}  // namespace kiris::diagram

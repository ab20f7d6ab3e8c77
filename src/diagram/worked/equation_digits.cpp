// An equation takes more digits only when its shown numbers would not
// give its result; past 17 no more digits can help.
#include "worked/equation_digits.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "text/significant_digits.h"

namespace kiris::diagram {

namespace {

constexpr int most_digits = 17;

}  // namespace

void settle_digits(equation& eq, const symbol_values& knowns, bool carried) {
  if (eq.sides.size() < 2) {
    return;
  }
  // The side the others are redone to: the last when a number, else an
  // unknown solved for, by the value it was found to have.
  const bool to_last = eq.sides.back().kind == node_kind::number;
  if (!to_last && (eq.sides[0].kind != node_kind::symbol || !knowns.count(key_of(eq.sides[0])))) {
    return;
  }
  const std::size_t reference = to_last ? eq.sides.size() - 1 : 0;
  const symbol_values none;
  for (int digits = shown_digits; digits <= most_digits; ++digits) {
    eq.operand_digits = digits;
    const double last = *evaluate_shown(eq.sides[reference], digits, to_last ? none : knowns);
    bool holds = true;
    for (std::size_t k = 0; k < eq.sides.size() && holds; ++k) {
      if (k == reference) {
        continue;
      }
      const math_node& side = eq.sides[k];
      std::optional<double> v = evaluate_shown(side, digits, none);
      const symbol_values& used = v ? none : knowns;
      if (!v) {
        v = evaluate_shown(side, digits, knowns);
      }
      const double unit =
          (last != 0 ? last_digit_unit(last) : last_digit_unit(largest_term(side, digits, used))) +
          (carried ? known_rounding(side, digits, used) : 0);
      holds = !v || std::fabs(*v - last) <= unit;
    }
    if (holds) {
      return;
    }
  }
}

}  // namespace kiris::diagram

// The shared state of the steps, and the records each step adds to.
#include "worked/worked_builder.h"

#include <string>
#include <utility>

#include "analysis/stiffness_steps.h"
#include "text/significant_digits.h"
#include "worked/bracket_terms.h"
#include "worked/stepped_terms.h"

namespace kiris::diagram {

// The body reads stepped and moment_terms, both set by the initializers, to fill curve_terms
// before anything else runs.
worked_builder::worked_builder(int number, const beam& beam_in, const beam_solution& solved,
                               const beam_summary& extremes)
    : b(beam_in),
      s(solved),
      summary(extremes),
      strength(strength_of(beam_in, solved, extremes)),
      moment_terms(ordered_terms(solved)),
      stepped(!stiffness_profile_of(beam_in).uniform()) {
  curve_terms = stepped ? curvature_of(b, moment_terms) : moment_terms;
  out.number = number;
  out.title = b.title;
  out.from_answers = b.origin == beam_origin::answers;
  // Each load gets a label numbered within its own kind, so load_index runs parallel to b.loads:
  // loads point, moment, point give "1", "1", "2".
  int points = 0;
  int moments = 0;
  int distributed = 0;
  for (const load& l : b.loads) {
    switch (l.kind) {
      case load_kind::point:
        load_index.push_back(std::to_string(++points));
        break;
      case load_kind::moment:
        load_index.push_back(std::to_string(++moments));
        break;
      case load_kind::distributed:
        load_index.push_back(std::to_string(++distributed));
        break;
    }
  }
}

// add_note and add_equation append to out.steps.back(), so each step must call begin before adding
// items.
void worked_builder::begin(step_kind kind) {
  out.steps.push_back(step{kind, {}});
}

void worked_builder::add_note(note_kind kind, std::vector<math_node> args, std::string name,
                              support_kind support) {
  out.steps.back().items.emplace_back(note{kind, std::move(args), std::move(name), support});
}

// Each equation keeps the shown_digits in force when it is added.
void worked_builder::add_equation(std::vector<math_node> sides, std::string unit,
                                  std::optional<math_node> label) {
  out.steps.back().items.emplace_back(
      equation{std::move(label), std::move(sides), std::move(unit), shown_digits});
}

// A later call with the same symbol replaces the earlier value, stored at `digits` significant
// digits.
void worked_builder::know(const math_node& sym, double value, int digits) {
  out.knowns[key_of(sym)] = significant_value(value, digits);
}

// On a stepped beam the reference rigidity is written EI₀.
math_node worked_builder::ei_symbol() const {
  return stepped ? symbol("EI", "0") : symbol("EI");
}

math_node reaction_symbol(std::size_t k, bool moment) {
  return symbol(moment ? "M" : "R", support_letter(k));
}

// A fixed support, or one with a rotational spring, carries a reaction moment.
bool holds_moment(const support& s) {
  return s.kind == support_kind::fixed || s.k_rotation.has_value();
}

// Hinges are numbered from 1: index 0 gives Δ₁.
math_node hinge_symbol(std::size_t k) {
  return symbol("Δ", std::to_string(k + 1));
}

math_node spring_symbol(std::size_t k) {
  return symbol("k", support_letter(k));
}

math_node rotational_spring_symbol(std::size_t k) {
  return symbol("kθ", support_letter(k));
}

math_node settlement_symbol(std::size_t k) {
  return symbol("δ", support_letter(k));
}

math_node constant_symbol(int k) {
  return symbol("C", std::to_string(k));
}

// A negative value is set as a group, so a product such as M·c shows −3 as one operand.
math_node signed_operand(double v) {
  return v < 0 ? group(sum({signed_term(v, shown_as::operand)})) : operand(v);
}

}  // namespace kiris::diagram

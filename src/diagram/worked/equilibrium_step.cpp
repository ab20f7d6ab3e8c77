// ΣF = 0 and ΣM = 0 about the first support, and the reactions where
// statics alone decides them.
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "worked/steps.h"

namespace kiris::diagram {

namespace {

// The arm of a point about x0: x itself when x0 is 0, else (x − x0).
math_node arm(math_node x, double x0) {
  // With x0 = 0 the arm is written as the bare position, without a "− 0" and parentheses.
  if (x0 == 0) {
    return x;
  }
  return group(sum({std::move(x), term(data_number(x0), true)}));
}

// The loads' terms of ΣM about x0, clockwise positive: a downward force
// right of x0 turns the beam clockwise.
std::vector<math_node> load_moments(const worked_builder& w, double x0) {
  // A point load enters as |P| times its arm, subtracted when its value is negative. A moment load
  // enters with its own sign, and each resultant from the free-body step is written with operand
  // digits, being computed.
  std::vector<math_node> terms;
  for (const load& l : w.b.loads) {
    if (l.kind == load_kind::point) {
      terms.push_back(
          term(product({data_number(std::fabs(l.value)), arm(data_number(l.x), x0)}), l.value < 0));
    } else if (l.kind == load_kind::moment) {
      terms.push_back(signed_term(l.value, shown_as::data));
    }
  }
  for (const resultant& r : w.resultants) {
    terms.push_back(
        term(product({operand(std::fabs(r.force)), arm(operand(r.x), x0)}), r.force < 0));
  }
  return terms;
}

// ΣP and ΣW as subtracted terms.
std::vector<math_node> load_forces(const worked_builder& w) {
  // Only point loads and the free-body resultants contribute; moment loads add no force.
  std::vector<math_node> terms;
  for (const load& l : w.b.loads) {
    if (l.kind == load_kind::point) {
      terms.push_back(signed_term(-l.value, shown_as::data));
    }
  }
  for (const resultant& r : w.resultants) {
    terms.push_back(signed_term(-r.force, shown_as::operand));
  }
  return terms;
}

// Flips each term's minus from load_forces so that the loads read with their own signs. With no
// loads at all, it writes 0 so the sum is never empty.
math_node total_load(const worked_builder& w) {
  std::vector<math_node> terms;
  for (math_node& f : load_forces(w)) {
    f.minus = !f.minus;
    terms.push_back(std::move(f));
  }
  if (terms.empty()) {
    terms.push_back(data_number(0));
  }
  return sum(std::move(terms));
}

}  // namespace

void equilibrium_step(worked_builder& w) {
  const beam& b = w.b;
  w.begin(step_kind::equilibrium);
  // Moments are taken about the first support, so its own reaction has zero arm. Only supports at
  // other positions add R times their arm.
  const double x0 = b.supports.front().x;
  std::vector<math_node> forces;
  std::vector<math_node> moments = load_moments(w, x0);
  for (std::size_t k = 0; k < b.supports.size(); ++k) {
    forces.push_back(reaction_symbol(k, false));
    if (b.supports[k].x != x0) {
      moments.push_back(
          term(product({reaction_symbol(k, false), arm(data_number(b.supports[k].x), x0)}), true));
    }
    if (holds_moment(b.supports[k])) {
      moments.push_back(reaction_symbol(k, true));
    }
  }
  for (math_node& f : load_forces(w)) {
    forces.push_back(std::move(f));
  }
  w.add_equation({symbol("ΣF"), sum(forces), data_number(0)});
  w.add_equation({symbol("ΣM", support_letter(0)), sum(moments), data_number(0)});
  // An indeterminate beam stops after the degree of indeterminacy; its reactions come from
  // boundary_step's system. A determinate beam with hinges, not solved by statics, also stops
  // here.
  if (!w.determinate()) {
    w.add_note(note_kind::indeterminate, {data_number(w.s.indeterminacy)});
    return;
  }
  if (!w.by_statics()) {
    w.add_note(note_kind::hinged_determinate, {});
    return;
  }
  w.add_note(note_kind::determinate, {});
  const std::vector<reaction>& reactions = w.s.reactions;
  // With a single support, R comes from ΣF and the support's moment from ΣM, as the negated sum of
  // the load moments about it.
  if (b.supports.size() == 1) {
    const reaction& r = reactions[0];
    w.add_equation({reaction_symbol(0, false), total_load(w), result(r.force)}, unit_force);
    w.know(reaction_symbol(0, false), r.force);
    w.add_equation({reaction_symbol(0, true), sum({term(group(sum(load_moments(w, x0))), true)}),
                    result(r.moment.value_or(0))},
                   unit_moment);
    w.know(reaction_symbol(0, true), r.moment.value_or(0));
    return;
  }
  // With two supports, R at the second comes from ΣM divided by its arm, for example 20/4 = 5. R
  // at the first is then the total load minus that value.
  const reaction& second = reactions[1];
  w.add_equation({reaction_symbol(1, false),
                  fraction(sum(load_moments(w, x0)), arm(data_number(b.supports[1].x), x0)),
                  result(second.force)},
                 unit_force);
  // Recording each reaction lets later steps put its value in where its symbol appears.
  w.know(reaction_symbol(1, false), second.force);
  math_node first = total_load(w);
  first.parts.push_back(signed_term(-second.force, shown_as::operand));
  w.add_equation({reaction_symbol(0, false), std::move(first), result(reactions[0].force)},
                 unit_force);
  w.know(reaction_symbol(0, false), reactions[0].force);
}

}  // namespace kiris::diagram

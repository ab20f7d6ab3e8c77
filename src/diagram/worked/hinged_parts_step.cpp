// A statically determinate hinged beam solved the classic way beside its
// system: taken apart at its hinges, each part with two unknowns solved by
// ΣM and ΣF, the suspended parts first, every hinge's force then a load on
// the part that holds it. Each value is the solution's own, so both roads
// end at one set of reactions.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "worked/steps.h"

namespace kiris::diagram {

namespace {

// A force on a part, `sense` +1 when it acts upward on it, or a couple.
struct part_force {
  math_node sym;
  double x = 0;
  double sense = 1;
  bool couple = false;
  double value = 0;
};

// A load the part carries, as a force (downward positive) at x or a couple.
struct part_load {
  math_node force;  // as written: data as given, a resultant as an operand
  double value = 0;
  double x = 0;
  bool couple = false;
};

math_node hinge_force_symbol(std::size_t h) {
  return symbol("H", std::to_string(h + 1));
}

// The arm of x about x0: x itself when x0 is 0, else (x − x0).
math_node arm(math_node x, double x0) {
  if (x0 == 0) {
    return x;
  }
  return group(sum({std::move(x), term(data_number(x0), true)}));
}

// Whether a load at x belongs to the part [from, to]: inside it, or at the
// beam's end it ends at.
bool inside(double x, double from, double to, double length) {
  return (x > from && x < to) || (x == from && from == 0) || (x == to && to == length);
}

std::vector<part_load> loads_on(const beam& b, double from, double to) {
  std::vector<part_load> loads;
  for (const load& l : b.loads) {
    if (l.kind != load_kind::distributed) {
      if (inside(l.x, from, to, b.length)) {
        loads.push_back(
            {data_number(std::fabs(l.value)), l.value, l.x, l.kind == load_kind::moment});
      }
      continue;
    }
    const double a = std::max(l.x, from);
    const double e = std::min(l.to, to);
    if (a >= e) {
      continue;
    }
    const auto at = [&](double x) {
      return l.value + (l.value_to - l.value) * (x - l.x) / (l.to - l.x);
    };
    const load piece{load_kind::distributed, a, e, a == l.x ? l.value : at(a),
                     e == l.to ? l.value_to : at(e)};
    const load_parts parts = rectangle_and_triangle(piece);
    for (const load_resultant& r : {parts.rectangle, parts.triangle}) {
      if (r.force != 0) {
        loads.push_back({operand(std::fabs(r.force)), r.force, r.x, false});
      }
    }
  }
  return loads;
}

// The loads' and the known forces' terms of ΣM about x0, clockwise
// positive, with every sign turned when `turned`; hinge forces as symbols
// or, `numeric`, as their values.
std::vector<math_node> known_moments(const std::vector<part_load>& loads,
                                     const std::vector<part_force>& known, double x0, bool turned,
                                     bool numeric) {
  std::vector<math_node> terms;
  for (const part_load& l : loads) {
    if (l.couple) {
      terms.push_back(term(l.force, (l.value < 0) != turned));
    } else if (l.x != x0) {
      terms.push_back(term(product({l.force, arm(data_number(l.x), x0)}), (l.value < 0) != turned));
    }
  }
  for (const part_force& f : known) {
    if (f.x != x0) {
      math_node magnitude = numeric ? signed_operand(f.value) : f.sym;
      terms.push_back(term(product({std::move(magnitude), arm(data_number(f.x), x0)}),
                           (f.sense > 0) != turned));
    }
  }
  if (terms.empty()) {
    terms.push_back(data_number(0));
  }
  return terms;
}

// The upward forces' terms of ΣF over the loads and the known forces.
std::vector<math_node> known_forces(const std::vector<part_load>& loads,
                                    const std::vector<part_force>& known, bool turned,
                                    bool numeric) {
  std::vector<math_node> terms;
  terms.reserve(known.size() + loads.size());
  for (const part_force& f : known) {
    terms.push_back(term(numeric ? signed_operand(f.value) : f.sym, (f.sense < 0) != turned));
  }
  for (const part_load& l : loads) {
    if (!l.couple) {
      terms.push_back(term(l.force, (l.value > 0) != turned));
    }
  }
  return terms;
}

class hinged_parts {
 public:
  explicit hinged_parts(worked_builder& w) : w_(w) {
    const beam& b = w.b;
    std::vector<double> ends{0};
    for (const hinge& h : b.hinges) {
      ends.push_back(h.x);
    }
    ends.push_back(b.length);
    for (std::size_t p = 0; p + 1 < ends.size(); ++p) {
      parts_.push_back({ends[p], ends[p + 1], {}, false});
    }
    for (std::size_t k = 0; k < b.supports.size(); ++k) {
      const support& s = b.supports[k];
      const reaction& r = w.s.reactions[k];
      for (part& p : parts_) {
        if (inside(s.x, p.from, p.to, b.length)) {
          p.reactions.push_back({reaction_symbol(k, false), s.x, 1, false, r.force});
          if (r.moment) {
            p.reactions.push_back({reaction_symbol(k, true), s.x, 1, true, *r.moment});
          }
        }
      }
    }
    // What holds the parts left of a hinge up there: what their reactions
    // leave of their loads, summed as a reader sums them; what cancels to
    // the rounding of its terms is nothing.
    double left_of = 0;
    double scale = 0;
    const auto add = [&](double force) {
      left_of += force;
      scale = std::max(scale, std::fabs(force));
    };
    for (std::size_t h = 0; h < b.hinges.size(); ++h) {
      for (const part_force& r : parts_[h].reactions) {
        add(r.couple ? 0 : r.value);
      }
      for (const part_load& l : loads_on(b, parts_[h].from, parts_[h].to)) {
        add(l.couple ? 0 : -l.value);
      }
      up_on_left_.push_back(std::fabs(left_of) <= 1e-9 * scale ? 0 : -left_of);
    }
    known_hinge_.assign(b.hinges.size(), false);
    left_sense_.assign(b.hinges.size(), 1);
  }

  // Whether every support and load stands apart from the hinges, where the
  // parts are cut.
  bool can_cut() const {
    const beam& b = w_.b;
    return std::none_of(b.hinges.begin(), b.hinges.end(), [&](const hinge& h) {
      return std::any_of(b.supports.begin(), b.supports.end(),
                         [&](const support& s) { return s.x == h.x; }) ||
             std::any_of(b.loads.begin(), b.loads.end(), [&](const load& l) {
               return l.kind != load_kind::distributed && l.x == h.x;
             });
    });
  }

  // The parts in the order they can be solved, two unknowns at a time.
  void solve() {
    for (bool progress = true; progress;) {
      progress = false;
      for (std::size_t p = 0; p < parts_.size(); ++p) {
        if (!parts_[p].solved && unknowns_of(p).size() == 2) {
          solve_part(p);
          progress = true;
        }
      }
    }
  }

 private:
  struct part {
    double from = 0;
    double to = 0;
    std::vector<part_force> reactions;
    bool solved = false;
  };

  // Part p's hinges, with the sense each one's H acts on it.
  std::vector<std::pair<std::size_t, double>> hinges_of(std::size_t p) const {
    std::vector<std::pair<std::size_t, double>> ends;
    if (p > 0) {
      ends.emplace_back(p - 1, -left_sense_[p - 1]);
    }
    if (p + 1 < parts_.size()) {
      ends.emplace_back(p, left_sense_[p]);
    }
    return ends;
  }

  // H is upward on the part that hangs on the hinge, the first solved.
  part_force hinge_force(std::size_t h, double sense) const {
    return {hinge_force_symbol(h), w_.b.hinges[h].x, sense, false, left_sense_[h] * up_on_left_[h]};
  }

  // The hinges' forces first, about whose points ΣM gives a reaction, then
  // the reactions' forces, then a couple.
  std::vector<part_force> unknowns_of(std::size_t p) const {
    std::vector<part_force> unknowns;
    for (const auto& [h, sense] : hinges_of(p)) {
      if (!known_hinge_[h]) {
        unknowns.push_back(hinge_force(h, sense));
      }
    }
    unknowns.insert(unknowns.end(), parts_[p].reactions.begin(), parts_[p].reactions.end());
    std::stable_partition(unknowns.begin(), unknowns.end(),
                          [](const part_force& f) { return !f.couple; });
    return unknowns;
  }

  void solve_part(std::size_t p) {
    const part& pt = parts_[p];
    for (const auto& [h, sense] : hinges_of(p)) {
      if (!known_hinge_[h]) {
        left_sense_[h] = h == p ? 1 : -1;
      }
    }
    // ΣM about the first force unknown leaves the other alone.
    const std::vector<part_force> unknowns = unknowns_of(p);
    const part_force& first = unknowns[0];
    const part_force& second = unknowns[1];
    std::vector<part_force> known;
    for (const auto& [h, sense] : hinges_of(p)) {
      if (known_hinge_[h]) {
        known.push_back(hinge_force(h, sense));
      }
    }
    const std::vector<part_load> loads = loads_on(w_.b, pt.from, pt.to);
    const double x0 = first.x;
    w_.add_note(note_kind::hinged_part, {data_number(pt.from), data_number(pt.to)});

    std::vector<math_node> moments = known_moments(loads, known, x0, false, false);
    moments.push_back(second.couple ? second.sym
                                    : term(product({second.sym, arm(data_number(second.x), x0)}),
                                           second.sense > 0));
    w_.add_equation({call("ΣM", data_number(x0)), sum(std::move(moments)), data_number(0)});
    if (second.couple) {
      w_.add_equation(
          {second.sym, sum(known_moments(loads, known, x0, true, true)), result(second.value)},
          unit_moment);
    } else {
      // −sense·u·(x − x0) + K = 0: u is K over sense·(x − x0).
      w_.add_equation({second.sym,
                       fraction(sum(known_moments(loads, known, x0, second.sense < 0, true)),
                                arm(data_number(second.x), x0)),
                       result(second.value)},
                      unit_force);
    }
    know(second);

    std::vector<math_node> forces = known_forces(loads, known, false, false);
    for (const part_force& u : {first, second}) {
      if (!u.couple) {
        forces.push_back(term(u.sym, u.sense < 0));
      }
    }
    w_.add_equation({symbol("ΣF"), sum(std::move(forces)), data_number(0)});
    // sense·u + Σ known up − Σ loads = 0, the second found already.
    std::vector<math_node> rest = known_forces(loads, known, first.sense > 0, true);
    if (!second.couple) {
      rest.push_back(term(signed_operand(second.value), (second.sense > 0) == (first.sense > 0)));
    }
    if (rest.empty()) {
      rest.push_back(data_number(0));
    }
    w_.add_equation({first.sym, sum(std::move(rest)), result(first.value)}, unit_force);
    know(first);
    parts_[p].solved = true;
  }

  void know(const part_force& f) {
    w_.know(f.sym, f.value);
    for (std::size_t h = 0; h < w_.b.hinges.size(); ++h) {
      if (key_of(f.sym) == key_of(hinge_force_symbol(h))) {
        known_hinge_[h] = true;
      }
    }
  }

  worked_builder& w_;
  std::vector<part> parts_;
  std::vector<double> up_on_left_;
  std::vector<bool> known_hinge_;
  std::vector<double> left_sense_;  // +1 where H acts upward on the part left of its hinge
};

}  // namespace

void hinged_parts_step(worked_builder& w) {
  w.begin(step_kind::hinged_parts);
  if (w.b.hinges.empty() || !w.determinate()) {
    return;
  }
  hinged_parts parts(w);
  if (!parts.can_cut()) {
    return;
  }
  w.add_note(note_kind::hinged_parts_rule, {});
  parts.solve();
}

}  // namespace kiris::diagram

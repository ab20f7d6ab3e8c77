// The steps of the hand calculation, from the model of the solved beam: the
// reactions, constants and extremes are the solution's own; what is built
// here is only the arithmetic a student writes down to reach them.
#include "worked/worked_solution.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "text/significant_digits.h"
#include "text/support_names.h"

namespace kiris::diagram {

namespace {

constexpr int most_digits = 17;

double factorial(int n) {
  double f = 1;
  for (int k = 2; k <= n; ++k) {
    f *= k;
  }
  return f;
}

// As few operand digits as let every side be redone from its shown numbers
// to the shown last side: within one unit of its last digit (of its largest
// term when that is 0), and when the reader puts in values found earlier,
// which keep the digits they were shown with, within that unit and what
// their rounding carries in (unless `carried` is false: values put in as
// they are).
void settle_digits(equation& eq, const symbol_values& knowns, bool carried) {
  if (eq.sides.size() < 2 || eq.sides.back().kind != node_kind::number) {
    return;
  }
  const symbol_values none;
  for (int digits = shown_digits; digits <= most_digits; ++digits) {
    eq.operand_digits = digits;
    const double last = *evaluate_shown(eq.sides.back(), digits, none);
    bool holds = true;
    for (std::size_t k = 0; k + 1 < eq.sides.size() && holds; ++k) {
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

class builder {
 public:
  builder(int number, const beam& b, const beam_solution& s, const beam_summary& summary)
      : b_(b), s_(s), summary_(summary) {
    out_.number = number;
    out_.title = b.title;
    out_.from_answers = b.origin == beam_origin::answers;
    name_loads();
  }

  worked_solution build() {
    convention();
    data();
    free_body();
    equilibrium();
    bending_moment();
    integration();
    boundary();
    constants();
    deflection();
    extremes();
    results();
    // Once every unknown is known, each equation takes the digits it needs.
    // A determinate beam's conditions are where C₁ and C₂ come from: their
    // terms must give the constants, so they hold with the constants in
    // full, and the rounding of the constants shown after them excuses
    // none of the terms'.
    const symbol_values constants{{key_of(symbol("C", "1")), s_.c1},
                                  {key_of(symbol("C", "2")), s_.c2}};
    for (step& st : out_.steps) {
      const bool finds_constants = st.kind == step_kind::boundary && determinate();
      for (step_item& item : st.items) {
        if (auto* eq = std::get_if<equation>(&item)) {
          settle_digits(*eq, finds_constants ? constants : out_.knowns, !finds_constants);
        }
      }
    }
    return std::move(out_);
  }

 private:
  struct resultant {
    std::string index;
    double force = 0;
    double x = 0;
  };

  step& begin(step_kind kind) {
    out_.steps.push_back(step{kind, {}});
    return out_.steps.back();
  }

  void add_note(note_kind kind, std::vector<math_node> args, std::string name = {},
                support_kind support = support_kind::pin) {
    out_.steps.back().items.emplace_back(note{kind, std::move(args), std::move(name), support});
  }

  void add_equation(std::vector<math_node> sides, std::string unit = {},
                    std::optional<math_node> label = std::nullopt) {
    out_.steps.back().items.emplace_back(
        equation{std::move(label), std::move(sides), std::move(unit), shown_digits});
  }

  void name_loads() {
    int points = 0;
    int moments = 0;
    int distributed = 0;
    for (const load& l : b_.loads) {
      switch (l.kind) {
        case load_kind::point:
          load_index_.push_back(std::to_string(++points));
          break;
        case load_kind::moment:
          load_index_.push_back(std::to_string(++moments));
          break;
        case load_kind::distributed:
          load_index_.push_back(std::to_string(++distributed));
          break;
      }
    }
  }

  static math_node load_symbol(const load& l, const std::string& index) {
    switch (l.kind) {
      case load_kind::point:
        return symbol("P", index);
      case load_kind::moment:
        return symbol("M", index);
      case load_kind::distributed:
        break;
    }
    return symbol("w", index);
  }

  math_node reaction_symbol(std::size_t k, bool moment) const {
    return symbol(moment ? "M" : "R", support_letter(k));
  }

  bool determinate() const { return s_.indeterminacy == 0; }

  // The arm of a point about x0: x itself when x0 is 0, else (x − x0).
  static math_node arm(double x, double x0) {
    if (x0 == 0) {
      return data_number(x);
    }
    return group(sum({data_number(x), term(data_number(x0), true)}));
  }

  void convention() {
    begin(step_kind::convention);
    add_note(note_kind::sign_convention, {});
  }

  void data() {
    begin(step_kind::data);
    add_equation({symbol("L"), data_number(b_.length)}, unit_length);
    add_equation({symbol("E"), data_number(b_.e)}, "GPa");
    add_equation({symbol("I"), data_number(b_.i)}, "m⁴");
    if (b_.x_b) {
      add_equation({symbol("x", "b"), data_number(*b_.x_b)}, unit_length);
    }
    for (std::size_t k = 0; k < b_.supports.size(); ++k) {
      add_note(note_kind::support, {data_number(b_.supports[k].x)}, support_letter(k),
               b_.supports[k].kind);
    }
    for (std::size_t j = 0; j < b_.loads.size(); ++j) {
      const load& l = b_.loads[j];
      switch (l.kind) {
        case load_kind::point:
          add_note(note_kind::point_load, {data_number(l.value), data_number(l.x)}, load_index_[j]);
          break;
        case load_kind::moment:
          add_note(note_kind::moment_load, {data_number(l.value), data_number(l.x)},
                   load_index_[j]);
          break;
        case load_kind::distributed:
          add_note(
              note_kind::distributed_load,
              {data_number(l.value), data_number(l.value_to), data_number(l.x), data_number(l.to)},
              load_index_[j]);
          break;
      }
    }
    add_equation({symbol("EI"), product({symbol("E"), raised(data_number(10), 6), symbol("I")}),
                  product({data_number(b_.e), raised(data_number(10), 6), data_number(b_.i)}),
                  result(s_.ei)},
                 unit_stiffness);
    know(symbol("EI"), s_.ei);
  }

  // A distributed load as the resultants a student replaces it with: one
  // trapezoid, or a rectangle and a triangle when the trapezoid's area is
  // zero and its centroid nowhere.
  void free_body() {
    begin(step_kind::free_body);
    std::vector<math_node> unknowns;
    for (std::size_t k = 0; k < b_.supports.size(); ++k) {
      unknowns.push_back(reaction_symbol(k, false));
      if (b_.supports[k].kind == support_kind::fixed) {
        unknowns.push_back(reaction_symbol(k, true));
      }
    }
    add_note(note_kind::unknowns, std::move(unknowns));
    bool any = false;
    for (std::size_t j = 0; j < b_.loads.size(); ++j) {
      const load& l = b_.loads[j];
      if (l.kind != load_kind::distributed) {
        continue;
      }
      if (!any) {
        add_note(note_kind::resultant, {});
        any = true;
      }
      const math_node length = group(sum({data_number(l.to), term(data_number(l.x), true)}));
      const double span = l.to - l.x;
      const std::string& index = load_index_[j];
      if (l.value == l.value_to) {
        uniform_resultant(index, l.value, l.x, l.to, length);
      } else if (l.value + l.value_to != 0) {
        const double force = (l.value + l.value_to) / 2 * span;
        const double x = l.x + span * (l.value + 2 * l.value_to) / (3 * (l.value + l.value_to));
        add_equation(
            {symbol("W", index),
             product({fraction(sum({data_number(l.value), signed_term(l.value_to, shown_as::data)}),
                               data_number(2)),
                      length}),
             result(force)},
            unit_force);
        add_equation(
            {symbol("x̄", index),
             sum({data_number(l.x),
                  product(
                      {length,
                       fraction(
                           sum({data_number(l.value), signed_term(2 * l.value_to, shown_as::data)}),
                           product({data_number(3),
                                    group(sum({data_number(l.value),
                                               signed_term(l.value_to, shown_as::data)}))}))})}),
             result(x)},
            unit_length);
        resultants_.push_back({index, force, x});
      } else {
        uniform_resultant(index + "′", l.value, l.x, l.to, length);
        const double force = (l.value_to - l.value) / 2 * span;
        const double x = l.x + 2 * span / 3;
        add_equation({symbol("W", index + "″"),
                      product({fraction(group(sum({data_number(l.value_to),
                                                   signed_term(-l.value, shown_as::data)})),
                                        data_number(2)),
                               length}),
                      result(force)},
                     unit_force);
        add_equation(
            {symbol("x̄", index + "″"),
             sum({data_number(l.x), product({fraction(data_number(2), data_number(3)), length})}),
             result(x)},
            unit_length);
        resultants_.push_back({index + "″", force, x});
      }
    }
  }

  void uniform_resultant(const std::string& index, double w, double from, double to,
                         const math_node& length) {
    const double force = w * (to - from);
    const double x = (from + to) / 2;
    add_equation({symbol("W", index), product({data_number(w), length}), result(force)},
                 unit_force);
    add_equation({symbol("x̄", index),
                  fraction(sum({data_number(from), data_number(to)}), data_number(2)), result(x)},
                 unit_length);
    resultants_.push_back({index, force, x});
  }

  // The loads' terms of ΣM about x0, clockwise positive: a downward force
  // right of x0 turns the beam clockwise.
  std::vector<math_node> load_moments(double x0) const {
    std::vector<math_node> terms;
    for (std::size_t j = 0; j < b_.loads.size(); ++j) {
      const load& l = b_.loads[j];
      if (l.kind == load_kind::point) {
        terms.push_back(
            term(product({data_number(std::fabs(l.value)), arm(l.x, x0)}), l.value < 0));
      } else if (l.kind == load_kind::moment) {
        terms.push_back(signed_term(l.value, shown_as::data));
      }
    }
    for (const resultant& r : resultants_) {
      terms.push_back(
          term(product({operand(std::fabs(r.force)), arm_of_operand(r.x, x0)}), r.force < 0));
    }
    return terms;
  }

  static math_node arm_of_operand(double x, double x0) {
    if (x0 == 0) {
      return operand(x);
    }
    return group(sum({operand(x), term(data_number(x0), true)}));
  }

  // ΣP and ΣW as subtracted terms.
  std::vector<math_node> load_forces() const {
    std::vector<math_node> terms;
    for (const load& l : b_.loads) {
      if (l.kind == load_kind::point) {
        terms.push_back(signed_term(-l.value, shown_as::data));
      }
    }
    for (const resultant& r : resultants_) {
      terms.push_back(signed_term(-r.force, shown_as::operand));
    }
    return terms;
  }

  void equilibrium() {
    begin(step_kind::equilibrium);
    const double x0 = b_.supports.front().x;
    std::vector<math_node> forces;
    std::vector<math_node> moments = load_moments(x0);
    for (std::size_t k = 0; k < b_.supports.size(); ++k) {
      forces.push_back(reaction_symbol(k, false));
      if (b_.supports[k].x != x0) {
        moments.push_back(
            term(product({reaction_symbol(k, false), arm(b_.supports[k].x, x0)}), true));
      }
      if (b_.supports[k].kind == support_kind::fixed) {
        moments.push_back(reaction_symbol(k, true));
      }
    }
    for (math_node& f : load_forces()) {
      forces.push_back(std::move(f));
    }
    add_equation({symbol("ΣF"), sum(forces), data_number(0)});
    add_equation({symbol("ΣM", support_letter(0)), sum(moments), data_number(0)});
    if (!determinate()) {
      add_note(note_kind::indeterminate, {data_number(s_.indeterminacy)});
      return;
    }
    add_note(note_kind::determinate, {});
    if (b_.supports.size() == 1) {
      const reaction& r = s_.reactions[0];
      add_equation({reaction_symbol(0, false), total_load(), result(r.force)}, unit_force);
      know(reaction_symbol(0, false), r.force);
      add_equation({reaction_symbol(0, true), sum({term(group(sum(load_moments(x0))), true)}),
                    result(r.moment.value_or(0))},
                   unit_moment);
      know(reaction_symbol(0, true), r.moment.value_or(0));
      return;
    }
    const reaction& second = s_.reactions[1];
    add_equation({reaction_symbol(1, false),
                  fraction(sum(load_moments(x0)), arm(b_.supports[1].x, x0)), result(second.force)},
                 unit_force);
    know(reaction_symbol(1, false), second.force);
    math_node first = total_load();
    first.parts.push_back(signed_term(-second.force, shown_as::operand));
    add_equation({reaction_symbol(0, false), std::move(first), result(s_.reactions[0].force)},
                 unit_force);
    know(reaction_symbol(0, false), s_.reactions[0].force);
  }

  math_node total_load() const {
    std::vector<math_node> terms;
    for (math_node& f : load_forces()) {
      f.minus = !f.minus;
      terms.push_back(std::move(f));
    }
    if (terms.empty()) {
      terms.push_back(data_number(0));
    }
    return sum(std::move(terms));
  }

  // A reader goes on with the value as it was shown.
  void know(const math_node& sym, double value) {
    out_.knowns[key_of(sym)] = value_of(significant(value));
  }

  // The coefficient of a term as shown: a load's own value as data, a
  // reaction as its symbol while it is unknown, else a computed operand.
  math_node coefficient(const sourced_term& t, bool reactions_known) const {
    const double c = std::fabs(t.term.c);
    if (t.source == term_source::load) {
      const load& l = b_.loads[t.index];
      if (c == std::fabs(l.value) || c == std::fabs(l.value_to)) {
        return data_number(c);
      }
      return operand(c);
    }
    if (!reactions_known) {
      return reaction_symbol(t.index, t.source == term_source::support_moment);
    }
    return operand(c);
  }

  // Reaction terms carry the reaction itself, its sign in the symbol, while
  // it is unknown.
  bool term_minus(const sourced_term& t, bool reactions_known) const {
    if (t.source != term_source::load && !reactions_known) {
      return false;
    }
    return std::signbit(t.term.c) && t.term.c != 0;
  }

  std::vector<const sourced_term*> ordered_terms() const {
    std::vector<const sourced_term*> terms;
    for (const sourced_term& t : s_.terms) {
      terms.push_back(&t);
    }
    std::stable_sort(terms.begin(), terms.end(), [](const sourced_term* l, const sourced_term* r) {
      return l->term.a < r->term.a;
    });
    return terms;
  }

  // c·⟨at − a⟩^m/m! with m = n + raise; `at` is x when empty.
  static bool vanishes(const sourced_term& t, int raise, double at) {
    return at < t.term.a || (at == t.term.a && t.term.n + raise > 0);
  }

  math_node bracket_term(const sourced_term& t, int raise, std::optional<double> at,
                         bool reactions_known) const {
    const int m = t.term.n + raise;
    math_node inner = sum({at ? data_number(*at) : symbol("x"), term(data_number(t.term.a), true)});
    math_node body = product({coefficient(t, reactions_known), bracket(std::move(inner), m)});
    if (m >= 2) {
      body = fraction(std::move(body), data_number(factorial(m)));
    }
    return term(std::move(body), term_minus(t, reactions_known));
  }

  // Σ c·⟨x − a⟩^(n+raise)/(n+raise)! over every term, then the constants'
  // part: nothing, C1, or C1·x + C2.
  // With `skip_zero`, the brackets that vanish at `at` are left out.
  math_node bracket_sum(int raise, std::optional<double> at, bool reactions_known,
                        bool skip_zero = false) const {
    std::vector<math_node> parts;
    for (const sourced_term* t : ordered_terms()) {
      if (!skip_zero || !at || !vanishes(*t, raise, *at)) {
        parts.push_back(bracket_term(*t, raise, at, reactions_known));
      }
    }
    if (raise >= 1) {
      if (raise == 1) {
        parts.push_back(symbol("C", "1"));
      } else {
        if (!at || *at != 0 || !skip_zero) {
          parts.push_back(at ? product({data_number(*at), symbol("C", "1")})
                             : product({symbol("C", "1"), symbol("x")}));
        }
        parts.push_back(symbol("C", "2"));
      }
    }
    if (parts.empty()) {
      parts.push_back(data_number(0));
    }
    return sum(std::move(parts));
  }

  // The same at a number, each bracket's value: zero right of `at`.
  math_node bracket_values(int raise, double at, bool with_constants,
                           bool skip_zero = false) const {
    std::vector<math_node> parts;
    for (const sourced_term* t : ordered_terms()) {
      const int m = t->term.n + raise;
      if (vanishes(*t, raise, at)) {
        if (!skip_zero) {
          parts.push_back(data_number(0));
        }
        continue;
      }
      const double v = t->term.c * std::pow(at - t->term.a, m) / factorial(m);
      parts.push_back(signed_term(v, shown_as::operand));
    }
    if (with_constants && raise == 1) {
      parts.push_back(signed_term(s_.c1, shown_as::operand));
    } else if (with_constants && raise == 2) {
      parts.push_back(signed_term(s_.c1 * at, shown_as::operand));
      parts.push_back(signed_term(s_.c2, shown_as::operand));
    }
    if (parts.empty()) {
      parts.push_back(data_number(0));
    }
    return sum(std::move(parts));
  }

  void bending_moment() {
    begin(step_kind::bending_moment);
    add_note(note_kind::bracket_rule, {});
    add_equation({call("M", symbol("x")), bracket_sum(0, std::nullopt, determinate())},
                 unit_moment);
  }

  void integration() {
    begin(step_kind::integration);
    add_note(note_kind::integration_rule, {});
    add_equation({product({symbol("EI"), call("θ", symbol("x"))}),
                  bracket_sum(1, std::nullopt, determinate())});
    add_equation({product({symbol("EI"), call("v", symbol("x"))}),
                  bracket_sum(2, std::nullopt, determinate())});
  }

  math_node unknown_symbol(const unknown& u) const {
    switch (u.kind) {
      case unknown_kind::force:
        return reaction_symbol(u.support, false);
      case unknown_kind::moment:
        return reaction_symbol(u.support, true);
      case unknown_kind::c1:
        return symbol("C", "1");
      case unknown_kind::c2:
        break;
    }
    return symbol("C", "2");
  }

  math_node condition_label(const condition& c) const {
    switch (c.kind) {
      case condition_kind::force_balance:
        return symbol("ΣF");
      case condition_kind::moment_balance:
        return call("ΣM", data_number(c.x));
      case condition_kind::zero_deflection:
        return call("v", symbol("x", support_letter(c.support)));
      case condition_kind::zero_slope:
        break;
    }
    return call("θ", symbol("x", support_letter(c.support)));
  }

  // Σ c·⟨at − a⟩^(n+raise)/(n+raise)! over the loads' terms, every load
  // counted, right of a jump at `at`; raise −1 is the shear.
  double loads_bracket_sum(int raise, double at) const {
    double total = 0;
    for (const sourced_term& t : s_.terms) {
      if (t.source == term_source::load && t.term.n + raise >= 0 && at >= t.term.a) {
        total += t.term.c * std::pow(at - t.term.a, t.term.n + raise) / factorial(t.term.n + raise);
      }
    }
    return total;
  }

  // A row's right-hand side, the loads' part moved over, from every load: a
  // load that stands on a support is in it as in ΣF and M(x), so the row
  // holds with the reactions the results give. ΣF is V = 0 right of the
  // beam, ΣM about x0 is M − (L − x0)·V = 0 there.
  double loads_side(const condition& row) const {
    const double length = b_.length;
    switch (row.kind) {
      case condition_kind::force_balance:
        return -loads_bracket_sum(-1, length);
      case condition_kind::moment_balance:
        return -(loads_bracket_sum(0, length) - (length - row.x) * loads_bracket_sum(-1, length));
      case condition_kind::zero_deflection:
        return -loads_bracket_sum(2, row.x);
      case condition_kind::zero_slope:
        break;
    }
    return -loads_bracket_sum(1, row.x);
  }

  // What an unknown of the system comes to: the reaction as reported, a
  // load on its support included.
  double unknown_value(const unknown& u) const {
    switch (u.kind) {
      case unknown_kind::force:
        return s_.reactions[u.support].force;
      case unknown_kind::moment:
        return s_.reactions[u.support].moment.value_or(0);
      case unknown_kind::c1:
        return s_.c1;
      case unknown_kind::c2:
        break;
    }
    return s_.c2;
  }

  void boundary() {
    begin(step_kind::boundary);
    add_note(note_kind::conditions, {});
    if (determinate()) {
      for (std::size_t k = 0; k < b_.supports.size(); ++k) {
        const double x = b_.supports[k].x;
        if (b_.supports[k].kind == support_kind::fixed) {
          condition_at(1, x);
        }
        condition_at(2, x);
      }
    } else {
      add_note(note_kind::system, {});
      const linear_system& system = s_.system;
      for (const condition& row : system.rows) {
        std::vector<math_node> parts;
        for (std::size_t k = 0; k < system.unknowns.size(); ++k) {
          const double coef = row.coefficients[k];
          if (coef == 0) {
            continue;
          }
          math_node sym = unknown_symbol(system.unknowns[k]);
          parts.push_back(
              std::fabs(coef) == 1
                  ? term(std::move(sym), coef < 0)
                  : term(product({operand(std::fabs(coef)), std::move(sym)}), coef < 0));
        }
        add_equation({sum(std::move(parts)), operand(loads_side(row))}, {}, condition_label(row));
      }
      for (const unknown& u : system.unknowns) {
        const char* unit = u.kind == unknown_kind::force    ? unit_force
                           : u.kind == unknown_kind::moment ? unit_moment
                           : u.kind == unknown_kind::c1     ? unit_stiffness
                                                            : "kN·m³";
        const double value = unknown_value(u);
        add_equation({unknown_symbol(u), result(value)}, unit);
        know(unknown_symbol(u), value);
      }
      return;
    }
    add_equation({symbol("C", "1"), result(s_.c1)}, unit_stiffness);
    add_equation({symbol("C", "2"), result(s_.c2)}, "kN·m³");
    know(symbol("C", "1"), s_.c1);
    know(symbol("C", "2"), s_.c2);
  }

  // EI·θ(x) = 0 (raise 1) or EI·v(x) = 0 (raise 2) at a support, term by term.
  void condition_at(int raise, double x) {
    const char* name = raise == 1 ? "θ" : "v";
    math_node values = partial_values(raise, x);
    std::vector<math_node> sides{product({symbol("EI"), call(name, data_number(x))}),
                                 bracket_sum(raise, x, true, true)};
    // Where every bracket vanishes only the constants are left to write.
    if (values.parts.size() > (raise == 1 ? 1U : 2U)) {
      sides.push_back(std::move(values));
    }
    sides.push_back(data_number(0));
    add_equation(std::move(sides));
  }

  // Each bracket's value, the constants still unknown.
  math_node partial_values(int raise, double x) const {
    math_node values = bracket_values(raise, x, false, true);
    if (values.parts.size() == 1 && values.parts[0].kind == node_kind::number &&
        values.parts[0].value == 0) {
      values.parts.clear();
    }
    if (raise == 1) {
      values.parts.push_back(symbol("C", "1"));
    } else {
      if (x != 0) {
        values.parts.push_back(product({data_number(x), symbol("C", "1")}));
      }
      values.parts.push_back(symbol("C", "2"));
    }
    return values;
  }

  void constants() {
    begin(step_kind::constants);
    const math_node slope_left =
        fraction(product({data_number(1000), symbol("C", "1")}), symbol("EI"));
    add_equation({call("θ", data_number(0)), slope_left,
                  fraction(product({data_number(1000), signed_operand(s_.c1)}), operand(s_.ei)),
                  result(summary_.slope_left)},
                 unit_slope);
    const double length = b_.length;
    add_equation({product({symbol("EI"), call("θ", data_number(length))}),
                  bracket_values(1, length, true), result(s_.ei * summary_.slope_right / 1000)},
                 unit_stiffness);
    add_equation(
        {call("θ", data_number(length)),
         fraction(product({data_number(1000), signed_operand(s_.ei * summary_.slope_right / 1000)}),
                  operand(s_.ei)),
         result(summary_.slope_right)},
        unit_slope);
    if (out_.from_answers) {
      add_equation({symbol("c"), slope_left, result(summary_.slope_left)}, unit_slope);
      add_note(note_kind::kiris_c, {});
    }
  }

  static math_node signed_operand(double v) {
    return v < 0 ? group(sum({signed_term(v, shown_as::operand)})) : operand(v);
  }

  void deflection() {
    begin(step_kind::deflection);
    if (!b_.x_b) {
      return;
    }
    const double x = *b_.x_b;
    if (!summary_.at_x_b) {
      add_note(note_kind::x_b_outside, {data_number(x)});
      return;
    }
    std::vector<math_node> right;
    for (const sourced_term* t : ordered_terms()) {
      if (t->term.a > x && std::none_of(right.begin(), right.end(),
                                        [&](const math_node& n) { return n.value == t->term.a; })) {
        right.push_back(data_number(t->term.a));
      }
    }
    const double y = summary_.at_x_b->value;
    const double eiv = -y * s_.ei / 1000;
    add_equation({product({symbol("EI"), call("v", data_number(x))}), bracket_sum(2, x, true),
                  bracket_values(2, x, true), result(eiv)},
                 "kN·m³");
    if (!right.empty()) {
      const note_kind kind = right.size() == 1 ? note_kind::zero_bracket : note_kind::zero_brackets;
      add_note(kind, std::move(right));
    }
    add_equation(
        {call("y", data_number(x)),
         fraction(product({data_number(-1000), signed_operand(eiv)}), operand(s_.ei)), result(y)},
        unit_deflection);
    if (out_.from_answers) {
      add_note(note_kind::kiris_y, {});
    }
  }

  bool inside(const located_value& v) const {
    const segment& seg = s_.segments[v.segment];
    return v.x > seg.from && v.x < seg.to;
  }

  // `which` is "max" or "min", for the moment's sentences.
  void extreme(const located_value& v, note_kind interior, note_kind at_point, std::string which) {
    const segment& seg = s_.segments[v.segment];
    if (inside(v)) {
      add_note(interior, {result(v.x), result(v.value), data_number(seg.from), data_number(seg.to)},
               std::move(which));
    } else {
      add_note(at_point, {result(v.x), result(v.value)}, std::move(which));
    }
  }

  void extremes() {
    begin(step_kind::extremes);
    extreme(summary_.max_moment, note_kind::shear_zero, note_kind::moment_at_point, "max");
    extreme(summary_.min_moment, note_kind::shear_zero, note_kind::moment_at_point, "min");
    extreme(summary_.max_deflection, note_kind::slope_zero, note_kind::deflection_at_point, "max");
  }

  void results() {
    begin(step_kind::results);
    for (std::size_t k = 0; k < s_.reactions.size(); ++k) {
      const reaction& r = s_.reactions[k];
      out_.results.push_back({result_kind::reaction_force, support_letter(k), r.x, r.force});
      if (r.moment) {
        out_.results.push_back({result_kind::reaction_moment, support_letter(k), r.x, *r.moment});
      }
    }
    out_.results.push_back({result_kind::slope_left, {}, 0, summary_.slope_left});
    out_.results.push_back({result_kind::slope_right, {}, b_.length, summary_.slope_right});
    if (summary_.at_x_b) {
      out_.results.push_back(
          {result_kind::deflection_at_x_b, {}, summary_.at_x_b->x, summary_.at_x_b->value});
    }
    const auto row = [&](result_kind kind, const located_value& v) {
      out_.results.push_back({kind, {}, v.x, v.value});
    };
    row(result_kind::max_deflection, summary_.max_deflection);
    row(result_kind::max_moment, summary_.max_moment);
    row(result_kind::min_moment, summary_.min_moment);
    row(result_kind::max_shear, summary_.max_shear);
  }

  const beam& b_;
  const beam_solution& s_;
  const beam_summary& summary_;
  worked_solution out_;
  std::vector<std::string> load_index_;
  std::vector<resultant> resultants_;
};

}  // namespace

std::string support_letter(std::size_t k) {
  return support_name(k);
}

worked_solution work_out(int number, const beam& b, const beam_solution& s,
                         const beam_summary& summary) {
  return builder(number, b, s, summary).build();
}

}  // namespace kiris::diagram

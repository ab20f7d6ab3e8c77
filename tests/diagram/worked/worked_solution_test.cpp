// The worked solution's equations hold as a reader sees them: on random
// beams, determinate and not, every equation redone from its shown digits
// gives its shown result, and M(x), EI·θ(x) and EI·v(x) as written agree
// with the solved beam at any x once the unknowns found are put in.
#include "worked/worked_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/bracket_terms.h"
#include "analysis/solve_beam.h"
#include "analysis/stiffness_steps.h"
#include "support/random_beams.h"
#include "support/shown_values.h"
#include "text/significant_digits.h"

namespace kiris::diagram {
namespace {

double term_scale(const math_node& side, int digits, const std::map<std::string, double>& values) {
  double largest = 0;
  const bool sum = side.kind == node_kind::sum;
  for (std::size_t k = 0; k < (sum ? side.parts.size() : 1); ++k) {
    largest = std::fmax(
        largest, std::fabs(reader_value(sum ? side.parts[k] : side, digits, values).value_or(0)));
  }
  return largest;
}

// What the values put in carry: each moved by half a unit of its last shown
// digit, one at a time, and the moves of the side added up.
double carried_rounding(const math_node& side, int digits,
                        const std::map<std::string, double>& values) {
  const double base = *reader_value(side, digits, values);
  double spread = 0;
  for (const auto& [name, value] : values) {
    std::map<std::string, double> moved = values;
    moved[name] = value + last_digit_unit(value) / 2;
    spread += std::fabs(reader_value(side, digits, moved).value_or(base) - base);
  }
  return spread;
}

struct worked_case {
  beam b;
  beam_solution s;
  worked_solution w;
  bool flexible = false;
};

// Whether statics gave the reactions before the boundary conditions: a
// hinged beam's come from one system with them.
bool by_statics(const worked_case& c) {
  return c.s.indeterminacy == 0 && c.b.hinges.empty();
}

std::string case_name(const worked_case& c) {
  return (c.flexible ? "flexible case " : "case ") + std::to_string(c.w.number);
}

// A reaction or a hinge's jump that is the rounding of nothing, as a part of
// a hinged beam that no load reaches once carried (10⁻³³ kN) instead of
// exactly zero, which no equation shown can hold to its digits.
bool has_residue(const beam_solution& s) {
  const auto residue = [](double v) { return v != 0 && std::fabs(v) < 1e-20; };
  return std::any_of(s.reactions.begin(), s.reactions.end(),
                     [&](const reaction& r) {
                       return residue(r.force) || (r.moment && residue(*r.moment));
                     }) ||
         std::any_of(s.terms.begin(), s.terms.end(), [&](const sourced_term& t) {
           return t.source == term_source::hinge_jump && residue(t.term.c);
         });
}

// A random segment of its own I, or E, or both, from a tenth of the beam's
// length to all of it.
void add_random_segment(beam& b, std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0, 1);
  const double from = std::round(b.length * unit(random) * 90) / 100;
  const double to = from + std::round((b.length - from) * (0.1 + 0.9 * unit(random)) * 100) / 100;
  stiffness_segment g{from, std::min(to, b.length), std::nullopt, std::nullopt};
  switch (random() % 3) {
    case 0:
      // Never the beam's own: every beam of this set has a step.
      g.i = b.i * (std::round(5 + 90 * unit(random)) / 100 + (random() % 2 == 0 ? 0 : 2));
      break;
    case 1:
      g.e = 70;
      break;
    default:
      g.e = 210;
      g.i = b.i * 2;
      break;
  }
  b.segments.push_back(g);
}

std::vector<worked_case> random_cases(int count, bool flexible, bool stepped = false) {
  std::mt19937 random(stepped ? 1617 : 1616);
  std::vector<worked_case> cases;
  while (static_cast<int>(cases.size()) < count) {
    beam b = flexible ? random_flexible_beam(random) : random_beam(random);
    if (stepped) {
      add_random_segment(b, random);
    }
    if (!check_beam(b).empty()) {
      continue;
    }
    solve_outcome solved = solve_beam(b);
    if (!solved.solution) {
      continue;
    }
    const beam_summary summary = summarize(*solved.solution, b.x_b);
    worked_solution w = work_out(static_cast<int>(cases.size()) + 1, b, *solved.solution, summary);
    cases.push_back({std::move(b), std::move(*solved.solution), std::move(w), flexible});
  }
  return cases;
}

// The beams on rigid supports, then those on springs, settled or hinged.
const std::vector<worked_case>& cases(bool flexible = false) {
  static const std::vector<worked_case> rigid = random_cases(400, false);
  static const std::vector<worked_case> flexed = random_cases(400, true);
  return flexible ? flexed : rigid;
}

// Both sets in one list, and beams of segments of their own.
const std::vector<const worked_case*>& all_cases() {
  static const std::vector<const worked_case*> all = [] {
    std::vector<const worked_case*> both;
    for (const bool flexible : {false, true}) {
      for (const worked_case& c : cases(flexible)) {
        both.push_back(&c);
      }
    }
    // Beams, rigid or flexible, with a segment of their own E·I.
    static const std::vector<worked_case> stepped = [] {
      std::vector<worked_case> some = random_cases(100, false, true);
      for (worked_case& c : random_cases(100, true, true)) {
        some.push_back(std::move(c));
      }
      return some;
    }();
    for (const worked_case& c : stepped) {
      both.push_back(&c);
    }
    return both;
  }();
  return all;
}

// How many of the flexible beams have each of what makes them flexible.
struct flexible_kinds {
  int hinged = 0;
  int hinged_determinate = 0;
  int springs = 0;
  int rotational = 0;
  int settled = 0;
};

flexible_kinds kinds_of(const std::vector<worked_case>& all) {
  flexible_kinds kinds;
  for (const worked_case& c : all) {
    const auto any = [&](auto has) {
      return std::any_of(c.b.supports.begin(), c.b.supports.end(), has) ? 1 : 0;
    };
    kinds.hinged += c.b.hinges.empty() ? 0 : 1;
    kinds.hinged_determinate += !c.b.hinges.empty() && c.s.indeterminacy == 0 ? 1 : 0;
    kinds.springs += any([](const support& s) { return s.kind == support_kind::spring; });
    kinds.rotational += any([](const support& s) { return s.k_rotation.has_value(); });
    kinds.settled += any([](const support& s) { return s.settlement != 0; });
  }
  return kinds;
}

// What no load reaches is exactly zero, never the rounding of a solve.
TEST(WorkedSolution, NoReactionIsTheRoundingOfNothing) {
  for (const worked_case* c : all_cases()) {
    EXPECT_FALSE(has_residue(c->s)) << case_name(*c);
  }
}

// Every kind of flexible beam is among the random ones, in numbers that
// matter.
TEST(WorkedSolution, TheFlexibleBeamsHaveEveryKind) {
  const flexible_kinds kinds = kinds_of(cases(true));
  EXPECT_GT(kinds.hinged, 60);
  EXPECT_GT(kinds.hinged_determinate, 20);
  EXPECT_GT(kinds.springs, 60);
  EXPECT_GT(kinds.rotational, 60);
  EXPECT_GT(kinds.settled, 60);
}

TEST(WorkedSolution, EveryEquationHoldsAtItsShownDigits) {
  int indeterminate = 0;
  for (const worked_case* each : all_cases()) {
    const worked_case& c = *each;
    indeterminate += !c.flexible && c.s.indeterminacy > 0 ? 1 : 0;
    for (const step& st : c.w.steps) {
      // A beam's conditions are where C₁ and C₂ come from, when statics
      // gave the reactions: a
      // reader checks them with the constants as they come out, not with
      // their rounding shown later to excuse the terms'.
      const bool finds_constants = st.kind == step_kind::boundary && by_statics(c);
      const std::map<std::string, double> constants{{"C_1", c.s.c1}, {"C_2", c.s.c2}};
      for (const step_item& item : st.items) {
        const auto* eq = std::get_if<equation>(&item);
        if (eq == nullptr || eq->sides.back().kind != node_kind::number) {
          continue;
        }
        const int digits = eq->operand_digits;
        const double last = as_read(eq->sides.back(), digits);
        for (std::size_t k = 0; k + 1 < eq->sides.size(); ++k) {
          const math_node& side = eq->sides[k];
          SCOPED_TRACE(case_name(c) + ", step " + std::to_string(static_cast<int>(st.kind)) +
                       ", side " + std::to_string(k));
          if (const std::optional<double> alone = reader_value(side, digits, {})) {
            // Only numbers: to one unit of the result's last digit.
            const double unit =
                last != 0 ? last_digit_unit(last) : last_digit_unit(term_scale(side, digits, {}));
            EXPECT_LE(std::fabs(*alone - last), unit) << *alone << " against " << last;
          } else if (finds_constants) {
            if (const std::optional<double> put_in = reader_value(side, digits, constants)) {
              const double unit = last != 0 ? last_digit_unit(last)
                                            : last_digit_unit(term_scale(side, digits, constants));
              EXPECT_LE(std::fabs(*put_in - last), unit) << *put_in << " against " << last;
            }
          } else if (const std::optional<double> put_in = reader_value(side, digits, c.w.knowns)) {
            // With values found earlier at their shown digits: within that
            // unit and what their rounding carries in.
            const double unit =
                (last != 0 ? last_digit_unit(last)
                           : last_digit_unit(term_scale(side, digits, c.w.knowns))) +
                carried_rounding(side, digits, c.w.knowns);
            EXPECT_LE(std::fabs(*put_in - last), unit) << *put_in << " against " << last;
          }
        }
      }
    }
  }
  // Both kinds of beam on rigid supports were tried, in numbers that matter.
  EXPECT_GT(indeterminate, 100);
  EXPECT_LT(indeterminate, 300);
}

// How many unknowns a system solved by hand gives,
// each checked: as the row it was solved from gives it, the values found
// put in, it is that value.
int check_unknowns_solved_for(const worked_case& c) {
  int solved_for = 0;
  for (const step& st : c.w.steps) {
    if (st.kind != step_kind::boundary || by_statics(c)) {
      continue;
    }
    for (const step_item& item : st.items) {
      const auto* eq = std::get_if<equation>(&item);
      if (eq == nullptr || eq->sides.size() != 2 || eq->sides[0].kind != node_kind::symbol ||
          eq->sides[1].kind == node_kind::number) {
        continue;
      }
      SCOPED_TRACE(case_name(c) + ", " + name_of(eq->sides[0]));
      ++solved_for;
      const int digits = eq->operand_digits;
      const std::optional<double> unknown = reader_value(eq->sides[0], digits, c.w.knowns);
      const std::optional<double> given = reader_value(eq->sides[1], digits, c.w.knowns);
      EXPECT_TRUE(unknown && given);
      if (!unknown || !given) {
        continue;
      }
      const double unit = *unknown != 0
                              ? last_digit_unit(*unknown)
                              : last_digit_unit(term_scale(eq->sides[1], digits, c.w.knowns));
      EXPECT_LE(std::fabs(*unknown - *given),
                unit + carried_rounding(eq->sides[1], digits, c.w.knowns))
          << *unknown << " against " << *given;
    }
  }
  return solved_for;
}

// An indeterminate beam's system solved by hand: each unknown as the row
// it was solved from gives it, the values found put in, is that value.
TEST(WorkedSolution, EachUnknownSolvedForIsWhatItsRowGives) {
  int solved_for = 0;
  for (const worked_case* each : all_cases()) {
    solved_for += check_unknowns_solved_for(*each);
  }
  // Most indeterminate beams have a row of two unknowns or more.
  EXPECT_GT(solved_for, 100);
}

// A settled support's row holds EI·v at −EI·δ, not at 0, and a hinge's
// M = 0 brings its jump of EI·θ in: solved by hand, the system gives the
// reactions the settlement and the hinge make.
TEST(WorkedSolution, TheRowsOfSettlementsAndHingesGiveTheirUnknowns) {
  const auto settled = [](double length, std::vector<support> supports, std::vector<load> loads) {
    beam b;
    b.length = length;
    b.e = 30;
    b.i = 4.5e-3;
    b.supports = std::move(supports);
    b.loads = std::move(loads);
    return b;
  };
  const std::vector<beam> beams{
      settled(10,
              {{0, support_kind::pin},
               {5, support_kind::roller, 0, std::nullopt, 0.01},
               {10, support_kind::roller}},
              {{load_kind::distributed, 0, 10, 20, 20}}),
      settled(6, {{0, support_kind::fixed, 0, std::nullopt, 0.004}, {6, support_kind::roller}},
              {{load_kind::point, 2, 2, 30, 30}}),
      [&] {
        beam b = settled(
            10, {{0, support_kind::fixed}, {6, support_kind::roller}, {10, support_kind::roller}},
            {{load_kind::distributed, 0, 10, 10, 10}});
        b.hinges.push_back({3});
        return b;
      }(),
  };
  for (const beam& b : beams) {
    solve_outcome solved = solve_beam(b);
    ASSERT_TRUE(solved.solution) << solved.problem;
    const beam_summary summary = summarize(*solved.solution, b.x_b);
    worked_case c{b, *solved.solution, work_out(1, b, *solved.solution, summary)};
    EXPECT_GT(check_unknowns_solved_for(c), 0);
  }
}

// A reaction the calculation finds is the one its results give: the
// symbol has one value from the step that finds it to the table.
TEST(WorkedSolution, EachReactionHasOneValue) {
  int on_supports = 0;
  for (const worked_case* each : all_cases()) {
    const worked_case& c = *each;
    const bool loaded_support = c.s.indeterminacy > 0 &&
                                std::any_of(c.b.loads.begin(), c.b.loads.end(), [&](const load& l) {
                                  return l.kind == load_kind::point &&
                                         std::any_of(c.b.supports.begin(), c.b.supports.end(),
                                                     [&](const support& s) { return s.x == l.x; });
                                });
    on_supports += loaded_support ? 1 : 0;
    for (const result_row& row : c.w.results) {
      if (row.kind != result_kind::reaction_force && row.kind != result_kind::reaction_moment) {
        continue;
      }
      const std::string key = (row.kind == result_kind::reaction_force ? "R_" : "M_") + row.name;
      SCOPED_TRACE(case_name(c) + ", " + key);
      ASSERT_EQ(c.w.knowns.count(key), 1U);
      EXPECT_EQ(c.w.knowns.at(key), value_of(significant(row.value)));
    }
  }
  // Indeterminate beams with a point load on a support were among them.
  EXPECT_GT(on_supports, 20);
}

// Whether a side is M(x), or EI times a function of x.
bool of_x(const math_node& side) {
  if (side.kind == node_kind::product) {
    return std::any_of(side.parts.begin(), side.parts.end(), of_x);
  }
  return side.kind == node_kind::call && side.parts[0].kind == node_kind::symbol &&
         side.parts[0].name == "x";
}

// M(x), EI·θ(x) and EI·v(x) as written, the unknowns put in, against the
// solution itself on both sides of every breakpoint and between them.
// The curves M, EI·θ and EI·v as the worked solution writes them, the
// unknowns put in at their shown digits, against the solved beam inside
// each segment.
void check_curves(const worked_case& c) {
  const std::vector<const equation*> curves = [&] {
    std::vector<const equation*> found;
    for (const step& st : c.w.steps) {
      if (st.kind != step_kind::bending_moment && st.kind != step_kind::integration) {
        continue;
      }
      for (const step_item& item : st.items) {
        // The curves of x, not a linear load's slope written before them
        // nor M at a hinge after them.
        const auto* eq = std::get_if<equation>(&item);
        if (eq != nullptr && of_x(eq->sides[0])) {
          found.push_back(eq);
        }
      }
    }
    return found;
  }();
  // A beam of segments of their own E·I writes EI₀·κ between M and θ.
  const bool stepped = !stiffness_profile_of(c.b).uniform();
  ASSERT_EQ(curves.size(), stepped ? 4U : 3U);
  std::vector<double> xs;
  for (std::size_t k = 0; k + 1 < c.s.breakpoints.size(); ++k) {
    const double from = c.s.breakpoints[k];
    const double to = c.s.breakpoints[k + 1];
    xs.insert(xs.end(), {from + (to - from) * 1e-9, (from + to) / 2, to - (to - from) * 1e-9});
  }
  for (double x : xs) {
    std::map<std::string, double> values = c.w.knowns;
    values["x"] = x;
    std::vector<double> expected{c.s.value(quantity::moment, x, side::right),
                                 c.s.value(quantity::slope, x, side::right) * c.s.ei / 1000,
                                 -c.s.value(quantity::deflection, x, side::right) * c.s.ei / 1000};
    if (stepped) {
      // The solver's own curvature, which θ and v are raised from.
      expected.insert(expected.begin() + 1, raised_sum(c.s.curvature, x, 0));
    }
    for (std::size_t q = 0; q < curves.size(); ++q) {
      SCOPED_TRACE(case_name(c) + ", curve " + std::to_string(q) + ", x = " + std::to_string(x));
      const math_node& side = curves[q]->sides[1];
      const std::optional<double> got = reader_value(side, 4, values);
      ASSERT_TRUE(got.has_value());
      // Each term was written to four digits, the unknowns put in to four.
      EXPECT_NEAR(*got, expected[q], 2e-3 * term_scale(side, 4, values) + 1e-9);
    }
  }
}

TEST(WorkedSolution, TheCurvesAsWrittenAreTheSolvedBeams) {
  for (const worked_case* each : all_cases()) {
    check_curves(*each);
  }
}

// Every beam works out its conditions and constants; a beam with a step of
// E·I gives each segment's factor and each change of it first.
TEST(WorkedSolution, SteppedBeamsAreIntegratedByHand) {
  int stepped = 0;
  int determinate = 0;
  int indeterminate = 0;
  int hinged = 0;
  int at_x_b = 0;
  for (const worked_case* each : all_cases()) {
    const worked_case& c = *each;
    SCOPED_TRACE(case_name(c));
    const bool steps = !stiffness_profile_of(c.b).uniform();
    stepped += steps ? 1 : 0;
    determinate += steps && by_statics(c) ? 1 : 0;
    indeterminate += steps && c.s.indeterminacy > 0 ? 1 : 0;
    hinged += steps && !c.b.hinges.empty() ? 1 : 0;
    at_x_b += steps && c.b.x_b && c.b.x_b >= 0 && c.b.x_b <= c.b.length ? 1 : 0;
    bool boundary = false;
    bool constants = false;
    std::size_t factors = 0;
    std::size_t changes = 0;
    // A hinge's jump is of EI₀·θ on a beam of segments, of EI·θ on another.
    const note_kind jump = steps ? note_kind::stepped_hinge_jump : note_kind::hinge_jump_rule;
    const note_kind other_jump = steps ? note_kind::hinge_jump_rule : note_kind::stepped_hinge_jump;
    std::size_t jumps = 0;
    std::size_t other_jumps = 0;
    for (const step& st : c.w.steps) {
      boundary = boundary || st.kind == step_kind::boundary;
      constants = constants || st.kind == step_kind::constants;
      for (const step_item& item : st.items) {
        const auto* n = std::get_if<note>(&item);
        changes += n != nullptr && n->kind == note_kind::factor_change ? 1U : 0U;
        jumps += n != nullptr && n->kind == jump ? 1U : 0U;
        other_jumps += n != nullptr && n->kind == other_jump ? 1U : 0U;
        const auto* eq = std::get_if<equation>(&item);
        factors +=
            eq != nullptr && eq->sides[0].kind == node_kind::symbol && eq->sides[0].name == "f"
                ? 1U
                : 0U;
      }
    }
    EXPECT_TRUE(boundary && constants);
    EXPECT_EQ(factors, c.b.segments.size());
    EXPECT_EQ(jumps, c.b.hinges.empty() ? 0U : 1U);
    EXPECT_EQ(other_jumps, 0U);
    // A change at either end of the beam bends nothing on it.
    std::size_t inside = 0;
    for (const stiffness_segment& g : c.b.segments) {
      inside += (g.from > 0 ? 1U : 0U) + (g.to < c.b.length ? 1U : 0U);
    }
    EXPECT_EQ(changes, inside);
  }
  // The stepped beams are of every kind the others are, in numbers that
  // matter.
  EXPECT_GT(stepped, 150);
  EXPECT_GT(determinate, 20);
  EXPECT_GT(indeterminate, 20);
  EXPECT_GT(hinged, 20);
  EXPECT_GT(at_x_b, 20);
}

// A hinge's jump of EI·θ is written in θ and v by its own symbol, and not
// in M, which it leaves alone.
TEST(WorkedSolution, TheCurvesOfHingedBeamsAreTheSolvedBeams) {
  const auto hinged = [](std::vector<support> supports) {
    beam b;
    b.length = 10;
    b.e = 200;
    b.i = 8e-5;
    b.supports = std::move(supports);
    b.loads = {{load_kind::distributed, 0, 10, 10, 10}, {load_kind::point, 4, 4, 20, 20}};
    b.hinges = {{3}};
    return b;
  };
  const std::vector<beam> beams{
      hinged({{0, support_kind::fixed}, {6, support_kind::roller}, {10, support_kind::roller}}),
      hinged({{0, support_kind::pin}, {1.5, support_kind::roller}, {10, support_kind::roller}}),
  };
  for (const beam& b : beams) {
    solve_outcome solved = solve_beam(b);
    ASSERT_TRUE(solved.solution) << solved.problem;
    const beam_summary summary = summarize(*solved.solution, b.x_b);
    check_curves({b, *solved.solution, work_out(1, b, *solved.solution, summary)});
  }
}

// A cantilever under a tip load, worked by hand: R = P, M = −P·L, and the
// deflection at the tip P·L³/3EI.
TEST(WorkedSolution, ACantileverIsWorkedAsInTheTextbook) {
  beam b;
  b.length = 2;
  b.e = 200;
  b.i = 8e-5;
  b.x_b = 2;
  b.supports = {{0, support_kind::fixed}};
  b.loads = {{load_kind::point, 2, 2, 10, 10}};
  const solve_outcome solved = solve_beam(b);
  ASSERT_TRUE(solved.solution);
  const worked_solution w = work_out(1, b, *solved.solution, summarize(*solved.solution, b.x_b));
  EXPECT_DOUBLE_EQ(w.knowns.at("R_A"), 10);
  EXPECT_DOUBLE_EQ(w.knowns.at("M_A"), -20);
  EXPECT_DOUBLE_EQ(w.knowns.at("C_1"), 0);
  EXPECT_DOUBLE_EQ(w.knowns.at("C_2"), 0);
  bool tip = false;
  for (const result_row& row : w.results) {
    if (row.kind == result_kind::deflection_at_x_b) {
      tip = true;
      EXPECT_NEAR(row.value, 10.0 * 8 / (3 * 16000) * 1000, 1e-9);
    }
  }
  EXPECT_TRUE(tip);
}

// The beam worked by hand gives these unknowns and y at x_b, in mm.
void expect_worked_as(const beam& b, const std::map<std::string, double>& knowns, double y) {
  ASSERT_TRUE(check_beam(b).empty());
  const solve_outcome solved = solve_beam(b);
  ASSERT_TRUE(solved.solution);
  const worked_solution w = work_out(1, b, *solved.solution, summarize(*solved.solution, b.x_b));
  for (const auto& [name, value] : knowns) {
    ASSERT_EQ(w.knowns.count(name), 1U) << name;
    EXPECT_NEAR(w.knowns.at(name), value, 1e-9 + 1e-12 * std::fabs(value)) << name;
  }
  const auto at_x_b = std::find_if(w.results.begin(), w.results.end(), [](const result_row& row) {
    return row.kind == result_kind::deflection_at_x_b;
  });
  ASSERT_NE(at_x_b, w.results.end());
  EXPECT_NEAR(at_x_b->value, y, 1e-9 * std::fabs(y) + 1e-12);
}

// Beams on springs, settled or hinged, worked by hand, against the
// textbook's closed forms (EI = 16000 kNm²).
TEST(WorkedSolution, FlexibleBeamsAreWorkedAsInTheTextbook) {
  struct row {
    const char* why;
    double length;
    std::vector<support> supports;
    std::vector<hinge> hinges;
    std::vector<load> loads;
    double x_b;
    std::map<std::string, double> knowns;
    double y;  // mm, at x_b
  };
  const auto spring = [](double x, double k) {
    support s{x, support_kind::spring};
    s.k = k;
    return s;
  };
  support turning{0, support_kind::pin};
  turning.k_rotation = 4000;
  support sunk{4, support_kind::roller};
  sunk.settlement = 0.01;
  const std::vector<row> rows{
      {"a simple beam whose right end stands on a spring of 2000 kN/m, P = 10 kN in the middle: "
       "R = 5 kN each, v(4) = −5/2000 m, y(2) = PL³/48EI + 2.5/2 mm",
       4,
       {{0, support_kind::pin}, spring(4, 2000)},
       {},
       {{load_kind::point, 2, 2, 10, 10}},
       2,
       {{"R_A", 5}, {"R_B", 5}},
       10.0 * 64 / (48 * 16000) * 1000 + 1.25},
      {"a cantilever pinned at 0 held by a rotational spring of 4000 kNm/rad, P = 10 kN at its "
       "2 m tip: M = −PL, θ(0) = M/k, y(L) = PL³/3EI + PL²/k",
       2,
       {turning},
       {},
       {{load_kind::point, 2, 2, 10, 10}},
       2,
       {{"R_A", 10}, {"M_A", -20}},
       (10.0 * 8 / (3 * 16000) + 10.0 * 4 / 4000) * 1000},
      {"a propped cantilever whose roller sank 10 mm, no load: R_B = −3EIδ/L³ = −7.5 kN, "
       "M_A = −30 kNm, and y = δ·x²(3L − x)/2L³ at the middle",
       4,
       {{0, support_kind::fixed}, sunk},
       {},
       {},
       2,
       {{"R_A", 7.5}, {"R_B", -7.5}, {"M_A", -30}},
       10.0 * 4 * (12 - 2) / (2 * 64)},
      {"fixed at 0, a hinge at 2, a roller at 4, P = 10 kN at 3: the part right of the hinge "
       "hangs on it with H = 5 kN, so R_A = 5, M_A = −10, R_B = 5, and the hinge sinks 5·2³/3EI",
       4,
       {{0, support_kind::fixed}, {4, support_kind::roller}},
       {{2}},
       {{load_kind::point, 3, 3, 10, 10}},
       2,
       {{"R_A", 5}, {"M_A", -10}, {"R_B", 5}, {"H_1", 5}},
       5.0 * 8 / (3 * 16000) * 1000},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    beam b;
    b.length = r.length;
    b.e = 200;
    b.i = 8e-5;
    b.x_b = r.x_b;
    b.supports = r.supports;
    b.hinges = r.hinges;
    b.loads = r.loads;
    expect_worked_as(b, r.knowns, r.y);
  }
}

// Stepped beams worked by hand against the moment-area integral: a
// cantilever fixed at 0 under a tip load P of E·I EI₁ over [0, a] and EI₂
// over [a, L] deflects y = P·[(L³ − (L − a)³)/(3EI₁) + (L − a)³/(3EI₂)] at
// the tip; a propped cantilever of one segment over all of it is a beam of
// that segment's E·I alone.
TEST(WorkedSolution, SteppedBeamsAreWorkedAsInTheTextbook) {
  struct row {
    const char* why;
    std::vector<support> supports;
    stiffness_segment segment;
    load l;
    double x_b;
    std::map<std::string, double> knowns;
    double y;  // mm, at x_b
  };
  // EI₁ over [0, a], then EI₂.
  const auto tip = [](double a, std::array<double, 2> ei) {
    const double rest = (6 - a) * (6 - a) * (6 - a);
    return 20 * ((216 - rest) / (3 * ei[0]) + rest / (3 * ei[1])) * 1000;
  };
  // E = 210 GPa, I = 8.36e-5 m⁴: EI₀ = 17556 kN·m².
  const std::vector<row> rows{
      {"stiffened to I = 1.6e-4 m⁴ over [0, 4]: the beam of the examples, 44.31 mm",
       {{0, support_kind::fixed}},
       {0, 4, std::nullopt, 1.6e-4},
       {load_kind::point, 6, 6, 20, 20},
       6,
       {{"R_A", 20}, {"M_A", -120}, {"C_1", 0}, {"C_2", 0}, {"f_1", 0.5225}},
       tip(4, {33600, 17556})},
      {"its tip of E = 70 GPa over [2.5, 6]",
       {{0, support_kind::fixed}},
       {2.5, 6, 70, std::nullopt},
       {load_kind::point, 6, 6, 20, 20},
       6,
       {{"R_A", 20}, {"M_A", -120}, {"C_1", 0}, {"C_2", 0}, {"f_1", 3}},
       tip(2.5, {17556, 5852})},
      {"propped at 6, w = 10 kN/m, E = 420 GPa all along: R_B = 3wL/8, y(L/2) = wL⁴/192EI",
       {{0, support_kind::fixed}, {6, support_kind::roller}},
       {0, 6, 420, std::nullopt},
       {load_kind::distributed, 0, 6, 10, 10},
       3,
       {{"R_A", 37.5}, {"R_B", 22.5}, {"M_A", -45}, {"f_1", 0.5}},
       10.0 * 1296 / (192 * 35112) * 1000},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    beam b;
    b.length = 6;
    b.e = 210;
    b.i = 8.36e-5;
    b.x_b = r.x_b;
    b.supports = r.supports;
    b.segments = {r.segment};
    b.loads = {r.l};
    expect_worked_as(b, r.knowns, r.y);
  }
}

}  // namespace
}  // namespace kiris::diagram

// The worked solution's equations hold as a reader sees them: on random
// beams, determinate and not, every equation redone from its shown digits
// gives its shown result, and M(x), EI·θ(x) and EI·v(x) as written agree
// with the solved beam at any x once the unknowns found are put in.
#include "worked/worked_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/solve_beam.h"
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
};

std::vector<worked_case> random_cases(int count) {
  std::mt19937 random(1616);
  std::vector<worked_case> cases;
  while (static_cast<int>(cases.size()) < count) {
    beam b = random_beam(random);
    if (!check_beam(b).empty()) {
      continue;
    }
    solve_outcome solved = solve_beam(b);
    if (!solved.solution) {
      continue;
    }
    const beam_summary summary = summarize(*solved.solution, b.x_b);
    worked_solution w = work_out(static_cast<int>(cases.size()) + 1, b, *solved.solution, summary);
    cases.push_back({std::move(b), std::move(*solved.solution), std::move(w)});
  }
  return cases;
}

const std::vector<worked_case>& cases() {
  static const std::vector<worked_case> all = random_cases(400);
  return all;
}

TEST(WorkedSolution, EveryEquationHoldsAtItsShownDigits) {
  int indeterminate = 0;
  for (const worked_case& c : cases()) {
    indeterminate += c.s.indeterminacy > 0 ? 1 : 0;
    for (const step& st : c.w.steps) {
      // A determinate beam's conditions are where C₁ and C₂ come from: a
      // reader checks them with the constants as they come out, not with
      // their rounding shown later to excuse the terms'.
      const bool finds_constants = st.kind == step_kind::boundary && c.s.indeterminacy == 0;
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
          SCOPED_TRACE("case " + std::to_string(c.w.number) + ", step " +
                       std::to_string(static_cast<int>(st.kind)) + ", side " + std::to_string(k));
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
  // Both kinds of beam were tried, in numbers that matter.
  EXPECT_GT(indeterminate, 100);
  EXPECT_LT(indeterminate, 300);
}

// How many unknowns an indeterminate beam's system solved by hand gives,
// each checked: as the row it was solved from gives it, the values found
// put in, it is that value.
int check_unknowns_solved_for(const worked_case& c) {
  int solved_for = 0;
  for (const step& st : c.w.steps) {
    if (st.kind != step_kind::boundary || c.s.indeterminacy == 0) {
      continue;
    }
    for (const step_item& item : st.items) {
      const auto* eq = std::get_if<equation>(&item);
      if (eq == nullptr || eq->sides.size() != 2 || eq->sides[0].kind != node_kind::symbol ||
          eq->sides[1].kind == node_kind::number) {
        continue;
      }
      SCOPED_TRACE("case " + std::to_string(c.w.number) + ", " + name_of(eq->sides[0]));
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
  for (const worked_case& c : cases()) {
    solved_for += check_unknowns_solved_for(c);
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
  for (const worked_case& c : cases()) {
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
      SCOPED_TRACE("case " + std::to_string(c.w.number) + ", " + key);
      ASSERT_EQ(c.w.knowns.count(key), 1U);
      EXPECT_EQ(c.w.knowns.at(key), value_of(significant(row.value)));
    }
  }
  // Indeterminate beams with a point load on a support were among them.
  EXPECT_GT(on_supports, 20);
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
        // The curves, not a linear load's slope written before them.
        const auto* eq = std::get_if<equation>(&item);
        if (eq != nullptr && eq->sides[0].kind != node_kind::symbol) {
          found.push_back(eq);
        }
      }
    }
    return found;
  }();
  ASSERT_EQ(curves.size(), 3U);
  std::vector<double> xs;
  for (std::size_t k = 0; k + 1 < c.s.breakpoints.size(); ++k) {
    const double from = c.s.breakpoints[k];
    const double to = c.s.breakpoints[k + 1];
    xs.insert(xs.end(), {from + (to - from) * 1e-9, (from + to) / 2, to - (to - from) * 1e-9});
  }
  for (double x : xs) {
    std::map<std::string, double> values = c.w.knowns;
    values["x"] = x;
    const double expected[] = {c.s.value(quantity::moment, x, side::right),
                               c.s.value(quantity::slope, x, side::right) * c.s.ei / 1000,
                               -c.s.value(quantity::deflection, x, side::right) * c.s.ei / 1000};
    for (std::size_t q = 0; q < 3; ++q) {
      SCOPED_TRACE("case " + std::to_string(c.w.number) + ", curve " + std::to_string(q) +
                   ", x = " + std::to_string(x));
      const math_node& side = curves[q]->sides[1];
      const std::optional<double> got = reader_value(side, 4, values);
      ASSERT_TRUE(got.has_value());
      // Each term was written to four digits, the unknowns put in to four.
      EXPECT_NEAR(*got, expected[q], 2e-3 * term_scale(side, 4, values) + 1e-9);
    }
  }
}

TEST(WorkedSolution, TheCurvesAsWrittenAreTheSolvedBeams) {
  for (const worked_case& c : cases()) {
    check_curves(c);
  }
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

}  // namespace
}  // namespace kiris::diagram

// Any beam against closed forms of beam tables, each row with the formula it
// comes from; the solved system and the free end's equilibrium on random
// beams, determinate and not; what makes a beam unsolvable, in words.
#include "analysis/solve_beam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/solved_beams.h"

namespace kiris::diagram {
namespace {

struct closed_form {
  std::string source;  // the formula and where the numbers come from
  beam b;
  std::vector<expected_reaction> reactions;
  int indeterminacy;
  located_value max_deflection;  // x < 0: not checked
  std::optional<located_value> min_moment;
};

std::vector<closed_form> closed_forms() {
  const double L = 6;
  const double P = 12;
  const double w = 4;
  std::vector<closed_form> rows;
  rows.push_back({"cantilever, tip load: R = P, M = -PL, y(L) = PL^3/3EI",
                  beam_over(L, {{0, support_kind::fixed}}, {point(L, P)}),
                  {{P, -P * L}},
                  0,
                  {L, P * L * L * L / (3 * ei) * mm},
                  located_value{0, -P * L}});
  rows.push_back({"cantilever, uniform load: R = wL, M = -wL^2/2, y(L) = wL^4/8EI",
                  beam_over(L, {{0, support_kind::fixed}}, {spread(0, L, w, w)}),
                  {{w * L, -w * L * L / 2}},
                  0,
                  {L, w * std::pow(L, 4) / (8 * ei) * mm},
                  located_value{0, -w * L * L / 2}});
  {
    // Prop 3wL/8, fixed end -wL^2/8; y largest at (1 + sqrt 33)/16 L from the
    // prop, 0.4215 L, where it is (39 + 55 sqrt 33)/65536 wL^4/EI, wL^4/185EI.
    const double from_prop = (1 + std::sqrt(33.0)) / 16 * L;
    rows.push_back(
        {"propped cantilever, uniform load: prop 3wL/8, y max wL^4/185EI at 0.4215L",
         beam_over(L, {{0, support_kind::fixed}, {L, support_kind::roller}}, {spread(0, L, w, w)}),
         {{5 * w * L / 8, -w * L * L / 8}, {3 * w * L / 8, std::nullopt}},
         1,
         {L - from_prop, (39 + 55 * std::sqrt(33.0)) / 65536 * w * std::pow(L, 4) / ei * mm},
         located_value{0, -w * L * L / 8}});
  }
  rows.push_back(
      {"fixed at both ends, uniform load: end moments -+wL^2/12, y(L/2) = wL^4/384EI",
       beam_over(L, {{0, support_kind::fixed}, {L, support_kind::fixed}}, {spread(0, L, w, w)}),
       {{w * L / 2, -w * L * L / 12}, {w * L / 2, w * L * L / 12}},
       2,
       {L / 2, w * std::pow(L, 4) / (384 * ei) * mm},
       // Both ends hog by wL^2/12: the smaller x is given.
       located_value{0, -w * L * L / 12}});
  rows.push_back(
      {"fixed at both ends, central point load: end moments -+PL/8, y = PL^3/192EI",
       beam_over(L, {{0, support_kind::fixed}, {L, support_kind::fixed}}, {point(L / 2, P)}),
       {{P / 2, -P * L / 8}, {P / 2, P * L / 8}},
       2,
       {L / 2, P * L * L * L / (192 * ei) * mm},
       located_value{0, -P * L / 8}});
  {
    // Two spans l: ends 3wl/8, middle 10wl/8 = 1.25wl; M = -wl^2/8 over the
    // middle support; y largest 0.4215 l from each end, wl^4/185EI, in both
    // spans alike: the first is given.
    const double l = L / 2;
    const double from_end = (1 + std::sqrt(33.0)) / 16 * l;
    rows.push_back(
        {"two equal spans, uniform load: middle reaction 1.25wl, M = -wl^2/8 over it",
         beam_over(L,
                   {{0, support_kind::pin}, {l, support_kind::roller}, {L, support_kind::roller}},
                   {spread(0, L, w, w)}),
         {{3 * w * l / 8, std::nullopt},
          {1.25 * w * l, std::nullopt},
          {3 * w * l / 8, std::nullopt}},
         1,
         {from_end, (39 + 55 * std::sqrt(33.0)) / 65536 * w * std::pow(l, 4) / ei * mm},
         located_value{l, -w * l * l / 8}});
  }
  {
    // w rising from 0 to w over the span: R = wL/6 and wL/3;
    // y = w x (7L^4 - 10L^2 x^2 + 3x^4) / (360 L EI), largest at
    // x = L sqrt(1 - sqrt(8/15)) = 0.5193L, where it is 0.00652 wL^4/EI.
    const double x = L * std::sqrt(1 - std::sqrt(8.0 / 15));
    const double y = w * x * (7 * std::pow(L, 4) - 10 * L * L * x * x + 3 * std::pow(x, 4)) /
                     (360 * L * ei) * mm;
    rows.push_back(
        {"simply supported, triangular load: y max 0.00652wL^4/EI at 0.5193L",
         beam_over(L, {{0, support_kind::pin}, {L, support_kind::roller}}, {spread(0, L, 0, w)}),
         {{w * L / 6, std::nullopt}, {w * L / 3, std::nullopt}},
         0,
         {x, y},
         std::nullopt});
  }
  {
    // Supports at 0 and a, P at the tip a + c: R1 = -Pc/a, R2 = P(a + c)/a,
    // M = -Pc over the support, y(tip) = Pc^2(a + c)/3EI.
    const double a = 4;
    const double c = 2;
    rows.push_back(
        {"overhang, tip load: R1 = -Pc/a, y(tip) = Pc^2(a + c)/3EI",
         beam_over(a + c, {{0, support_kind::pin}, {a, support_kind::roller}}, {point(a + c, P)}),
         {{-P * c / a, std::nullopt}, {P * (a + c) / a, std::nullopt}},
         0,
         {a + c, P * c * c * (a + c) / (3 * ei) * mm},
         located_value{a, -P * c}});
  }
  return rows;
}

TEST(AnyBeam, AgreesWithTheClosedFormsOfBeamTables) {
  for (const closed_form& row : closed_forms()) {
    SCOPED_TRACE(row.source);
    const beam_solution solution = solved(row.b);
    const beam_summary s = summarize(solution, std::nullopt);
    EXPECT_EQ(solution.indeterminacy, row.indeterminacy);
    ASSERT_EQ(solution.reactions.size(), row.reactions.size());
    double force_scale = 0;
    for (const auto& r : row.reactions) {
      force_scale += std::fabs(r.force);
    }
    for (std::size_t k = 0; k < row.reactions.size(); ++k) {
      SCOPED_TRACE("support " + std::to_string(k + 1));
      const reaction& got = solution.reactions[k];
      EXPECT_NEAR(got.force, row.reactions[k].force, 1e-12 * force_scale);
      ASSERT_EQ(got.moment.has_value(), row.reactions[k].moment.has_value());
      if (got.moment) {
        EXPECT_NEAR(*got.moment, *row.reactions[k].moment, 1e-12 * force_scale * row.b.length);
      }
    }
    EXPECT_NEAR(s.max_deflection.value, row.max_deflection.value,
                1e-11 * std::fabs(row.max_deflection.value));
    EXPECT_NEAR(s.max_deflection.x, row.max_deflection.x, 1e-7 * row.b.length);
    if (row.min_moment) {
      EXPECT_NEAR(s.min_moment.value, row.min_moment->value,
                  1e-12 * std::fabs(row.min_moment->value));
      EXPECT_EQ(s.min_moment.x, row.min_moment->x);
    }
    // Every support holds: no deflection there, not even rounding.
    for (const support& sup : row.b.supports) {
      EXPECT_EQ(solution.value(quantity::deflection, sup.x, side::right), 0) << "x = " << sup.x;
      if (sup.kind == support_kind::fixed) {
        EXPECT_EQ(solution.value(quantity::slope, sup.x, side::right), 0) << "x = " << sup.x;
      }
    }
  }
}

// On random beams: the rows of the solved system hold; the beam's free end
// carries nothing (V and M just past x = length vanish); v = 0 at every
// support and θ = 0 at every fixed one; each segment's polynomials give the
// bracket sums' values.
TEST(AnyBeam, SolvesRandomBeamsToEquilibriumAndTheirSupportsConditions) {
  std::mt19937_64 random(20261216);
  int indeterminate = 0;
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    beam b = random_beam(random, {2 + trial % 3, 1 + trial % 7});
    if (!check_beam(b).empty()) {
      continue;
    }
    const beam_solution s = solved(b);
    indeterminate += s.indeterminacy > 0 ? 1 : 0;
    double load_scale = 1;
    for (const load& l : b.loads) {
      load_scale += std::fabs(l.value) + std::fabs(l.value_to);
    }
    const double tolerance = 1e-10 * load_scale * b.length * b.length;
    for (const condition& row : s.system.rows) {
      double lhs = 0;
      for (std::size_t k = 0; k < row.coefficients.size(); ++k) {
        lhs += row.coefficients[k] * s.system.solution[k];
      }
      EXPECT_NEAR(lhs, row.rhs, tolerance * std::pow(b.length, 2));
    }
    EXPECT_NEAR(s.value(quantity::shear, b.length, side::right), 0, tolerance);
    EXPECT_NEAR(s.value(quantity::moment, b.length, side::right), 0, tolerance * b.length);
    for (const support& sup : b.supports) {
      EXPECT_EQ(s.value(quantity::deflection, sup.x, side::right), 0);
      if (sup.kind == support_kind::fixed) {
        EXPECT_EQ(s.value(quantity::slope, sup.x, side::right), 0);
      }
    }
    std::array<double, 4> scale{};
    for (quantity q : {quantity::shear, quantity::moment, quantity::slope, quantity::deflection}) {
      for (double x : s.breakpoints) {
        for (side from : {side::left, side::right}) {
          auto& largest = scale[static_cast<std::size_t>(q)];
          largest = std::max(largest, std::fabs(s.raw_value(q, x, from)));
        }
      }
    }
    for (const segment& seg : s.segments) {
      const double x = (seg.from + seg.to) / 2;
      for (quantity q :
           {quantity::shear, quantity::moment, quantity::slope, quantity::deflection}) {
        const auto& c = seg.poly[static_cast<std::size_t>(q)];
        double from_poly = 0;
        for (std::size_t k = c.size(); k-- > 0;) {
          from_poly = from_poly * (x - seg.from) + c[k];
        }
        const double direct = s.raw_value(q, x, side::right);
        // The expansion about the segment's start rounds differently from
        // the brackets: within a hundred times their rounding bound.
        EXPECT_NEAR(
            from_poly, direct,
            1e-11 * scale[static_cast<std::size_t>(q)] + 100 * s.rounding_bound(q, x, side::right))
            << "quantity " << static_cast<int>(q) << " at " << x;
      }
    }
  }
  EXPECT_GT(indeterminate, 100);
}

TEST(AnyBeam, SaysInWordsWhatMakesABeamUnsolvable) {
  struct row {
    const char* why;
    beam b;
    std::vector<std::string> problems;
  };
  const auto stiffness = [](double e, double i) {
    beam b = beam_over(4, {{0, support_kind::fixed}}, {point(4, 1)});
    b.e = e;
    b.i = i;
    return b;
  };
  const std::vector<row> rows{
      {"E·I under the least double, whose slopes would all be 0",
       stiffness(1e-200, 1e-200),
       {"E·I of E = 1e-200 GPa and I = 1e-200 m^4 is beyond the range of a double"}},
      {"E·I past the largest double",
       stiffness(1e200, 1e200),
       {"E·I of E = 1e+200 GPa and I = 1e+200 m^4 is beyond the range of a double"}},
      {"a lone pin lets the beam turn",
       beam_over(4, {{1, support_kind::pin}}, {point(2, 1)}),
       {"a single pin at x = 1 cannot hold the beam: it turns about it; add a support or fix "
        "this one"}},
      {"no support at all", beam_over(4, {}, {point(2, 1)}), {"no support holds the beam"}},
      {"a length whose cube passes the range of a double",
       beam_over(1e100, {{0, support_kind::fixed}}, {point(1, 1)}),
       {"the loads and lengths are too large to solve in double precision: the reactions, "
        "slopes or deflections would pass 1e280"}},
      {"two supports at one place",
       beam_over(4, {{1, support_kind::pin}, {1, support_kind::roller}}, {}),
       {"supports 1 and 2 stand at one x = 1"}},
      {"positions off the beam and a load that runs backwards",
       beam_over(4, {{0, support_kind::fixed}, {5, support_kind::roller}},
                 {point(-1, 1), spread(3, 2, 1, 1)}),
       {"support 2: x = 5 lies outside the beam [0, 4]",
        "load 1: x = -1 lies outside the beam [0, 4]", "load 2: to = 2 is not past from = 3"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    EXPECT_EQ(check_beam(r.b), r.problems);
  }
  beam bad = beam_over(4, {{0, support_kind::fixed}}, {});
  bad.e = 0;
  bad.i = std::numeric_limits<double>::infinity();
  EXPECT_EQ(check_beam(bad), (std::vector<std::string>{"E = 0 is not a positive finite number",
                                                       "I = inf is not a positive finite number"}));
}

}  // namespace
}  // namespace kiris::diagram

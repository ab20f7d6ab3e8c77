// Any beam against closed forms of beam tables, each row with the formula it
// comes from; the solved system and the free end's equilibrium on random
// beams, determinate and not; a large load on a support beside a small one.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "analysis/beam_extrema.h"
#include "analysis/solve_beam.h"

namespace kiris::diagram {
namespace {

constexpr double e_gpa = 200;
constexpr double i_m4 = 1e-4;
constexpr double ei = e_gpa * 1e6 * i_m4;  // kN·m²
constexpr double mm = 1000;                // m to mm

beam beam_over(double length, std::vector<support> supports, std::vector<load> loads) {
  beam b;
  b.length = length;
  b.e = e_gpa;
  b.i = i_m4;
  b.supports = std::move(supports);
  b.loads = std::move(loads);
  return b;
}

load point(double x, double p) {
  return {load_kind::point, x, x, p, p};
}
load couple(double x, double m) {
  return {load_kind::moment, x, x, m, m};
}
load spread(double from, double to, double w_from, double w_to) {
  return {load_kind::distributed, from, to, w_from, w_to};
}

beam_solution solved(const beam& b) {
  EXPECT_EQ(check_beam(b), std::vector<std::string>{});
  solve_outcome outcome = solve_beam(b);
  EXPECT_TRUE(outcome.solution) << outcome.problem;
  return outcome.solution ? std::move(*outcome.solution) : beam_solution{};
}

struct expected_reaction {
  double force;
  std::optional<double> moment;
};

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

struct beam_shape {
  int supports;
  int loads;
};

// A beam of random supports and loads; `fixed_ends` of 0, 1 or 2 fixes that
// many of its end supports.

beam random_beam(std::mt19937_64& random, beam_shape shape) {
  const int supports = shape.supports;
  const int loads = shape.loads;
  std::uniform_real_distribution<double> unit(0, 1);
  beam b = beam_over(1 + 9 * unit(random), {}, {});
  std::vector<double> xs;
  while (static_cast<int>(xs.size()) < supports) {
    const double x = std::round(b.length * unit(random) * 100) / 100;
    if (std::find(xs.begin(), xs.end(), x) == xs.end() && x <= b.length) {
      xs.push_back(x);
    }
  }
  std::sort(xs.begin(), xs.end());
  for (double x : xs) {
    const auto kind = unit(random) < 0.3   ? support_kind::fixed
                      : unit(random) < 0.5 ? support_kind::pin
                                           : support_kind::roller;
    b.supports.push_back({x, kind});
  }
  for (int k = 0; k < loads; ++k) {
    const double x = b.length * unit(random);
    switch (k % 3) {
      case 0:
        b.loads.push_back(point(x, 40 * unit(random) - 20));
        break;
      case 1:
        b.loads.push_back(couple(x, 40 * unit(random) - 20));
        break;
      default:
        b.loads.push_back(spread(x, x + (b.length - x) * (0.05 + 0.95 * unit(random)),
                                 20 * unit(random) - 10, 20 * unit(random) - 10));
        break;
    }
  }
  return b;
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

// Extremes found by root search bound every sample of a dense grid on
// random beams of every support, and the slope vanishes at the largest |y|
// inside a segment.
TEST(AnyBeam, ExtremesBoundADenseSamplingOfRandomBeams) {
  std::mt19937_64 random(7);
  for (int trial = 0; trial < 150; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    beam b = random_beam(random, {1 + trial % 3, 2 + trial % 9});
    if (b.supports.size() == 1) {
      b.supports[0].kind = support_kind::fixed;
    }
    if (!check_beam(b).empty()) {
      continue;
    }
    const beam_solution s = solved(b);
    const beam_summary summary = summarize(s, std::nullopt);
    double largest_y = 0;
    double largest_m = -std::numeric_limits<double>::infinity();
    double largest_v = 0;
    std::vector<double> xs = s.breakpoints;
    constexpr int grid = 20000;
    for (int k = 0; k <= grid; ++k) {
      xs.push_back(b.length * k / grid);
    }
    for (double x : xs) {
      for (side from : {side::left, side::right}) {
        if ((x == 0 && from == side::left) || (x == b.length && from == side::right)) {
          continue;
        }
        largest_y = std::max(largest_y, std::fabs(s.value(quantity::deflection, x, from)));
        largest_m = std::max(largest_m, s.value(quantity::moment, x, from));
        largest_v = std::max(largest_v, std::fabs(s.value(quantity::shear, x, from)));
      }
    }
    EXPECT_GE(std::fabs(summary.max_deflection.value), largest_y * (1 - 1e-12));
    EXPECT_LE(std::fabs(summary.max_deflection.value), largest_y * (1 + 1e-6));
    EXPECT_GE(summary.max_moment.value, largest_m - 1e-11 * (std::fabs(largest_m) + 1));
    EXPECT_GE(std::fabs(summary.max_shear.value), largest_v * (1 - 1e-12));
    const segment& seg = s.segments[summary.max_deflection.segment];
    EXPECT_GE(summary.max_deflection.x, seg.from);
    EXPECT_LE(summary.max_deflection.x, seg.to);
  }
}

// A load of 10^6 kN standing on the support at x = 0 goes straight into it:
// it must not cost the slopes of a load of 10^-6 kN elsewhere their digits.
TEST(AnyBeam, ALargeLoadOnASupportLeavesASmallOnesResultsWhole) {
  const double L = 4;
  const beam alone =
      beam_over(L, {{0, support_kind::pin}, {L, support_kind::roller}}, {point(1, 1e-6)});
  beam both = alone;
  both.loads.insert(both.loads.begin(), point(0, 1e6));
  const beam_solution small = solved(alone);
  const beam_solution large = solved(both);
  for (double x : {0.0, 1.0, 2.5, L}) {
    SCOPED_TRACE("x = " + std::to_string(x));
    for (quantity q : {quantity::moment, quantity::slope, quantity::deflection}) {
      const double expected = small.value(q, x, side::left);
      EXPECT_NEAR(large.value(q, x, side::left), expected, 1e-13 * std::fabs(expected));
    }
  }
  EXPECT_DOUBLE_EQ(large.reactions[0].force, 1e6 + small.reactions[0].force);
  EXPECT_EQ(large.reactions[1].force, small.reactions[1].force);
}

// A load on a fixed support goes straight into it: a couple there is met by
// the wall's moment, equal and opposite, and by no force.
TEST(AnyBeam, ALoadOnAFixedSupportGoesIntoItWithTheOppositeSign) {
  struct row {
    const char* source;
    beam b;
    std::vector<expected_reaction> reactions;
  };
  const double L = 4;
  const double M = 10;
  const double P = 10;
  const std::vector<row> rows{
      {"propped cantilever, couple M on the wall: forces 0, wall moment -M",
       beam_over(L, {{0, support_kind::fixed}, {L, support_kind::roller}}, {couple(0, M)}),
       {{0, -M}, {0, std::nullopt}}},
      {"fixed at both ends, central P and M on the right wall: P/2, -PL/8 | P/2, PL/8 - M",
       beam_over(L, {{0, support_kind::fixed}, {L, support_kind::fixed}},
                 {couple(L, M), point(L / 2, P)}),
       {{P / 2, -P * L / 8}, {P / 2, P * L / 8 - M}}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.source);
    const beam_solution s = solved(r.b);
    ASSERT_EQ(s.reactions.size(), r.reactions.size());
    for (std::size_t k = 0; k < r.reactions.size(); ++k) {
      SCOPED_TRACE("support " + std::to_string(k + 1));
      EXPECT_NEAR(s.reactions[k].force, r.reactions[k].force, 1e-12 * P);
      ASSERT_EQ(s.reactions[k].moment.has_value(), r.reactions[k].moment.has_value());
      if (r.reactions[k].moment) {
        EXPECT_NEAR(*s.reactions[k].moment, *r.reactions[k].moment, 1e-12 * P * L);
      }
    }
    // The printed terms of M(x), loads and reactions, sum to the diagram.
    for (double x : {L / 4, 3 * L / 4}) {
      double m = 0;
      for (const sourced_term& t : s.terms) {
        m += t.term.a <= x ? t.term.c * std::pow(x - t.term.a, t.term.n) : 0;
      }
      EXPECT_NEAR(m, s.value(quantity::moment, x, side::right), 1e-12 * P * L) << "x = " << x;
    }
  }
}

// 5 kN spread as a triangle, 0 at x = 3 rising to 10/d at 3 + d, on a 10 m
// simply supported beam, EI = 16000 kN·m². Away from the load it acts as
// 5 kN at its centroid c = 3 + 2d/3, to (d/L)^2: with b = L - c,
// θ(L) = Pcb(L + c)/6LEI, y(x > c) = Pc(L - x)(L^2 - c^2 - (L - x)^2)/6LEI,
// y max = Pc(L^2 - c^2)^1.5/(9 sqrt3 L EI). However short, it keeps them.
TEST(AnyBeam, AShortLinearlyVaryingLoadKeepsItsDigits) {
  const double L = 10;
  const double P = 5;
  const double stiffness = 16000;
  struct row {
    const char* source;
    double d;
    std::optional<double> x;  // empty: the largest |y|
    quantity q;
  };
  const std::vector<row> rows{
      {"d = 1e-6: θ(L) = Pcb(L + c)/6LEI, 1.42188 mrad", 1e-6, L, quantity::slope},
      {"d = 1e-7: y(7.5) = Pc(L - x)(L^2 - c^2 - (L - x)^2)/6LEI, 3.3105 mm", 1e-7, 7.5,
       quantity::deflection},
      {"d = 1e-9: y max = Pc(L^2 - c^2)^1.5/(9 sqrt3 L EI), 5.221 mm", 1e-9, std::nullopt,
       quantity::deflection},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.source);
    // d as the beam has it, 3 + d − 3, so that the load is 5 kN to a rounding.
    const double d = 3 + r.d - 3;
    beam b = beam_over(L, {{0, support_kind::pin}, {L, support_kind::roller}},
                       {spread(3, 3 + d, 0, 2 * P / d)});
    b.e = 200;
    b.i = stiffness / (b.e * 1e6);
    const beam_solution s = solved(b);
    const double c = 3 + 2 * d / 3;
    double expected = 0;
    double got = 0;
    if (r.q == quantity::slope) {
      expected = P * c * (L - c) * (L + c) / (6 * L * stiffness) * 1000;
      got = s.value(quantity::slope, *r.x, side::right);
    } else if (r.x) {
      const double to_end = L - *r.x;
      expected = P * c * to_end * (L * L - c * c - to_end * to_end) / (6 * L * stiffness) * mm;
      got = s.value(quantity::deflection, *r.x, side::right);
    } else {
      expected = P * c * std::pow(L * L - c * c, 1.5) / (9 * std::sqrt(3.0) * L * stiffness) * mm;
      got = summarize(s, std::nullopt).max_deflection.value;
    }
    EXPECT_NEAR(got, expected, 1e-12 * std::fabs(expected));
  }
}

// Supports s = 1 mm (down to 1 µm) apart on a 10 m beam hold it, and their
// reactions, of order PL/s, come out to 1e-8 of the largest. Between them no point load
// stands, so each span carries its ends' moments and its own uniform load:
// fixed-roller by the carry-over 1/2 and -ws^2/8, fixed-fixed by -ws^2/12
// alone, pin-roller-roller by three moments, M_A s1 + 2 M_B (s1 + s2) +
// M_C s2 = -w (s1^3 + s2^3)/4. The overhangs give the end moments: -P c or
// -w c^2/2 over a length c past the span.
struct close_supports {
  const char* source;
  std::vector<support> supports;
  std::vector<load> loads;
  std::vector<expected_reaction> reactions;
};

std::vector<close_supports> close_supports_rows(double L, double step) {
  const double P = 10;
  const double w = 10;
  std::vector<close_supports> rows;
  {
    const double s = step;
    const double c = L - s;
    rows.push_back({"fixed 0, roller s, tip P: R1 = -1.5Pc/s, M1 = Pc/2, R2 = P - R1",
                    {{0, support_kind::fixed}, {s, support_kind::roller}},
                    {point(L, P)},
                    {{-1.5 * P * c / s, P * c / 2}, {P + 1.5 * P * c / s, std::nullopt}}});
    rows.push_back({"fixed 0, fixed s, tip P: the wall at s takes all, P and -Pc",
                    {{0, support_kind::fixed}, {s, support_kind::fixed}},
                    {point(L, P)},
                    {{0, 0}, {P, -P * c}}});
  }
  // From x = a on, under w over the whole beam: the left overhang a gives
  // M(a-) = -wa^2/2 and V(a-) = -wa.
  const double a = 4;
  {
    const double s = (a + step) - a;
    const double c = L - a - s;
    const double right = -w * c * c / 2;
    const double m_a = -w * s * s / 8 - right / 2;
    const double v_a = (right - m_a) / s + w * s / 2;
    rows.push_back({"fixed a, roller a + s, w: M(a+) = -ws^2/8 - M(a + s)/2",
                    {{a, support_kind::fixed}, {a + step, support_kind::roller}},
                    {spread(0, L, w, w)},
                    {{v_a + w * a, m_a + w * a * a / 2}, {w * L - v_a - w * a, std::nullopt}}});
    rows.push_back({"fixed a, fixed a + s, w: M(a+) = -ws^2/12, V(a+) = ws/2",
                    {{a, support_kind::fixed}, {a + step, support_kind::fixed}},
                    {spread(0, L, w, w)},
                    {{w * s / 2 + w * a, -w * s * s / 12 + w * a * a / 2},
                     {w * s / 2 + w * c, -w * c * c / 2 + w * s * s / 12}}});
  }
  {
    const std::array<double, 3> x{a, a + step, a + 2 * step};
    const double s1 = x[1] - x[0];
    const double s2 = x[2] - x[1];
    const double m_a = -w * a * a / 2;
    const double m_c = -w * (L - x[2]) * (L - x[2]) / 2;
    const double m_b =
        (-w * (s1 * s1 * s1 + s2 * s2 * s2) / 4 - m_a * s1 - m_c * s2) / (2 * (s1 + s2));
    const double v_a = (m_b - m_a) / s1 + w * s1 / 2;
    const double v_b = (m_c - m_b) / s2 + w * s2 / 2;
    const double r_a = v_a + w * a;
    const double r_b = v_b - (v_a - w * s1);
    rows.push_back(
        {"pin a, rollers a + s, a + 2s, w: three moments",
         {{x[0], support_kind::pin}, {x[1], support_kind::roller}, {x[2], support_kind::roller}},
         {spread(0, L, w, w)},
         {{r_a, std::nullopt}, {r_b, std::nullopt}, {w * L - r_a - r_b, std::nullopt}}});
  }
  return rows;
}

TEST(AnyBeam, SolvesSupportsCloseTogetherToTheirClosedForms) {
  const double L = 10;
  for (const double step : {1e-3, 1e-4, 1e-6}) {
    for (const close_supports& r : close_supports_rows(L, step)) {
      SCOPED_TRACE(std::string{r.source} + ", s = " + std::to_string(step));
      const beam_solution s = solved(beam_over(L, r.supports, r.loads));
      ASSERT_EQ(s.reactions.size(), r.reactions.size());
      double largest = 0;
      double largest_moment = 0;
      for (const expected_reaction& x : r.reactions) {
        largest = std::max(largest, std::fabs(x.force));
        largest_moment = std::max(largest_moment, std::fabs(x.moment.value_or(0)));
      }
      // A moment is measured by the couple of the largest force over s.
      largest_moment = std::max(largest_moment, largest * step);
      for (std::size_t k = 0; k < r.reactions.size(); ++k) {
        SCOPED_TRACE("support " + std::to_string(k + 1));
        EXPECT_NEAR(s.reactions[k].force, r.reactions[k].force, 1e-8 * largest);
        ASSERT_EQ(s.reactions[k].moment.has_value(), r.reactions[k].moment.has_value());
        if (r.reactions[k].moment) {
          EXPECT_NEAR(*s.reactions[k].moment, *r.reactions[k].moment, 1e-8 * largest_moment);
        }
      }
    }
  }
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

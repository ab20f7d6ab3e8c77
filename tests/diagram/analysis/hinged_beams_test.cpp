// Beams with hinges, springs, rotational springs and settlements against
// closed forms from statics and the elastic curve, against their limits
// (a stiff rotational spring is a fixed support, a stiff spring a pin), and
// random ones against equilibrium and every condition they were solved for.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/solved_beams.h"

namespace kiris::diagram {
namespace {

beam with_hinges(beam b, const std::vector<double>& xs) {
  for (const double x : xs) {
    b.hinges.push_back({x});
  }
  return b;
}

support spring_at(double x, double k) {
  return {x, support_kind::spring, k};
}

support settled(support s, double delta) {
  s.settlement = delta;
  return s;
}

support rotating(support s, double k_rotation) {
  s.k_rotation = k_rotation;
  return s;
}

struct closed_form {
  const char* why;
  beam b;
  std::vector<expected_reaction> reactions;
};

TEST(HingedBeam, MatchesClosedForms) {
  constexpr double w = 10;  // kN/m
  constexpr double length = 6;
  constexpr double k = 5000;      // kN/m
  constexpr double delta = 0.01;  // m
  constexpr double l3 = length * length * length;
  // A propped cantilever whose prop is a spring: R = (3wL/8) / (1 + 3EI/(kL³)).
  const double r_spring = 3 * w * length / 8 / (1 + 3 * ei / (k * l3));
  // A prop that stands δ lower pulls the tip down by R = 3EIδ/L³.
  const double r_settled = 3 * ei * delta / l3;
  // The middle support of two equal spans settled by δ: the load at the
  // middle of a span 2L that deflects it δ, P·(2L)³/(48EI) = δ.
  const double p_middle = 6 * ei * delta / l3;
  // A rotational spring at the pinned end of a simple span under w: its
  // hogging moment m from θ_w − m·L/(3EI) = m/k_r, θ_w = wL³/(24EI).
  const double k_r = 20000;
  const double m_spring = w * l3 / (24 * ei) / (1 / k_r + length / (3 * ei));
  const std::vector<closed_form> rows{
      {"a Gerber beam: the hung span's end force carried by the cantilevered one, by statics",
       with_hinges(
           beam_over(
               12, {{0, support_kind::pin}, {6, support_kind::roller}, {12, support_kind::roller}},
               {spread(0, 12, w, w)}),
           {8}),
       {{2 * w, std::nullopt}, {8 * w, std::nullopt}, {2 * w, std::nullopt}}},
      {"a load on the hinge counted once: the hung span takes none of it, by ΣM about the hinge",
       with_hinges(
           beam_over(
               12, {{0, support_kind::pin}, {6, support_kind::roller}, {12, support_kind::roller}},
               {point(8, 30)}),
           {8}),
       {{-10, std::nullopt}, {40, std::nullopt}, {0, std::nullopt}}},
      {"a hinge over the middle support parts two simple spans",
       with_hinges(
           beam_over(
               12, {{0, support_kind::pin}, {6, support_kind::roller}, {12, support_kind::roller}},
               {spread(0, 12, w, w)}),
           {6}),
       {{3 * w, std::nullopt}, {6 * w, std::nullopt}, {3 * w, std::nullopt}}},
      {"a hinge beside a fixed support with a prop: the propped part hangs from the cantilever",
       with_hinges(beam_over(6, {{0, support_kind::fixed}, {6, support_kind::roller}},
                             {spread(0, 6, w, w)}),
                   {2}),
       {{4 * w, -6 * w}, {2 * w, std::nullopt}}},
      {"a load on a spring goes into it whole",
       beam_over(length, {{0, support_kind::pin}, spring_at(length, k)}, {point(length, 30)}),
       {{0, std::nullopt}, {30, std::nullopt}}},
      {"a propped cantilever on a spring",
       beam_over(length, {{0, support_kind::fixed}, spring_at(length, k)},
                 {spread(0, length, w, w)}),
       {{w * length - r_spring, -(w * length * length / 2 - r_spring * length)},
        {r_spring, std::nullopt}}},
      {"a propped cantilever whose prop settles",
       beam_over(length, {{0, support_kind::fixed}, settled({length, support_kind::roller}, delta)},
                 {}),
       {{r_settled, -r_settled * length}, {-r_settled, std::nullopt}}},
      {"two spans whose middle support settles",
       beam_over(2 * length,
                 {{0, support_kind::pin},
                  settled({length, support_kind::roller}, delta),
                  {2 * length, support_kind::roller}},
                 {}),
       {{p_middle / 2, std::nullopt}, {-p_middle, std::nullopt}, {p_middle / 2, std::nullopt}}},
      {"a simple span with a rotational spring at its pinned end",
       beam_over(length, {rotating({0, support_kind::pin}, k_r), {length, support_kind::roller}},
                 {spread(0, length, w, w)}),
       {{w * length / 2 + m_spring / length, -m_spring},
        {w * length / 2 - m_spring / length, std::nullopt}}},
  };
  for (const closed_form& r : rows) {
    SCOPED_TRACE(r.why);
    const beam_solution s = solved(r.b);
    ASSERT_EQ(s.reactions.size(), r.reactions.size());
    for (std::size_t j = 0; j < r.reactions.size(); ++j) {
      SCOPED_TRACE("support " + std::to_string(j + 1));
      EXPECT_NEAR(s.reactions[j].force, r.reactions[j].force,
                  1e-9 * (1 + std::fabs(r.reactions[j].force)));
      ASSERT_EQ(s.reactions[j].moment.has_value(), r.reactions[j].moment.has_value());
      if (r.reactions[j].moment) {
        EXPECT_NEAR(*s.reactions[j].moment, *r.reactions[j].moment,
                    1e-9 * (1 + std::fabs(*r.reactions[j].moment)));
      }
    }
  }
}

// A spring sinks by all it carries: a load standing on it as well as the
// bending that reaches it.
TEST(HingedBeam, SinksASpringByTheLoadOnIt) {
  const beam b = beam_over(6, {{0, support_kind::pin}, spring_at(6, 5000)}, {point(6, 30)});
  const beam_solution s = solved(b);
  EXPECT_NEAR(s.value(quantity::deflection, 6, side::right), 30.0 / 5000 * mm, 1e-12);
  EXPECT_NEAR(s.value(quantity::deflection, 3, side::right), 30.0 / 5000 * mm / 2, 1e-12);
}

// What each support and hinge holds, read back from the solved curve: y =
// δ under a settled support and R/k under a spring (mm, downward), θ =
// M/k_r at a rotational spring, M = 0 at a hinge with a kink of θ there.
TEST(HingedBeam, HoldsItsConditionsOnTheCurve) {
  const beam b = with_hinges(beam_over(14,
                                       {rotating({0, support_kind::pin}, 3e4),
                                        spring_at(5, 8000),
                                        settled({9, support_kind::roller}, 0.004),
                                        {14, support_kind::roller}},
                                       {spread(0, 14, 12, 4), point(11, 30)}),
                             {7});
  const beam_solution s = solved(b);
  EXPECT_NEAR(s.value(quantity::deflection, 5, side::right), s.reactions[1].force / 8000 * mm,
              1e-9);
  EXPECT_NEAR(s.value(quantity::deflection, 9, side::right), 4, 1e-9);
  EXPECT_NEAR(s.value(quantity::deflection, 14, side::right), 0, 1e-12);
  // θ in mrad, the couple in kNm: θ·k_r/1000 = M.
  EXPECT_NEAR(s.value(quantity::slope, 0, side::right) * 3e4 / mm, *s.reactions[0].moment, 1e-9);
  EXPECT_NEAR(s.value(quantity::moment, 7, side::right), 0, 1e-9);
  EXPECT_NEAR(s.value(quantity::deflection, 7, side::left),
              s.value(quantity::deflection, 7, side::right), 1e-12);
  EXPECT_GT(
      std::fabs(s.value(quantity::slope, 7, side::left) - s.value(quantity::slope, 7, side::right)),
      1e-3);
  ASSERT_EQ(s.hinges, std::vector<double>{7});
}

// A Gerber beam sinks most at its hinge, where the curve has a kink and no
// slope vanishes: the largest |y| is found at that breakpoint.
TEST(HingedBeam, FindsTheLargestDeflectionAtAKink) {
  const beam b = with_hinges(
      beam_over(12, {{0, support_kind::pin}, {6, support_kind::roller}, {12, support_kind::roller}},
                {spread(0, 12, 10, 10)}),
      {8});
  const beam_solution s = solved(b);
  const beam_summary summary = summarize(s, std::nullopt);
  EXPECT_EQ(summary.max_deflection.x, 8);
  EXPECT_EQ(summary.max_deflection.value, s.value(quantity::deflection, 8, side::right));
}

// A fixed support is the limit of a stiff rotational spring, a pin the limit
// of a stiff spring, and a soft rotational spring leaves a pin: each beam's
// reactions and deflections come to the limit's as the stiffness grows.
TEST(HingedBeam, ComesToItsLimitsAsTheSpringsStiffen) {
  struct limit {
    const char* why;
    beam sprung;
    beam plain;
    double tolerance;  // relative, for the stiffness chosen
  };
  const std::vector<load> loads{spread(0, 8, 10, 10), point(3, 25)};
  const support far{8, support_kind::roller};
  const std::vector<limit> rows{
      {"a stiff rotational spring on a pin is a fixed support",
       beam_over(8, {rotating({0, support_kind::pin}, 1e12), far}, loads),
       beam_over(8, {{0, support_kind::fixed}, far}, loads), 1e-6},
      {"a soft rotational spring leaves the pin as it is",
       beam_over(8, {rotating({0, support_kind::pin}, 1e-6), far}, loads),
       beam_over(8, {{0, support_kind::pin}, far}, loads), 1e-6},
      {"a stiff spring is a pin",
       beam_over(8, {{0, support_kind::fixed}, spring_at(5, 1e13), far}, loads),
       beam_over(8, {{0, support_kind::fixed}, {5, support_kind::pin}, far}, loads), 1e-6},
      {"a stiff spring under a hinge is a pin under it",
       with_hinges(beam_over(8, {{0, support_kind::fixed}, spring_at(5, 1e13), far}, loads), {5}),
       with_hinges(beam_over(8, {{0, support_kind::fixed}, {5, support_kind::pin}, far}, loads),
                   {5}),
       1e-6},
  };
  for (const limit& r : rows) {
    SCOPED_TRACE(r.why);
    const beam_solution sprung = solved(r.sprung);
    const beam_solution plain = solved(r.plain);
    for (std::size_t j = 0; j < plain.reactions.size(); ++j) {
      EXPECT_NEAR(sprung.reactions[j].force, plain.reactions[j].force,
                  r.tolerance * (1 + std::fabs(plain.reactions[j].force)));
      EXPECT_NEAR(sprung.reactions[j].moment.value_or(0), plain.reactions[j].moment.value_or(0),
                  r.tolerance * (1 + std::fabs(plain.reactions[j].moment.value_or(0))));
    }
    for (double x = 0.5; x < 8; x += 1) {
      EXPECT_NEAR(sprung.value(quantity::deflection, x, side::right),
                  plain.value(quantity::deflection, x, side::right), 1e-6)
          << "at " << x;
    }
  }
}

// Random beams over springs, rotational springs, settled supports and
// hinges: ΣF and ΣM vanish, y and θ run on across every breakpoint but a
// hinge (θ) and each condition the beam was solved for holds.
TEST(HingedBeam, HoldsEquilibriumAndItsConditionsOnRandomBeams) {
  std::mt19937_64 random(20261217);
  std::uniform_real_distribution<double> unit(0, 1);
  int solved_beams = 0;
  for (int n = 0; n < 400; ++n) {
    beam b = random_beam(random, {2 + n % 3, 3});
    for (support& s : b.supports) {
      const double pick = unit(random);
      if (s.kind != support_kind::fixed && pick < 0.3) {
        s = {s.x, support_kind::spring, 1000 + 1e5 * unit(random)};
      } else if (pick < 0.5) {
        s.settlement = 0.02 * unit(random) - 0.01;
      }
      if (s.kind != support_kind::fixed && unit(random) < 0.25) {
        s.k_rotation = 1e3 + 1e5 * unit(random);
      }
    }
    for (int h = 0; h < n % 3; ++h) {
      b.hinges.push_back({std::round(b.length * (0.05 + 0.9 * unit(random)) * 100) / 100});
    }
    if (!check_beam(b).empty()) {
      continue;
    }
    ++solved_beams;
    SCOPED_TRACE("beam " + std::to_string(n));
    const beam_solution s = solved(b);
    double scale = 1;
    for (const load& l : b.loads) {
      scale += std::fabs(l.value) * b.length * b.length;
    }
    for (const support& sup : b.supports) {
      scale += ei * std::fabs(sup.settlement) / b.length;
    }
    // Right of the beam V and M are zero with every load and reaction.
    EXPECT_NEAR(s.value(quantity::shear, b.length, side::right), 0, 1e-9 * scale);
    EXPECT_NEAR(s.value(quantity::moment, b.length, side::right), 0, 1e-9 * scale);
    for (std::size_t j = 0; j < b.supports.size(); ++j) {
      const support& sup = b.supports[j];
      const double y = s.raw_value(quantity::deflection, sup.x, side::right);
      const double expected = sup.kind == support_kind::spring ? s.reactions[j].force / sup.k * mm
                                                               : sup.settlement * mm;
      EXPECT_NEAR(y, expected, 1e-7 * (1 + std::fabs(expected)) + 1e-9 * scale) << "support " << j;
      if (sup.k_rotation) {
        EXPECT_NEAR(s.raw_value(quantity::slope, sup.x, side::right) / mm * *sup.k_rotation,
                    *s.reactions[j].moment,
                    1e-7 * (1 + std::fabs(*s.reactions[j].moment)) + 1e-9 * scale);
      } else if (sup.kind == support_kind::fixed) {
        EXPECT_NEAR(s.raw_value(quantity::slope, sup.x, side::right), 0, 1e-9 * scale);
      }
    }
    for (const hinge& h : b.hinges) {
      EXPECT_NEAR(s.raw_value(quantity::moment, h.x, side::right), 0, 1e-9 * scale)
          << "hinge " << h.x;
    }
    for (const double x : s.breakpoints) {
      EXPECT_NEAR(s.raw_value(quantity::deflection, x, side::left),
                  s.raw_value(quantity::deflection, x, side::right), 1e-9 * scale);
      if (std::find(s.hinges.begin(), s.hinges.end(), x) == s.hinges.end()) {
        EXPECT_NEAR(s.raw_value(quantity::slope, x, side::left),
                    s.raw_value(quantity::slope, x, side::right), 1e-9 * scale);
      }
    }
  }
  EXPECT_GT(solved_beams, 100);
}

}  // namespace
}  // namespace kiris::diagram

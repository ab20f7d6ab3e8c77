// The largest stresses and the checks on beams worked by hand: M and V from
// the statics of a simply supported beam and a cantilever, σ = M·c/I and
// τ = V·S/(I·b) from each section's closed forms, the deflections of a span
// and its overhang from the textbook formulas.
#include "strength/beam_strength.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "analysis/solve_beam.h"
#include "section/rolled_profiles.h"
#include "section/section_shapes.h"

namespace kiris::diagram {
namespace {

constexpr double e_steel = 210;  // GPa

beam simply_supported(double length, double w) {
  beam b;
  b.length = length;
  b.e = e_steel;
  b.supports = {{0, support_kind::pin}, {length, support_kind::roller}};
  b.loads = {{load_kind::distributed, 0, length, w, w}};
  return b;
}

beam cantilever(double length, double p) {
  beam b;
  b.length = length;
  b.e = e_steel;
  b.supports = {{0, support_kind::fixed}};
  b.loads = {{load_kind::point, length, length, p, p}};
  return b;
}

beam on(beam b, const section::section_properties& p) {
  b.i = p.i;
  b.section = beam_section{"", p, ""};
  return b;
}

struct solved {
  beam_solution solution;
  beam_summary summary;
};

solved solve(const beam& b) {
  const solve_outcome outcome = solve_beam(b);
  EXPECT_TRUE(outcome.solution) << outcome.problem;
  return {*outcome.solution, summarize(*outcome.solution, std::nullopt)};
}

// The T of the rows below, flange on top: h = 300, b = 200, tw = 20,
// tf = 30 mm. Flange A1 = 0.006 m² at y1 = 0.285 m, web A2 = 0.0054 m² at
// y2 = 0.135 m: ȳ = (A1·y1 + A2·y2)/(A1 + A2) = 0.002439/0.0114 m.
struct hand_t {
  double a1 = 0.2 * 0.03, y1 = 0.285, a2 = 0.02 * 0.27, y2 = 0.135;
  double centroid = (a1 * y1 + a2 * y2) / (a1 + a2);
  double i = 0.2 * std::pow(0.03, 3) / 12 + a1 * std::pow(y1 - centroid, 2) +
             0.02 * std::pow(0.27, 3) / 12 + a2 * std::pow(y2 - centroid, 2);
  // The centroid lies in the web: the flange and the web above it.
  double s = a1 * (y1 - centroid) + 0.02 * std::pow(0.27 - centroid, 2) / 2;
};

TEST(BeamStrength, LargestStressesOnBeamsWorkedByHand) {
  const double pi = std::numbers::pi;
  const hand_t t;
  const section::section_properties ipe =
      section::profile_section(*section::profile_named("IPE 300"));
  const double tube_i = pi * (std::pow(0.1, 4) - std::pow(0.08, 4)) / 64;
  const double tube_s = (std::pow(0.1, 3) - std::pow(0.08, 3)) / 12;
  // The simply supported beam: L = 6 m, w = 20 kN/m, M = wL²/8 = 90 kNm at
  // midspan, V = wL/2 = 60 kN at the support. The cantilever: L = 2 m, a
  // tip load of 10 kN, M = −20 kNm at the wall and V = 10 kN all along.
  struct row {
    const char* why;
    beam b;
    double sigma_x, sigma, tau_x, tau;  // m, MPa
    fibre at;
  };
  const std::vector<row> rows{
      {"a rectangle sagging: M/(bh²/6) at the bottom in tension, τ = 1.5V/A",
       on(simply_supported(6, 20), section::rectangle_section(0.2, 0.4)), 3,
       90 / (0.2 * 0.4 * 0.4 / 6) * 1e-3, 0, 1.5 * 60 / (0.2 * 0.4) * 1e-3, fibre::bottom},
      {"a circle sagging: M/(πd³/32), τ = 4V/3A",
       on(simply_supported(6, 20), section::circle_section(0.3)), 3,
       90 / (pi * std::pow(0.3, 3) / 32) * 1e-3, 0, 4 * 60 / (3 * pi * 0.15 * 0.15) * 1e-3,
       fibre::bottom},
      {"a rectangle hogging: the top is stretched",
       on(cantilever(2, 10), section::rectangle_section(0.1, 0.2)), 0,
       20 / (0.1 * 0.2 * 0.2 / 6) * 1e-3, 0, 1.5 * 10 / (0.1 * 0.2) * 1e-3, fibre::top},
      {"a T hogging: the bottom is farther from the axis than the stretched top",
       on(cantilever(2, 10), section::t_section(0.3, 0.2, 0.02, 0.03)), 0,
       -20 * t.centroid / t.i * 1e-3, 0, 10 * t.s / (t.i * 0.02) * 1e-3, fibre::bottom},
      {"a T sagging: the bottom in tension",
       on(simply_supported(6, 20), section::t_section(0.3, 0.2, 0.02, 0.03)), 3,
       90 * t.centroid / t.i * 1e-3, 0, 60 * t.s / (t.i * 0.02) * 1e-3, fibre::bottom},
      {"a tube hogging: I = π(D⁴ − d⁴)/64, S = (D³ − d³)/12 over the two walls",
       on(cantilever(2, 10), section::tube_section(0.1, 0.01)), 0, 20 * 0.05 / tube_i * 1e-3, 0,
       10 * tube_s / (tube_i * 0.02) * 1e-3, fibre::top},
      {"an I sagging: its centroid is half its height only to rounding, and the bottom is in "
       "tension",
       on(simply_supported(6, 20), ipe), 3, 90 / ipe.w_bottom * 1e-3, 0,
       60 * ipe.s / (ipe.i * ipe.width_at_s) * 1e-3, fibre::bottom},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const solved s = solve(r.b);
    const std::optional<beam_strength> found = strength_of(r.b, s.solution, s.summary);
    ASSERT_TRUE(found);
    EXPECT_NEAR(found->bending.x, r.sigma_x, 1e-12);
    EXPECT_NEAR(found->bending.stress, r.sigma, std::abs(r.sigma) * 1e-12);
    EXPECT_EQ(found->bending.at, r.at);
    EXPECT_NEAR(found->shear.x, r.tau_x, 1e-12);
    EXPECT_NEAR(found->shear.stress, r.tau, std::abs(r.tau) * 1e-12);
    EXPECT_FALSE(found->checks) << "no limits, no checks";
  }
}

TEST(BeamStrength, NoSectionNoStrength) {
  beam b = simply_supported(6, 20);
  b.i = 8e-5;
  const solved s = solve(b);
  EXPECT_FALSE(strength_of(b, s.solution, s.summary));
}

// The spans a deflection limit is set against, and which are overhangs.
TEST(BeamStrength, SpansRunBetweenSupportsAndBeyondTheOutermost) {
  struct row {
    const char* why;
    std::vector<support> supports;
    std::vector<beam_span> spans;
  };
  const std::vector<row> rows{
      {"a cantilever", {{0, support_kind::fixed}}, {{0, 6, true}}},
      {"fixed in the middle: two cantilevers",
       {{3, support_kind::fixed}},
       {{0, 3, true}, {3, 6, true}}},
      {"two spans, supports out of order",
       {{6, support_kind::roller}, {0, support_kind::pin}, {4, support_kind::roller}},
       {{0, 4, false}, {4, 6, false}}},
      {"overhangs at both ends",
       {{1, support_kind::pin}, {5, support_kind::roller}},
       {{0, 1, true}, {1, 5, false}, {5, 6, true}}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    beam b;
    b.length = 6;
    b.supports = r.supports;
    const std::vector<beam_span> spans = spans_of(b);
    ASSERT_EQ(spans.size(), r.spans.size());
    for (std::size_t k = 0; k < spans.size(); ++k) {
      EXPECT_EQ(spans[k].from, r.spans[k].from);
      EXPECT_EQ(spans[k].to, r.spans[k].to);
      EXPECT_EQ(spans[k].overhang, r.spans[k].overhang);
    }
  }
}

// An IPE 300 of S235 over 6 m under 20 kN/m: σ = 90 kNm / W, τ at the support
// from 60 kN, y = 5wL⁴/(384EI) at midspan.
TEST(BeamStrength, ChecksHoldOrNotAgainstTheirLimits) {
  const section::section_properties ipe =
      section::profile_section(*section::profile_named("IPE 300"));
  const beam b = on(simply_supported(6, 20), ipe);
  const solved s = solve(b);
  const double sigma = 90 / ipe.w_bottom * 1e-3;
  const double tau = 60 * ipe.s / (ipe.i * ipe.width_at_s) * 1e-3;
  const double y = 5 * 20 * std::pow(6, 4) / (384 * e_steel * 1e6 * ipe.i) * 1e3;
  ASSERT_GT(sigma, 160) << "the fixture's stress lies between the two limits below";
  ASSERT_LT(sigma, 170);
  struct row {
    const char* why;
    beam_limits limits;
    std::vector<limit_check> checks;
  };
  const std::vector<row> rows{
      {"σ above 160 MPa, τ well below 90 MPa",
       {std::nullopt, std::nullopt, 160, 90},
       {{check_kind::bending_stress, 3, sigma, 160, sigma / 160, false},
        {check_kind::shear_stress, 0, tau, 90, tau / 90, true}}},
      {"σ below 170 MPa",
       {std::nullopt, std::nullopt, 170, std::nullopt},
       {{check_kind::bending_stress, 3, sigma, 170, sigma / 170, true}}},
      {"y = 19.2 mm within L/300 = 20 mm",
       {300, std::nullopt, std::nullopt, std::nullopt},
       {{check_kind::deflection, 3, y, 20, y / 20, true}}},
      {"but not within 15 mm",
       {std::nullopt, 0.015, std::nullopt, std::nullopt},
       {{check_kind::deflection, 3, y, 15, y / 15, false}}},
      {"no limit given, none checked", {}, {}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    beam limited = b;
    limited.limits = r.limits;
    const std::optional<beam_strength> found = strength_of(limited, s.solution, s.summary);
    ASSERT_TRUE(found);
    ASSERT_TRUE(found->checks);
    ASSERT_EQ(found->checks->size(), r.checks.size());
    for (std::size_t k = 0; k < r.checks.size(); ++k) {
      const limit_check& got = (*found->checks)[k];
      const limit_check& want = r.checks[k];
      EXPECT_EQ(got.what, want.what);
      EXPECT_NEAR(got.x, want.x, 1e-9);
      EXPECT_NEAR(got.value, want.value, want.value * 1e-9);
      EXPECT_NEAR(got.allowed, want.allowed, want.allowed * 1e-12);
      EXPECT_NEAR(got.ratio, want.ratio, want.ratio * 1e-9);
      EXPECT_EQ(got.holds, want.holds);
    }
  }
}

// Pin at 0, roller at l = 4 m, 10 kN at the tip of an a = 2 m overhang: the
// tip falls P·a²·(l + a)/(3EI) against 2a/n, the span rises at most
// P·a·l²/(9√3·EI), at x = l/√3, against l/n.
TEST(BeamStrength, AnOverhangIsHeldToTwiceItsLength) {
  const double p = 10, a = 2, l = 4, n = 250;
  beam b = on(cantilever(l + a, p), section::rectangle_section(0.1, 0.2));
  b.supports = {{0, support_kind::pin}, {l, support_kind::roller}};
  b.limits = beam_limits{n, std::nullopt, std::nullopt, std::nullopt};
  const double ei = b.e * 1e6 * b.i;
  const double span_y = p * a * l * l / (9 * std::sqrt(3.0) * ei) * 1e3;
  const double tip_y = p * a * a * (l + a) / (3 * ei) * 1e3;
  const solved s = solve(b);
  const auto found = strength_of(b, s.solution, s.summary);
  ASSERT_TRUE(found && found->checks);
  ASSERT_EQ(found->checks->size(), 2U);
  const limit_check& span = found->checks->front();
  const limit_check& tip = found->checks->back();
  EXPECT_NEAR(span.x, l / std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(span.value, span_y, span_y * 1e-9);
  EXPECT_NEAR(span.allowed, l / n * 1e3, 1e-12);
  EXPECT_EQ(tip.x, l + a);
  EXPECT_NEAR(tip.value, tip_y, tip_y * 1e-9);
  EXPECT_NEAR(tip.allowed, 2 * a / n * 1e3, 1e-12);
}

}  // namespace
}  // namespace kiris::diagram

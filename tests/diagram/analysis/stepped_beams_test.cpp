// Beams of stretches with their own E and I: what makes them no beam, and
// their slopes, deflections and reactions against the moment-area integrals
// and the compatibility of the released beam, worked out apart from the
// solver's brackets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analysis/solve_beam.h"
#include "analysis/solved_beams.h"
#include "model/beam.h"
#include "support/random_beams.h"

namespace kiris::diagram {
namespace {

beam stepped(std::vector<stiffness_segment> segments) {
  beam b = beam_over(6, {{0, support_kind::fixed}}, {point(6, 10)});
  b.segments = std::move(segments);
  return b;
}

TEST(SteppedBeam, SaysWhatMakesItsSegmentsNoBeam) {
  struct row {
    const char* why;
    beam b;
    std::vector<std::string> problems;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<row> rows{
      {"a segment past the end",
       stepped({{4, 7, std::nullopt, 1e-4}}),
       {"segment 1: to = 7 lies outside the beam [0, 6]"}},
      {"a segment that runs backwards",
       stepped({{3, 2, 70, std::nullopt}}),
       {"segment 1: to = 2 is not past from = 3"}},
      {"neither E nor I",
       stepped({{1, 2, std::nullopt, std::nullopt}}),
       {"segment 1: it gives neither E nor I; a segment gives one of them or both"}},
      {"a zero E and a NaN I",
       stepped({{1, 2, 0, nan}}),
       {"segment 1: E = 0 is not a positive finite number",
        "segment 1: I = nan is not a positive finite number"}},
      {"two segments overlapping",
       stepped({{0, 3, std::nullopt, 1e-4}, {4, 5, 70, std::nullopt}, {2, 4.5, 70, 1e-4}}),
       {"segments 1 and 3 overlap on [2, 3]: each stretch of the beam has one E and one I",
        "segments 2 and 3 overlap on [4, 4.5]: each stretch of the beam has one E and one I"}},
      {"a segment 10^16 times softer than the beam's own",
       stepped({{1, 2, std::nullopt, 1e-20}}),
       {"segment 1: its E·I = 2e-12 kN·m² is beyond what double precision solves beside the "
        "beam's own, E·I = 20000 kN·m²: the E·I of the beam's stretches must lie within a "
        "factor 10¹⁵ of each other, here 1e+16"}},
      {"the beam's own E·I counts only where a stretch keeps it",
       stepped({{0, 6, std::nullopt, 1e-20}}),
       {}},
      {"segments that touch are a beam",
       stepped({{0, 3, std::nullopt, 1e-4}, {3, 6, 70, std::nullopt}}),
       {}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    EXPECT_EQ(check_beam(r.b), r.problems);
  }
}

// ∫ (L − x)^n / EI(x) dx over the beam, by stretches: (L − x1)^(n+1) −
// (L − x2)^(n+1) over (n + 1)·EI each, the moment-area integrals of a
// cantilever fixed at 0.
double moment_area(const beam& b, int n) {
  double total = 0;
  for (const beam_stretch& s : stretches_of(b)) {
    total += (std::pow(b.length - s.from, n + 1) - std::pow(b.length - s.to, n + 1)) /
             ((n + 1) * s.rigidity);
  }
  return total;
}

beam cantilever(std::vector<stiffness_segment> segments, std::vector<load> loads) {
  beam b = beam_over(6, {{0, support_kind::fixed}}, std::move(loads));
  b.segments = std::move(segments);
  return b;
}

// A tip load P on a cantilever of stretches: y_tip = P·∫(L − x)²/EI and
// θ_tip = −P·∫(L − x)/EI, whatever the stretches, as short as 10^-6 m.
TEST(SteppedBeam, BendsACantileverAsTheMomentAreaIntegralsSay) {
  struct row {
    const char* why;
    std::vector<stiffness_segment> segments;
  };
  const std::vector<row> rows{
      {"a thicker root", {{0, 2, std::nullopt, 4e-4}}},
      {"a thinner tip", {{4, 6, std::nullopt, 2e-5}}},
      {"a softer material in the middle", {{2, 3.5, 70, std::nullopt}}},
      {"E and I both its own", {{1, 5, 70, 3e-4}}},
      {"three stretches touching",
       {{0, 2, std::nullopt, 3e-4}, {2, 4, 70, std::nullopt}, {4, 6, 210, 5e-5}}},
      {"a step of 10^-6 m a thousand times softer", {{3, 3 + 1e-6, std::nullopt, 1e-7}}},
      {"the whole beam one segment", {{0, 6, std::nullopt, 3e-4}}},
  };
  const double p = 10;
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const beam b = cantilever(r.segments, {point(6, p)});
    const beam_solution s = solved(b);
    const double y = p * moment_area(b, 2) * mm;
    const double theta = -p * moment_area(b, 1) * mm;
    EXPECT_NEAR(s.value(quantity::deflection, 6, side::left), y, 1e-13 * std::fabs(y));
    EXPECT_NEAR(s.value(quantity::slope, 6, side::left), theta, 1e-13 * std::fabs(theta));
    // M and V are statics' alone.
    EXPECT_DOUBLE_EQ(s.value(quantity::moment, 0, side::right), -60);
    EXPECT_DOUBLE_EQ(s.value(quantity::shear, 3, side::right), 10);
  }
}

// The step of 10^-6 m moves the tip by its own share only: y_tip less the
// beam's own is P·(L − x)²·Δx·(1/EI_step − 1/EI), far below the tip's
// rounding of a sum that cancelled.
TEST(SteppedBeam, KeepsTheDigitsOfAShortStep) {
  const double p = 10;
  const beam plain = cantilever({}, {point(6, p)});
  const beam short_step = cantilever({{3, 3 + 1e-6, std::nullopt, 1e-7}}, {point(6, p)});
  const double own = solved(plain).value(quantity::deflection, 6, side::left);
  const double stepped = solved(short_step).value(quantity::deflection, 6, side::left);
  const double share = p * (std::pow(3, 3) - std::pow(3 - 1e-6, 3)) / 3 *
                       (1 / flexural_rigidity(e_gpa, 1e-7) - 1 / ei) * mm;
  EXPECT_NEAR(stepped - own, share, 1e-9 * share);
}

// A propped cantilever of stretches under a uniform load: released at the
// roller, the tip's deflection under w, w·∫(L − x)³/2EI, is met by the
// roller's R·∫(L − x)²/EI.
TEST(SteppedBeam, PropsACantileverAsCompatibilitySays) {
  struct row {
    const char* why;
    std::vector<stiffness_segment> segments;
  };
  const std::vector<row> rows{
      {"a thicker root", {{0, 2.5, std::nullopt, 3e-4}}},
      {"a softer end", {{4, 6, 70, std::nullopt}}},
      {"two steps", {{0, 1, std::nullopt, 5e-4}, {3, 4.5, std::nullopt, 5e-5}}},
  };
  const double w = 12;
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    beam b = cantilever(r.segments, {spread(0, 6, w, w)});
    b.supports.push_back({6, support_kind::roller});
    const beam_solution s = solved(b);
    const double prop = w * moment_area(b, 3) / 2 / moment_area(b, 2);
    EXPECT_NEAR(s.reactions[1].force, prop, 1e-12 * prop);
    EXPECT_NEAR(s.reactions[0].force, w * 6 - prop, 1e-12 * prop);
    EXPECT_NEAR(*s.reactions[0].moment, prop * 6 - w * 18, 1e-11 * prop);
    // The sum itself, not the value its support's condition settles to 0.
    const bounded_value y = s.bounded(quantity::deflection, 6, side::left);
    EXPECT_LE(std::fabs(y.raw), 4 * y.bound);
  }
}

// Only the stretches' E·I counts: a beam's own I that no stretch keeps,
// however far from theirs, leaves the reactions, slopes and deflections of
// the same beam with one E·I; and a stretch far stiffer than the beam's
// own keeps its share of the curvature, which written as the own's
// curvature plus (EI₀/EI − 1) times it would be the rounding of 1 − 1.
TEST(SteppedBeam, BendsByItsStretchesOwnStiffness) {
  struct row {
    const char* why;
    double own_i;
    std::vector<stiffness_segment> segments;
  };
  const std::vector<row> rows{
      {"one segment over the whole beam, the own I 10^40 times smaller",
       i_m4 * 1e-40,
       {{0, 6, std::nullopt, i_m4}}},
      {"one segment over the whole beam, the own I 10^40 times larger",
       i_m4 * 1e40,
       {{0, 6, std::nullopt, i_m4}}},
      {"two segments of one I over the whole beam, the own I 10^12 times smaller",
       i_m4 * 1e-12,
       {{0, 2.5, std::nullopt, i_m4}, {2.5, 6, std::nullopt, i_m4}}},
  };
  const auto propped = [](double i, std::vector<stiffness_segment> segments) {
    beam b = beam_over(6, {{0, support_kind::fixed}, {2, support_kind::roller}}, {point(4, 20)});
    b.i = i;
    b.segments = std::move(segments);
    return b;
  };
  const beam_solution plain = solved(propped(i_m4, {}));
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const beam_solution s = solved(propped(r.own_i, r.segments));
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_NEAR(s.reactions[k].force, plain.reactions[k].force, 1e-12 * 50);
    }
    EXPECT_NEAR(*s.reactions[0].moment, *plain.reactions[0].moment, 1e-12 * 40);
    for (const double x : {1.0, 3.0, 6.0}) {
      for (const quantity q : {quantity::moment, quantity::slope, quantity::deflection}) {
        const double expected = plain.value(q, x, side::right);
        EXPECT_NEAR(s.value(q, x, side::right), expected, 1e-12 * (std::fabs(expected) + 1)) << x;
      }
    }
  }
}

// A short stretch far stiffer than the beam makes its own E·I a step of the
// curvature; where that step ends on a roller, its integrals from the terms
// of M cancel, and held apart they keep the magnitude that bounds their
// rounding: the roller holds to it, and the reactions are the propped
// cantilever's, R_B = P·a²(3L − a)/(2L³) and M_A = −P·a·b·(L + b)/(2L²).
TEST(SteppedBeam, HoldsItsSupportsWhereAStretchOfItsOwnEnds) {
  beam b = beam_over(7, {{0, support_kind::fixed}, {2, support_kind::roller}}, {point(1, 20)});
  b.segments = {{2, 4, std::nullopt, 1.6e-4}, {4.5, 4.5001, 70, 8e10}};
  ASSERT_TRUE(check_beam(b).empty());
  const beam_solution s = solved(b);
  EXPECT_NEAR(s.reactions[1].force, 20.0 * 1 * (3 * 2 - 1) / (2 * 8), 1e-13);
  EXPECT_NEAR(*s.reactions[0].moment, -20.0 * 1 * 1 * (2 + 1) / (2 * 4), 1e-13);
  for (const side from : {side::left, side::right}) {
    const bounded_value y = s.bounded(quantity::deflection, 2, from);
    EXPECT_LE(std::fabs(y.raw), y.bound);
  }
}

// On random beams, segments of the beam's own E·I change no bit; segments
// of their own keep every support's condition and θ and v continuous at
// their ends.
TEST(SteppedBeam, HoldsItsConditionsOnRandomBeams) {
  std::mt19937 random(20261217);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int k = 0; k < 200; ++k) {
    const beam b = random_beam(random);
    if (!check_beam(b).empty()) {
      continue;
    }
    SCOPED_TRACE(k);
    const double from = std::round(unit(random) * b.length * 50) / 100;
    const double to = from + std::round((b.length - from) * unit(random) * 100) / 100;
    if (!(to > from)) {
      continue;
    }
    beam same = b;
    same.segments.push_back({from, to, b.e, std::nullopt});
    beam own = b;
    own.segments.push_back({from, to, std::nullopt, b.i * (0.05 + 20 * unit(random))});
    const beam_solution plain = solved(b);
    const beam_solution as_own = solved(same);
    const beam_solution stepped = solved(own);
    for (const double x : {0.0, from, (from + to) / 2, to, b.length}) {
      for (const quantity q : {quantity::slope, quantity::deflection}) {
        EXPECT_EQ(as_own.value(q, x, side::right), plain.value(q, x, side::right));
        const bounded_value left = stepped.bounded(q, x, side::left);
        const bounded_value right = stepped.bounded(q, x, side::right);
        if (x > 0 && x < b.length) {
          EXPECT_NEAR(left.raw, right.raw, 4 * (left.bound + right.bound) + 1e-300);
        }
      }
    }
    double force = 0;
    for (const reaction& r : stepped.reactions) {
      force += r.force;
      // The sums themselves, not the values the conditions settle to 0.
      const bounded_value y = stepped.bounded(quantity::deflection, r.x, side::right);
      EXPECT_LE(std::fabs(y.raw), 4 * y.bound + 1e-12) << "y at " << r.x;
      if (r.kind == support_kind::fixed) {
        const bounded_value theta = stepped.bounded(quantity::slope, r.x, side::right);
        EXPECT_LE(std::fabs(theta.raw), 4 * theta.bound + 1e-12) << "θ at " << r.x;
      }
    }
    double loads = 0;
    for (const load& l : b.loads) {
      loads += resultant_of(l).force;
    }
    EXPECT_NEAR(force, loads, 1e-9 * (std::fabs(loads) + 1));
  }
}

}  // namespace
}  // namespace kiris::diagram

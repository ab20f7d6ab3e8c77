// Extremes found by root search against dense samplings of random beams,
// answers cases and beams of any supports.
#include "analysis/beam_extrema.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analysis/solved_beams.h"

namespace kiris::diagram {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// A random beam with a lone support fixed, so that it can stand.
beam standing_beam(std::mt19937_64& random, beam_shape shape) {
  beam b = random_beam(random, shape);
  if (b.supports.size() == 1) {
    b.supports[0].kind = support_kind::fixed;
  }
  return b;
}

// Extremes found by root search bound every sample of a dense grid on
// random beams of every support, and the slope vanishes at the largest |y|
// inside a segment.
TEST(AnyBeam, ExtremesBoundADenseSamplingOfRandomBeams) {
  std::mt19937_64 random(7);
  for (int trial = 0; trial < 150; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const beam b = standing_beam(random, {1 + trial % 3, 2 + trial % 9});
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
// Extremes found by root search must bound every sample of a dense grid (and
// of the load points, where jumps are) and be reached by it to within the
// grid's resolution.
TEST(BeamExtrema, BoundAndReachADenseSamplingOfRandomBeams) {
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int trial = 0; trial < 200; ++trial) {
    load_case b = answers_of(1 + 9 * unit(random));
    b.t_y = 40 * unit(random) - 20;
    b.x_p = b.k_b * unit(random);
    b.mo = 40 * unit(random) - 20;
    b.x_mo = b.k_b * unit(random);
    b.w = 20 * unit(random) - 10;
    b.x_w1 = b.k_b * unit(random);
    b.x_wm = (b.k_b - b.x_w1) * unit(random);
    SCOPED_TRACE("trial " + std::to_string(trial));
    const beam_solution solution = solved(b);
    const beam_summary s = summarize(solution, b.x_b);
    double largest_y = 0;
    double largest_m = -infinity;
    double least_m = infinity;
    constexpr int grid = 20000;
    std::vector<double> xs = solution.breakpoints;
    for (int k = 0; k <= grid; ++k) {
      xs.push_back(b.k_b * k / grid);
    }
    for (double x : xs) {
      for (side from : {side::left, side::right}) {
        largest_y = std::max(largest_y, std::fabs(solution.value(quantity::deflection, x, from)));
        largest_m = std::max(largest_m, solution.value(quantity::moment, x, from));
        least_m = std::min(least_m, solution.value(quantity::moment, x, from));
      }
    }
    const double y_scale = std::fabs(s.max_deflection.value);
    EXPECT_GE(std::fabs(s.max_deflection.value), largest_y * (1 - 1e-13));
    EXPECT_LE(std::fabs(s.max_deflection.value), largest_y + 1e-6 * y_scale);
    EXPECT_GE(s.max_moment.value, largest_m - 1e-12 * std::fabs(largest_m));
    EXPECT_LE(s.max_moment.value, largest_m + 1e-3 * (std::fabs(largest_m) + 1));
    EXPECT_LE(s.min_moment.value, least_m + 1e-12 * std::fabs(least_m));
    EXPECT_GE(s.min_moment.value, least_m - 1e-3 * (std::fabs(least_m) + 1));
    // At the abscissa of the largest |y| the slope vanishes, unless it lies
    // on a support.
    if (s.max_deflection.x > 0 && s.max_deflection.x < b.k_b) {
      const double slope_scale = std::fabs(s.slope_left) + std::fabs(s.slope_right);
      EXPECT_NEAR(solution.value(quantity::slope, s.max_deflection.x, side::right), 0,
                  1e-9 * slope_scale);
    }
  }
}

// The summary weighs each judged point by the bound that came with its
// value: it must be the bound of that very value, on its own side, and at a
// support (a breakpoint), where y is held at zero, still the rounding of
// the sum.
TEST(AnyBeam, JudgedPointsCarryTheBoundOfTheirValue) {
  std::mt19937_64 random(11);
  for (int trial = 0; trial < 60; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const beam b = standing_beam(random, {1 + trial % 4, 2 + trial % 7});
    if (!check_beam(b).empty()) {
      continue;
    }
    const beam_solution solution = solved(b);
    for (quantity q : {quantity::shear, quantity::moment, quantity::slope, quantity::deflection}) {
      for (const judged_point& point : judged_points(solution, q)) {
        const double x = point.at.x;
        EXPECT_EQ(point.at.value, solution.value(q, x, point.from)) << "at " << x;
        EXPECT_EQ(point.bound, solution.rounding_bound(q, x, point.from)) << "at " << x;
      }
    }
  }
}

// Two equal spans over a middle support sunk by δ, under a uniform w: by
// symmetry the slope vanishes over that support, where y is δ and largest
// when δ is large; its rounding may leave a root of θ a bit or two before
// it, and the largest |y| is still said to be at the support.
TEST(BeamExtrema, PutTheLargestDeflectionOnTheSupportWhereTheSlopeVanishes) {
  struct row {
    double w;           // kN/m
    double settlement;  // m
    double e;           // GPa
  };
  const std::vector<row> rows{
      {12, 0.010, 200}, {10, 0.005, 200}, {12, 0.005, 30}, {25, 0.010, 30}, {7.5, 0.012, 200},
  };
  for (const row& r : rows) {
    SCOPED_TRACE("w = " + std::to_string(r.w) + ", δ = " + std::to_string(r.settlement) +
                 ", E = " + std::to_string(r.e));
    support sunk{5, support_kind::roller};
    sunk.settlement = r.settlement;
    beam b = beam_over(10, {{0, support_kind::pin}, sunk, {10, support_kind::roller}},
                       {spread(0, 10, r.w, r.w)});
    b.e = r.e;
    b.i = 4.5e-3;
    const beam_summary summary = summarize(solved(b), std::nullopt);
    EXPECT_EQ(summary.max_deflection.x, 5) << std::setprecision(17) << summary.max_deflection.x;
    EXPECT_NEAR(summary.max_deflection.value, r.settlement * mm, 1e-12);
  }
}

}  // namespace
}  // namespace kiris::diagram

// The beam solution against closed forms from beam tables, each worked out
// from statics by hand rather than by Macaulay brackets, and its extremes
// against a dense sampling of random beams that they must bound and reach.
#include "analysis/solve_beam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "analysis/beam_extrema.h"

namespace kiris::diagram {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

constexpr double e_gpa = 200;
constexpr double i_m4 = 1e-4;
constexpr double ei = e_gpa * 1e6 * i_m4;  // kN·m²
constexpr double mm = 1000;                // m to mm, and rad to mrad

load_case answers_of(double span) {
  load_case beam;
  beam.k_b = span;
  beam.e = e_gpa;
  beam.i = i_m4;
  beam.x_b = span / 2;
  return beam;
}

struct closed_form {
  std::string name;
  load_case beam;
  double r1, r2;
  double slope_left;  // mrad
  located_value max_deflection, max_moment, min_moment, max_shear;
};

std::vector<closed_form> closed_forms() {
  std::vector<closed_form> rows;
  const double L = 6;
  {
    // P L^3 / (48 EI) under the load, P L / 4 there.
    load_case b = answers_of(L);
    b.t_y = 12;
    b.x_p = L / 2;
    rows.push_back({"central point load",
                    b,
                    6,
                    6,
                    -12 * L * L / (16 * ei) * mm,
                    {L / 2, 12 * L * L * L / (48 * ei) * mm},
                    {L / 2, 12 * L / 4},
                    {0, 0},
                    {0, 6}});
  }
  {
    // 5 w L^4 / (384 EI) and w L^2 / 8 at midspan.
    load_case b = answers_of(L);
    b.w = 4;
    b.x_w1 = 0;
    b.x_wm = L;
    rows.push_back({"full-span distributed load",
                    b,
                    12,
                    12,
                    -4 * L * L * L / (24 * ei) * mm,
                    {L / 2, 5 * 4 * std::pow(L, 4) / (384 * ei) * mm},
                    {L / 2, 4 * L * L / 8},
                    {0, 0},
                    {0, 12}});
  }
  {
    // M = Mo (1 - x/L): the slope -Mo L / (3 EI) at the loaded end, the
    // largest deflection Mo L^2 / (9 sqrt 3 EI) at L (1 - 1/sqrt 3).
    load_case b = answers_of(L);
    b.mo = 9;
    b.x_mo = 0;
    rows.push_back({"moment at the left support",
                    b,
                    -9 / L,
                    9 / L,
                    -9 * L / (3 * ei) * mm,
                    {L * (1 - 1 / std::sqrt(3.0)), 9 * L * L / (9 * std::sqrt(3.0) * ei) * mm},
                    {0, 9},
                    {L, 0},
                    {0, -9 / L}});
  }
  {
    // w over the first a metres: R1 = w a (2L - a) / (2L); M is largest
    // where V = R1 - w x vanishes; y at x <= a is
    // w x (a^2 (2L - a)^2 - 2 a x^2 (2L - a) + L x^3) / (24 EI L).
    const double a = 2.5;
    const double w = 6;
    load_case b = answers_of(L);
    b.w = w;
    b.x_w1 = 0;
    b.x_wm = a;
    const double r1 = w * a * (2 * L - a) / (2 * L);
    const double x_m = r1 / w;
    const double slope =
        -w * (a * a * (2 * L - a) * (2 * L - a)) / (24 * ei * L) * mm;  // dy/dx at 0, negated
    rows.push_back({"distributed load over the left part",
                    b,
                    r1,
                    w * a * a / (2 * L),
                    slope,
                    {-1, 0},
                    {x_m, r1 * x_m / 2},
                    {0, 0},
                    {0, r1}});
  }
  {
    // P at a from the left, b = L - a < a: the largest deflection
    // P b (L^2 - b^2)^(3/2) / (9 sqrt 3 L EI) at sqrt((L^2 - b^2) / 3).
    const double a = 2 * L / 3;
    const double bb = L - a;
    load_case b = answers_of(L);
    b.t_y = 15;
    b.x_p = a;
    const double x = std::sqrt((L * L - bb * bb) / 3);
    rows.push_back(
        {"off-centre point load",
         b,
         15 * bb / L,
         15 * a / L,
         -15 * a * bb * (L + bb) / (6 * L * ei) * mm,
         {x, 15 * bb * std::pow(L * L - bb * bb, 1.5) / (9 * std::sqrt(3.0) * L * ei) * mm},
         {a, 15 * a * bb / L},
         {0, 0},
         {a, -15 * a / L}});
  }
  {
    // The central point load and the full-span load together: the sums.
    load_case b = answers_of(L);
    b.t_y = 12;
    b.x_p = L / 2;
    b.w = 4;
    b.x_w1 = 0;
    b.x_wm = L;
    rows.push_back({"point load and full-span load",
                    b,
                    18,
                    18,
                    (-12 * L * L / (16 * ei) - 4 * L * L * L / (24 * ei)) * mm,
                    {L / 2, (12 * L * L * L / 48 + 5 * 4 * std::pow(L, 4) / 384) / ei * mm},
                    {L / 2, 12 * L / 4 + 4 * L * L / 8},
                    {0, 0},
                    {0, 18}});
  }
  return rows;
}

// An answers case solved as the program solves it.
beam_solution solved(const load_case& answers) {
  solve_outcome outcome = solve_beam(beam_of(answers));
  EXPECT_TRUE(outcome.solution) << outcome.problem;
  return outcome.solution ? std::move(*outcome.solution) : beam_solution{};
}

void expect_near_relative(double got, double expected, double scale, const char* what) {
  EXPECT_NEAR(got, expected, 1e-12 * scale) << what;
}

TEST(BeamSolution, AgreesWithTheClosedFormsOfBeamTables) {
  for (const closed_form& row : closed_forms()) {
    SCOPED_TRACE(row.name);
    const beam_solution solution = solved(row.beam);
    const beam_summary s = summarize(solution, row.beam.x_b);
    const double force = std::fabs(row.r1) + std::fabs(row.r2);
    expect_near_relative(solution.reactions[0].force, row.r1, force, "R1");
    expect_near_relative(solution.reactions[1].force, row.r2, force, "R2");
    expect_near_relative(s.slope_left, row.slope_left, std::fabs(row.slope_left), "θ(0)");
    if (row.max_deflection.x >= 0) {
      expect_near_relative(s.max_deflection.value, row.max_deflection.value,
                           std::fabs(row.max_deflection.value), "max |y|");
      EXPECT_NEAR(s.max_deflection.x, row.max_deflection.x, 1e-9) << "where |y| is largest";
    }
    expect_near_relative(s.max_moment.value, row.max_moment.value, std::fabs(row.max_moment.value),
                         "max M");
    EXPECT_NEAR(s.max_moment.x, row.max_moment.x, 1e-12) << "where M is largest";
    EXPECT_EQ(s.min_moment.value, row.min_moment.value) << "min M";
    EXPECT_EQ(s.min_moment.x, row.min_moment.x) << "where M is least";
    expect_near_relative(s.max_shear.value, row.max_shear.value, force, "max |V|");
    EXPECT_EQ(s.max_shear.x, row.max_shear.x) << "where |V| is largest";
    // The supports hold the beam: no deflection there, not even rounding.
    EXPECT_EQ(solution.value(quantity::deflection, 0, side::right), 0);
    EXPECT_EQ(solution.value(quantity::deflection, row.beam.k_b, side::left), 0);
  }
}

TEST(BeamSolution, PartialLoadDeflectionFollowsTheTableFormulaUnderTheLoad) {
  const double L = 6;
  const double a = 2.5;
  const double w = 6;
  load_case b = answers_of(L);
  b.w = w;
  b.x_wm = a;
  const beam_solution solution = solved(b);
  for (double x : {0.3, 1.0, 1.7, 2.5}) {
    const double expected =
        w * x * (a * a * (2 * L - a) * (2 * L - a) - 2 * a * x * x * (2 * L - a) + L * x * x * x) /
        (24 * ei * L) * mm;
    EXPECT_NEAR(solution.value(quantity::deflection, x, side::right), expected, 1e-12 * expected)
        << "x = " << x;
  }
}

TEST(BeamSolution, JumpsAreTakenOnTheSideAsked) {
  load_case b = answers_of(4);
  b.t_y = 10;
  b.x_p = 1;
  b.mo = 8;
  b.x_mo = 3;
  const beam_solution solution = solved(b);
  const double r1 = 10.0 * 3 / 4 - 8.0 / 4;
  EXPECT_DOUBLE_EQ(solution.value(quantity::shear, 1, side::left), r1);
  EXPECT_DOUBLE_EQ(solution.value(quantity::shear, 1, side::right), r1 - 10);
  const double m_left = r1 * 3 - 10 * 2;
  EXPECT_DOUBLE_EQ(solution.value(quantity::moment, 3, side::left), m_left);
  EXPECT_DOUBLE_EQ(solution.value(quantity::moment, 3, side::right), m_left + 8);
  // The slope and the deflection are continuous through both.
  for (double x : {1.0, 3.0}) {
    EXPECT_EQ(solution.value(quantity::slope, x, side::left),
              solution.value(quantity::slope, x, side::right));
  }
}

TEST(BeamSolution, AZeroLoadsPositionIsNeverUsed) {
  load_case b = answers_of(4);
  b.t_y = 10;
  b.x_p = 2;
  b.mo = 0;
  b.x_mo = not_a_number;
  b.w = 0;
  b.x_w1 = -1e300;
  b.x_wm = infinity;
  const beam_solution solution = solved(b);
  const beam_summary s = summarize(solution, 2);
  EXPECT_DOUBLE_EQ(s.max_deflection.value, 10 * 64 / (48 * ei) * mm);
  EXPECT_EQ(solution.breakpoints, (std::vector<double>{0, 2, 4}));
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

}  // namespace
}  // namespace kiris::diagram

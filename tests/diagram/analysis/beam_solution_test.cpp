// The answers case's beam solved against closed forms from beam tables,
// each worked out from statics by hand rather than by Macaulay brackets, and
// its values taken on the side of a jump asked.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "analysis/beam_extrema.h"
#include "analysis/solve_beam.h"
#include "analysis/solved_beams.h"

namespace kiris::diagram {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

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

}  // namespace
}  // namespace kiris::diagram

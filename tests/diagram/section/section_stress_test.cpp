// Stresses from M and V: the sign of σ at either fibre, and τ at the
// centroid against its closed forms.
#include "section/section_stress.h"

#include <gtest/gtest.h>

#include <cmath>

#include "section/section_shapes.h"

namespace kiris::diagram::section {
namespace {

TEST(SectionStress, ASaggingMomentStretchesTheBottom) {
  // The T's centroid is 90 mm up in 120: the bottom fibre is three times as
  // far from the axis as the top one.
  const section_properties t = t_section(0.12, 0.1, 0.01, 0.02);
  const double m = 10;  // kNm, sagging
  struct row {
    double y;      // m above the bottom
    double sigma;  // MPa
    const char* why;
  };
  const row rows[] = {
      {0, m * 1e3 / t.w_bottom / 1e6, "bottom: M/W_bottom, in tension"},
      {0.12, -m * 1e3 / t.w_top / 1e6, "top: M/W_top, in compression"},
      {t.centroid, 0, "the neutral axis"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    EXPECT_NEAR(bending_stress(t, m, r.y), r.sigma, std::fabs(r.sigma) * 1e-14 + 1e-12);
  }
  EXPECT_GT(bending_stress(t, m, 0), 0);
  EXPECT_NEAR(bending_stress(t, -m, 0), -bending_stress(t, m, 0), 1e-12) << "hogging";
}

TEST(SectionStress, ShearAtTheCentroidTakesItsClosedForms) {
  const double v = 50;  // kN
  struct row {
    section_properties section;
    double factor;  // τ = factor · V/A
    const char* why;
  };
  const row rows[] = {
      {rectangle_section(0.1, 0.2), 1.5, "rectangle: 3V/2A"},
      {circle_section(0.1), 4.0 / 3, "circle: 4V/3A"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const double mean = v * 1e-3 / r.section.area;  // MPa
    EXPECT_NEAR(centroid_shear_stress(r.section, v), r.factor * mean, mean * 1e-13);
  }
  // The T by hand: 50 kN · 40500 mm³ / (3.3·10⁶ mm⁴ · 10 mm) = 61.36 MPa.
  EXPECT_NEAR(centroid_shear_stress(t_section(0.12, 0.1, 0.01, 0.02), v),
              50e3 * 40500 / (3.3e6 * 10), 1e-11);
}

TEST(SectionStress, ShearAlongTheHeightIsVQOverIb) {
  // The T of 120 mm, its flange 100 × 20 on a web 10 wide, centroid 90 mm up,
  // I = 3.3·10⁶ mm⁴; V = 50 kN, so τ = 50·10³ N · Q / (3.3·10⁶ · b) in MPa.
  const section_properties t = t_section(0.12, 0.1, 0.01, 0.02);
  const double v = 50;
  struct row {
    double y;    // m above the bottom
    double tau;  // MPa
    const char* why;
  };
  const row rows[] = {
      {0.05, 50e3 * (500.0 * 65) / (3.3e6 * 10), "web: Q = 10·50 mm² below, 65 mm under ȳ"},
      {0.095, 50e3 * (50 * 7.5 + 2000.0 * 20) / (3.3e6 * 10),
       "web under the flange: Q = 50·7.5 + 2000·20 mm³"},
      {0.11, 50e3 * (1000.0 * 25) / (3.3e6 * 100), "flange: Q = 1000·25 mm³ over b = 100 mm"},
      {0.12, 0, "the top fibre: nothing above"},
      {t.centroid, centroid_shear_stress(t, v), "the centroidal axis"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    EXPECT_NEAR(shear_stress_at(t, v, r.y), r.tau, 1e-11);
  }
  // A rectangle's parabola a quarter of its height from the top:
  // 3V/2A · (1 − (2·50/200)²) = 1.125 V/A.
  const section_properties rect = rectangle_section(0.1, 0.2);
  const double mean = v * 1e-3 / rect.area;
  EXPECT_NEAR(shear_stress_at(rect, v, 0.15), 1.125 * mean, mean * 1e-13);
}

}  // namespace
}  // namespace kiris::diagram::section

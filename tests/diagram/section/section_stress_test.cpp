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

}  // namespace
}  // namespace kiris::diagram::section

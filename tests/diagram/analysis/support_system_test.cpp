// The linear solve where supports close together make it ill-conditioned.
#include "analysis/support_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "analysis/solved_beams.h"

namespace kiris::diagram {
namespace {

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

}  // namespace
}  // namespace kiris::diagram

// Loads that stand on a support go straight into it.
#include "analysis/support_loads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/solved_beams.h"

namespace kiris::diagram {
namespace {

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

}  // namespace
}  // namespace kiris::diagram

// A segment's values summed over its own terms must be the beam's values bit
// for bit, at its ends on either side as well as inside, and so must the
// sum before it is settled to zero, which the root searches start from.
#include "analysis/segment_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/solved_beams.h"

namespace kiris::diagram {
namespace {

struct place {
  const char* reason;
  double fraction;  // of the way from the segment's start to its end
  side from;
};

TEST(SegmentScope, GivesTheBeamsValuesAndBoundsBitForBit) {
  const std::vector<place> places{
      {"the start, from inside", 0, side::right},
      {"a third of the way", 1.0 / 3, side::right},
      {"just short of the end", 0.999999, side::right},
      {"the end, from inside", 1, side::left},
      {"the end on its right side, where the next segment's terms start", 1, side::right},
  };
  std::mt19937_64 random(23);
  int checked = 0;
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    beam b = random_beam(random, {1 + trial % 4, 2 + trial % 7});
    if (b.supports.size() == 1) {
      b.supports[0].kind = support_kind::fixed;
    }
    if (!check_beam(b).empty()) {
      continue;
    }
    const beam_solution s = solved(b);
    std::vector<bracket_term> buffer;
    for (const segment& seg : s.segments) {
      const segment_scope scope(s, seg, buffer);
      for (const place& p : places) {
        SCOPED_TRACE(p.reason);
        const double x = p.fraction == 1 ? seg.to : seg.from + (seg.to - seg.from) * p.fraction;
        for (quantity q :
             {quantity::shear, quantity::moment, quantity::slope, quantity::deflection}) {
          const bounded_value found = scope.bounded(q, x, p.from);
          const bounded_value expected = s.bounded(q, x, p.from);
          EXPECT_EQ(found.value, expected.value) << "at " << x;
          EXPECT_EQ(found.bound, expected.bound) << "at " << x;
          EXPECT_EQ(found.raw, s.raw_value(q, x, p.from)) << "at " << x;
          if (p.from == side::left || x < seg.to) {
            EXPECT_EQ(scope.inside(q, x), s.raw_value(q, x, p.from)) << "at " << x;
          }
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 1000);  // the random beams must mostly stand
}

}  // namespace
}  // namespace kiris::diagram

// C1 and C2 where a support's conditions make them exactly 0: every bracket
// is 0 at x = 0, so a support there holds EI·v(0) = C2 = 0, and a fixed one
// EI·θ(0) = C1 = 0 as well, whatever the loads and the other supports.
#include "analysis/integration_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/solve_beam.h"

namespace kiris::diagram {
namespace {

struct layout {
  std::string why;
  std::vector<support> supports;
  bool c1_zero;
};

TEST(IntegrationConstants, ASupportAtTheOriginMakesThemExactlyZero) {
  const double length = 5;
  const std::vector<layout> rows{
      {"pinned at 0, fixed at the far end: C2 from the row at 0, not the fixed one's",
       {{0, support_kind::pin}, {length, support_kind::fixed}},
       false},
      {"pinned at 0, fixed inside the span",
       {{0, support_kind::pin}, {3.3, support_kind::fixed}},
       false},
      {"pinned at 0 over three supports",
       {{0, support_kind::pin}, {2.1, support_kind::roller}, {length, support_kind::roller}},
       false},
      {"a cantilever fixed at 0", {{0, support_kind::fixed}}, true},
      {"fixed at the far end and at 0, listed in that order",
       {{length, support_kind::fixed}, {0, support_kind::fixed}},
       true},
  };
  // Loads whose brackets round at the far supports.
  const std::vector<load> loads{
      {load_kind::point, 1.7, 1.7, 13.3, 13.3},
      {load_kind::distributed, 0.3, 4.1, 7.1, 2.9},
      {load_kind::moment, 2.9, 2.9, -6.7, -6.7},
  };
  for (const layout& row : rows) {
    SCOPED_TRACE(row.why);
    beam b;
    b.length = length;
    b.e = 200;
    b.i = 8e-5;
    b.supports = row.supports;
    b.loads = loads;
    ASSERT_TRUE(check_beam(b).empty());
    const solve_outcome solved = solve_beam(b);
    ASSERT_TRUE(solved.solution);
    EXPECT_EQ(solved.solution->c2, 0.0);
    if (row.c1_zero) {
      EXPECT_EQ(solved.solution->c1, 0.0);
    } else {
      EXPECT_NE(solved.solution->c1, 0.0);
    }
  }
}

// Left of the leftmost fixed support no reaction stands: with no load there
// the beam stays straight on that stretch, C1 = C2 = 0 exactly, whichever
// order the file lists the supports in.
TEST(IntegrationConstants, AnUnloadedStretchBeforeTheFirstWallMakesThemExactlyZero) {
  const double length = 9.62;
  const std::vector<layout> rows{
      {"walls at 2 and 0.8, listed in that order",
       {{2, support_kind::fixed}, {0.8, support_kind::fixed}},
       true},
      {"a wall at 3.1, a roller, a wall at 1.3",
       {{3.1, support_kind::fixed}, {6, support_kind::roller}, {1.3, support_kind::fixed}},
       true},
  };
  const std::vector<load> loads{
      {load_kind::distributed, 1.4, 4.8, 18, 18},
      {load_kind::point, 8.4, 8.4, 25.001, 25.001},
  };
  for (const layout& row : rows) {
    SCOPED_TRACE(row.why);
    beam b;
    b.length = length;
    b.e = 30;
    b.i = 8e-4;
    b.supports = row.supports;
    b.loads = loads;
    ASSERT_TRUE(check_beam(b).empty());
    const solve_outcome solved = solve_beam(b);
    ASSERT_TRUE(solved.solution);
    EXPECT_EQ(solved.solution->c1, 0.0);
    EXPECT_EQ(solved.solution->c2, 0.0);
  }
}

// A part held at both ends and hung from nothing, left of a hinge over a
// support, stays straight and level: θ(0) is exactly 0, not the rounding of
// the hinge's jump that the last support's row carries, and every support
// holds to the rounding of its own terms.
TEST(IntegrationConstants, AnUnloadedPartLeftOfAHingeStaysLevel) {
  beam b;
  b.length = 23;
  b.e = 210;
  b.i = 2109e-8;
  b.supports = {{0, support_kind::pin}, {1, support_kind::roller}, {12, support_kind::roller}};
  b.hinges = {{1}};
  b.loads = {{load_kind::distributed, 2, 12, 10, 10}, {load_kind::point, 10, 10, 15, 15}};
  ASSERT_TRUE(check_beam(b).empty());
  const solve_outcome solved = solve_beam(b);
  ASSERT_TRUE(solved.solution);
  const beam_solution& s = *solved.solution;
  EXPECT_EQ(s.c1, 0.0);
  EXPECT_EQ(s.c2, 0.0);
  for (const support& sup : b.supports) {
    SCOPED_TRACE(sup.x);
    const bounded_value y = s.bounded(quantity::deflection, sup.x, side::right);
    EXPECT_LE(std::fabs(y.raw), y.bound);
  }
}

}  // namespace
}  // namespace kiris::diagram

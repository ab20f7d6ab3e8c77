// The points a diagram labels: a jump on both of its sides, each with the
// value of its own side, and every other breakpoint once.
#include "writers/svg/notable_points.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/solved_beams.h"

namespace kiris::diagram {
namespace {

struct expected_point {
  double x;
  side from;
  notable_kind kind;
};

struct notable_row {
  const char* reason;
  quantity q;
  std::vector<expected_point> points;
};

// 4 m on a pin at 0 and rollers at 2 and 4, 10 kN down at 1 m and a couple
// of 4 kNm at 3 m: V jumps at the force and the middle support, M at the
// couple; neither has an interior extreme.
TEST(NotablePoints, ListAJumpOnBothSidesAndAnyOtherBreakpointOnce) {
  const beam_solution s = solved(
      beam_over(4, {{0, support_kind::pin}, {2, support_kind::roller}, {4, support_kind::roller}},
                {point(1, 10), couple(3, 4)}));
  const std::vector<notable_row> rows{
      {"V jumps at the force and at the middle support, not at the couple",
       quantity::shear,
       {{0, side::right, notable_kind::end},
        {1, side::left, notable_kind::jump},
        {1, side::right, notable_kind::jump},
        {2, side::left, notable_kind::jump},
        {2, side::right, notable_kind::jump},
        {3, side::right, notable_kind::load},
        {4, side::left, notable_kind::end}}},
      {"M jumps at the couple only; the middle support is named as one",
       quantity::moment,
       {{0, side::right, notable_kind::end},
        {1, side::right, notable_kind::load},
        {2, side::right, notable_kind::support},
        {3, side::left, notable_kind::jump},
        {3, side::right, notable_kind::jump},
        {4, side::left, notable_kind::end}}},
  };
  for (const notable_row& row : rows) {
    SCOPED_TRACE(row.reason);
    const std::vector<notable_point> found = notable_points(s, row.q);
    ASSERT_EQ(found.size(), row.points.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
      SCOPED_TRACE("point " + std::to_string(k));
      EXPECT_EQ(found[k].x, row.points[k].x);
      EXPECT_EQ(found[k].from, row.points[k].from);
      EXPECT_EQ(found[k].kind, row.points[k].kind);
      EXPECT_EQ(found[k].value, s.value(row.q, found[k].x, found[k].from));
    }
  }
}

}  // namespace
}  // namespace kiris::diagram

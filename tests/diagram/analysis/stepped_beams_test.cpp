// Beams of stretches with their own E and I: what makes them no beam.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analysis/solved_beams.h"
#include "model/beam.h"

namespace kiris::diagram {
namespace {

beam stepped(std::vector<stiffness_segment> segments) {
  beam b = beam_over(6, {{0, support_kind::fixed}}, {point(6, 10)});
  b.segments = std::move(segments);
  return b;
}

TEST(SteppedBeam, SaysWhatMakesItsSegmentsNoBeam) {
  struct row {
    const char* why;
    beam b;
    std::vector<std::string> problems;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<row> rows{
      {"a segment past the end",
       stepped({{4, 7, std::nullopt, 1e-4}}),
       {"segment 1: to = 7 lies outside the beam [0, 6]"}},
      {"a segment that runs backwards",
       stepped({{3, 2, 70, std::nullopt}}),
       {"segment 1: to = 2 is not past from = 3"}},
      {"neither E nor I",
       stepped({{1, 2, std::nullopt, std::nullopt}}),
       {"segment 1: it gives neither E nor I; a segment gives one of them or both"}},
      {"a zero E and a NaN I",
       stepped({{1, 2, 0, nan}}),
       {"segment 1: E = 0 is not a positive finite number",
        "segment 1: I = nan is not a positive finite number"}},
      {"two segments overlapping",
       stepped({{0, 3, std::nullopt, 1e-4}, {4, 5, 70, std::nullopt}, {2, 4.5, 70, 1e-4}}),
       {"segments 1 and 3 overlap on [2, 3]: each stretch of the beam has one E and one I",
        "segments 2 and 3 overlap on [4, 4.5]: each stretch of the beam has one E and one I"}},
      {"segments that touch are a beam",
       stepped({{0, 3, std::nullopt, 1e-4}, {3, 6, 70, std::nullopt}}),
       {}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    EXPECT_EQ(check_beam(r.b), r.problems);
  }
}

}  // namespace
}  // namespace kiris::diagram

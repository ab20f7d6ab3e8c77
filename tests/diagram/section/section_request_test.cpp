// A section as described: what builds and the faults said in words.
#include "section/section_request.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace kiris::diagram::section {
namespace {

TEST(SectionRequest, RefusesWhatIsNoSection) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct row {
    section_request request;
    // Compared whole and word for word, so rewording any message breaks its row; only the first
    // error is checked, and later ones may differ.
    const char* error;  // the first error, whole
  };
  // Rows run from unknown names with their nearest suggestions, through a profile given
  // dimensions, missing, extra, zero, negative and NaN lengths, to parts that do not fit each
  // other.
  const row rows[] = {
      {{"IPE 301", {}},
       "shape = \"IPE 301\" is no shape or rolled profile; the nearest are \"IPE 300\", "
       "\"IPE 80\" or \"IPE 100\""},
      {{"rectangel", {{"b", 0.1}, {"h", 0.2}}},
       "shape = \"rectangel\" is no shape or rolled profile; the nearest are "
       "\"rectangle\""},
      {{"HEA 200", {{"h", 0.2}}},
       "the rolled profile HEA 200 takes no h: its dimensions are its table's"},
      {{"rectangle", {{"b", 0.1}}}, "missing h of the rectangle section (b, h)"},
      {{"I", {{"h", 0.3}, {"b", 0.15}, {"tw", 0.007}}},
       "missing tf of the I section (h, b, tw, tf, r (optional))"},
      {{"circle", {{"d", 0.1}, {"t", 0.01}}}, "a circle section takes no t; it takes d"},
      {{"rectangle", {{"b", 0}, {"h", 0.2}}},
       "b of the rectangle section must be a positive length"},
      {{"box", {{"h", -0.2}, {"b", 0.1}, {"t", 0.01}}},
       "h of the box section must be a positive length"},
      {{"circle", {{"d", nan}}}, "d of the circle section must be a positive length"},
      {{"I", {{"h", 0.3}, {"b", 0.1}, {"tw", 0.12}, {"tf", 0.01}}},
       "the I's web tw is wider than its flange b"},
      {{"T", {{"h", 0.1}, {"b", 0.1}, {"tw", 0.11}, {"tf", 0.02}}},
       "the T's web tw is wider than its flange b"},
      {{"I", {{"h", 0.02}, {"b", 0.1}, {"tw", 0.01}, {"tf", 0.01}}},
       "the I's flanges tf leave no web within h"},
      {{"I", {{"h", 0.3}, {"b", 0.1}, {"tw", 0.01}, {"tf", 0.01}, {"r", 0.05}}},
       "the I's root radius r is too large to fit between its web and flanges"},
      {{"tube", {{"d", 0.1}, {"t", 0.06}}},
       "the tube's wall t must be thinner than half its diameter d"},
      {{"tube", {{"d", 0.1}, {"t", 0.05}}},
       "the tube's wall t must be thinner than half its diameter d"},
      {{"box", {{"h", 0.2}, {"b", 0.1}, {"t", 0.05}}},
       "the box's walls t leave no hole: 2t must be less than b and h"},
  };
  for (const row& r : rows) {
    // The trace carries the expected message, so a failing row names itself.
    SCOPED_TRACE(r.error);
    const section_answer answer = section_of(r.request);
    // A refused request carries no section beside its errors.
    EXPECT_FALSE(answer.section.has_value());
    // Asserted rather than expected, because front() on an empty vector would be undefined.
    ASSERT_FALSE(answer.errors.empty());
    EXPECT_EQ(answer.errors.front(), r.error);
  }
}

TEST(SectionRequest, BuildsShapesAndProfiles) {
  struct row {
    section_request request;
    // Checked to 0.1% of itself, as `r.area * 0.001` below sets.
    double area;  // m²
    const char* why;
  };
  const row rows[] = {
      {{"rectangle", {{"b", 0.1}, {"h", 0.2}}}, 0.02, "b·h"},
      {{"tube", {{"d", 0.1}, {"t", 0.049}}},
       std::numbers::pi * (0.05 * 0.05 - 0.001 * 0.001),
       "a thick wall"},
      {{"I", {{"h", 0.3}, {"b", 0.15}, {"tw", 0.15}, {"tf", 0.01}}},
       0.045,
       "a web as wide as the flange is a rectangle"},
      {{"ipe 300", {}}, 53.8e-4 * (1 + 0.0002), "a profile by name: its table's A"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const section_answer answer = section_of(r.request);
    // Compared with an empty vector rather than tested with empty(), so a failure prints every
    // error that came back.
    EXPECT_EQ(answer.errors, std::vector<std::string>{});
    ASSERT_TRUE(answer.section.has_value());
    EXPECT_NEAR(answer.section->area, r.area, r.area * 0.001);
  }
}

}  // namespace
}  // namespace kiris::diagram::section

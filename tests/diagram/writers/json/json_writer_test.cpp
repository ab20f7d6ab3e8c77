// The json document: one object per case with exactly its keys, and an
// empty array when there is no case.
#include "writers/json/json_writer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "support/text_lines.h"
#include "support/written_document.h"

namespace kiris::diagram {
namespace {

using testing::lines_of;

// The text with every number outside a string replaced by N; a number that
// does not read back whole stays as it is, and so fails the comparison.
std::string skeleton_of(const std::string& text) {
  std::string skeleton;
  bool in_string = false;
  for (std::size_t k = 0; k < text.size();) {
    const char c = text[k];
    const bool starts_number = c == '-' || (c >= '0' && c <= '9');
    if (!in_string && starts_number) {
      const std::size_t end = text.find_first_not_of("0123456789.e+-", k);
      const std::string token = text.substr(k, end - k);
      double value = 0;
      const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
      skeleton += result.ptr == token.data() + token.size() ? "N" : token;
      k = end;
      continue;
    }
    in_string = c == '"' ? !in_string : in_string;
    skeleton += c;
    ++k;
  }
  return skeleton;
}

TEST(JsonDocument, HoldsOneObjectPerDrawnCaseWithExactlyTheDocumentedKeys) {
  load_case outside = example();
  outside.x_b = 7;
  const std::string document = write_document<json_writer>({example(), outside});
  const auto lines = lines_of(document);
  ASSERT_EQ(lines.size(), 4U) << document;
  EXPECT_EQ(lines[0], "[");
  EXPECT_EQ(lines[3], "]");
  const std::string head =
      R"({"case": N, "r1_kN": N, "r2_kN": N, )"
      R"("reactions": [{"x": N, "kind": "pin", "force_kN": N}, {"x": N, "kind": "roller", "force_kN": N}], )"
      R"("slope_left_mrad": N, "slope_right_mrad": N, )";
  const std::string tail =
      R"("max_deflection": {"x": N, "mm": N}, "max_moment": {"x": N, "kNm": N}, )"
      R"("min_moment": {"x": N, "kNm": N}, "max_shear": {"x": N, "kN": N}})";
  EXPECT_EQ(skeleton_of(lines[1]), head + R"("x_b": N, "deflection_at_x_b_mm": N, )" + tail + ",");
  EXPECT_EQ(skeleton_of(lines[2]), head + tail);
  EXPECT_NE(lines[1].find(R"("case": 1, "r1_kN": 5, "r2_kN": 5, )"), std::string::npos);
  EXPECT_NE(lines[1].find(R"("max_moment": {"x": 2, "kNm": 10}, "min_moment": {"x": 0, "kNm": 0}, )"
                          R"("max_shear": {"x": 0, "kN": 5}})"),
            std::string::npos)
      << lines[1];
}

TEST(JsonDocument, WithNoCaseIsAnEmptyArray) {
  EXPECT_EQ(write_document<json_writer>({}), "[]\n");
}

}  // namespace
}  // namespace kiris::diagram

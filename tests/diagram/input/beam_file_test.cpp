// The beam-file reader on what the program tests cannot see from outside:
// the words of a title and of a unit kept as written, letters beyond ASCII
// wherever the parser meets them, and every quantity in its schema unit.
#include "input/beam_file.h"

#include <gtest/gtest.h>

#include <string>

namespace kiris::diagram {
namespace {

const std::string head = "length = 6\nE = 200\nI = 8e-5\n[[support]]\nx = 0\nkind = \"fixed\"\n";

TEST(BeamFile, KeepsTheWordsOfATitleAndReadsUnitsBeyondAscii) {
  const beam_file_result r = read_beam_file(
      "title = \"Örnek kiriş — ½ ☃\"\n" + head +
          "[[load]]\nkind = \"moment\"\nx = \"250 cm\"\nM = \"4 kN·m\"\n[[load]]\nkind = "
          "\"moment\"\nx = 1\nM = \"-500 N·m\"\n",
      "beam.toml");
  ASSERT_TRUE(r.parsed) << (r.errors.empty() ? "" : r.errors[0]);
  EXPECT_EQ(r.parsed->title, "Örnek kiriş — ½ ☃");
  ASSERT_EQ(r.parsed->loads.size(), 2U);
  EXPECT_EQ(r.parsed->loads[0].x, 2.5);
  EXPECT_EQ(r.parsed->loads[0].value, 4);
  EXPECT_EQ(r.parsed->loads[1].value, -0.5);
}

// Each row is a file the parser refuses while it looks at a letter beyond
// ASCII outside a string, or scans a bad value into one; under the
// sanitizers a slip of the reader there fails the test.
TEST(BeamFile, RefusesLettersBeyondAsciiOutsideStringsInWords) {
  struct row {
    const char* why;
    std::string text;
    std::string message;
  };
  const std::vector<row> rows{
      {"a unit outside quotes", head + "x_b = 4 kN·m\n",
       "beam.toml:7:9: not TOML: Error while parsing key-value pair: expected a comment or "
       "whitespace, saw 'k'"},
      {"a letter as a key", "ş = 1\n",
       "beam.toml:1:1: not TOML: Error while parsing root table: expected keys, tables, "
       "whitespace or comments, saw 'ş'"},
      {"a bad value running into a string", "from =0e30:\"ǖ\"\n", ""},
      {"a letter escaped in a multi-line string", "title = \"\"\"a\\ş\"\"\"\n", ""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const beam_file_result result = read_beam_file(r.text, "beam.toml");
    EXPECT_FALSE(result.parsed);
    ASSERT_EQ(result.errors.size(), 1U);
    EXPECT_TRUE(result.errors[0].starts_with("beam.toml:1:") ||
                result.errors[0].starts_with("beam.toml:7:"))
        << result.errors[0];
    if (!r.message.empty()) {
      EXPECT_EQ(result.errors[0], r.message);
    }
  }
}

}  // namespace
}  // namespace kiris::diagram

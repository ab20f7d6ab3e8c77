// The terminal's mathematics: superscripts, numbers, columns counted by code
// point, and wrapping that never passes the width nor loses or reorders text.
#include "writers/worked/text_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/text_lines.h"

namespace kiris::diagram {
namespace {

TEST(TextLayout, WritesPowersAndNumbersAsAStudentDoes) {
  EXPECT_EQ(superscript_digits(3), "³");
  EXPECT_EQ(superscript_digits(0), "⁰");
  EXPECT_EQ(superscript_digits(-12), "⁻¹²");
  EXPECT_EQ(plain_number(significant(-0.25)), "−0.2500");
  EXPECT_EQ(plain_number(significant(1.25e-5)), "1.250·10⁻⁵");
  EXPECT_EQ(plain_number(significant(4e21)), "4.000·10²¹");
}

TEST(TextLayout, CountsColumnsNotBytes) {
  EXPECT_EQ(columns("⟨x − 2⟩³"), 8U);
  EXPECT_EQ(columns("Eğilme momenti"), 14U);
  EXPECT_EQ(columns("x̄₁ = 2.000"), 10U);  // the bar over x takes no column
  EXPECT_EQ(columns(""), 0U);
}

TEST(TextLayout, WrapsAtPiecesWithTheIndentOfEachLine) {
  const std::vector<std::string> pieces{"M(x) =", "5.000⟨x − 0⟩¹", "− 10.00⟨x − 2⟩¹",
                                        "+ 2.500⟨x − 3⟩²"};
  EXPECT_EQ(wrap_pieces(pieces, {"  ", "       "}, 34),
            "  M(x) = 5.000⟨x − 0⟩¹\n"
            "       − 10.00⟨x − 2⟩¹\n"
            "       + 2.500⟨x − 3⟩²\n");
  EXPECT_EQ(wrap_pieces(pieces, {"", ""}, 80),
            "M(x) = 5.000⟨x − 0⟩¹ − 10.00⟨x − 2⟩¹ + 2.500⟨x − 3⟩²\n");
  EXPECT_EQ(wrap_words("a  b", {"", ""}), "a b\n");
}

TEST(TextLayout, CutsOnlyAPieceWiderThanALine) {
  EXPECT_EQ(wrap_pieces({"ab", "çdefğhij"}, {"", ""}, 4), "ab\nçdef\nğhij\n");
}

// Random pieces of mixed widths: every line fits, and taking the indents and
// line ends out gives back the pieces in order.
TEST(TextLayout, WrappingNeverPassesTheWidthNorLosesText) {
  const std::vector<std::string> words{"θ",     "=",         "−1.250·10⁻⁵", "⟨x − 2.500⟩³", "kiriş",
                                       "sınır", "koşulları", "C₁",          "EI·v(x)"};
  std::mt19937 random(16);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::string> pieces;
    std::string joined;
    const int count = static_cast<int>(random() % 30);
    for (int i = 0; i < count; ++i) {
      pieces.push_back(words[random() % words.size()]);
      joined += i == 0 ? "" : " ";
      joined += pieces.back();
    }
    const std::size_t width = 20 + random() % 60;
    const std::string text = wrap_pieces(pieces, {"  ", "    "}, width);
    std::string rejoined;
    bool first = true;
    for (const std::string& line : testing::lines_of(text)) {
      SCOPED_TRACE(line);
      EXPECT_LE(columns(line), width);
      const std::string_view indent = first ? "  " : "    ";
      ASSERT_TRUE(line.starts_with(indent));
      rejoined += first ? "" : " ";
      rejoined += line.substr(indent.size());
      first = false;
    }
    EXPECT_EQ(rejoined, joined);
  }
}

}  // namespace
}  // namespace kiris::diagram

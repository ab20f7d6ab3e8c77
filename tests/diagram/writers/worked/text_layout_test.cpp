// The terminal's mathematics: superscripts, numbers, columns counted by code
// point, and wrapping that never passes the width nor loses or reorders text.
#include "writers/worked/text_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/text_lines.h"
#include "writers/worked/worked_render.h"

namespace kiris::diagram {
namespace {

TEST(TextLayout, CountsColumnsNotBytes) {
  EXPECT_EQ(columns("⟨x − 2⟩³"), 8U);
  EXPECT_EQ(columns("Eğilme momenti"), 14U);
  EXPECT_EQ(columns("x̄₁ = 2.000"), 10U);  // the bar over x takes no column
  EXPECT_EQ(columns(""), 0U);
}

// As a terminal sets them: East Asian wide characters and emoji take two
// columns, a combining mark or a zero-width character none.
TEST(TextLayout, CountsTheColumnsATerminalGivesEachCharacter) {
  struct row {
    const char* reason;
    std::string_view text;
    std::size_t columns;
  };
  const std::vector<row> rows{
      {"CJK ideographs", "梁の計算", 8},
      {"Hangul syllables", "보", 2},
      {"full-width letters", "ＡＢ", 4},
      {"emoji", "😀🚀", 4},
      {"a combining acute over e", "e\u0301", 1},
      {"a zero-width joiner between emoji", "😀\u200D😀", 4},
      {"a variation selector", "x\uFE0F", 1},
      {"the program's own signs stay one column", "⟨x − 2⟩³×10⁻⁵", 13},
      // Broken UTF-8 takes a column a byte, whatever stands beside it.
      {"a sequence cut short by a letter",
       "\xE2\x9F"
       "a",
       3},
      {"a stray continuation byte between letters",
       "a\x80"
       "b",
       3},
      {"a sequence cut short at the end", "ab\xF0\x9F\x98", 5},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.reason);
    EXPECT_EQ(columns(r.text), r.columns);
  }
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

// A piece wider than a line breaks between the terms inside it, each
// continued line beginning with its sign; what has no blank left breaks
// between characters, but beside a number rather than in it, and a wide
// character is never split.
TEST(TextLayout, BreaksAWidePieceBetweenItsTermsAndNeverInsideANumber) {
  struct row {
    const char* reason;
    std::vector<std::string> pieces;
    std::size_t width;
    std::string wrapped;
  };
  const std::vector<row> rows{
      {"a sum in parentheses inside a product",
       {"M =", "−1000·(569.5888015166233 − 54.38318743871686)·2.5"},
       30,
       "M = −1000·(569.5888015166233\n"
       "  − 54.38318743871686)·2.5\n"},
      {"a product of long numbers with no blank",
       {"EI·v = 1000·569.5888015166233·54.38318743871686"},
       30,
       "EI·v =\n"
       "  1000·569.5888015166233·\n"
       "  54.38318743871686\n"},
      {"a power of ten",
       {"1.250×10⁻⁵·2.500×10⁻⁵·3.750×10⁻⁵"},
       16,
       "1.250×10⁻⁵·\n  2.500×10⁻⁵·\n  3.750×10⁻⁵\n"},
      {"a title of wide characters", {"梁の計算梁の計算梁"}, 9, "梁の計算\n  梁の計\n  算梁\n"},
      {"a wide character where one column is left goes on whole", {"梁梁"}, 3, "梁\n  梁\n"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.reason);
    EXPECT_EQ(wrap_pieces(r.pieces, {"", "  "}, r.width), r.wrapped);
  }
}

// A number shown with its power of ten is a product, so where a reader
// would take it apart (under a fraction bar written on one line, or raised
// to a power) it is enclosed; elsewhere it stands bare.
TEST(TextLayout, EnclosesANumberWithAPowerOfTenWhereItWouldReadAsTwoFactors) {
  struct row {
    const char* reason;
    math_node node;
    std::string text;
  };
  const std::vector<row> rows{
      {"a denominator", fraction(product({data_number(1000), data_number(4010)}), operand(2.461e8)),
       "1000·4010/(2.461×10⁸)"},
      {"a denominator under a sum",
       fraction(sum({data_number(1), data_number(2)}), operand(2.461e-8)), "(1 + 2)/(2.461×10⁻⁸)"},
      {"the base of a power", raised(operand(2.5e-6), 2), "(2.500×10⁻⁶)²"},
      {"a numerator reads the same either way", fraction(operand(2.461e8), data_number(4)),
       "2.461×10⁸/4"},
      {"a plain denominator", fraction(data_number(1), operand(2.5)), "1/2.500"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.reason);
    EXPECT_EQ(plain_math(r.node), r.text);
  }
  // An equation's side breaks inside the numerator: its last piece carries
  // the denominator, enclosed.
  const equation eq{
      std::nullopt,
      {symbol("y"), fraction(sum({data_number(1), data_number(2)}), operand(2.461e8))},
      "",
      4};
  const std::vector<equation_piece> pieces = equation_pieces(eq, false);
  ASSERT_FALSE(pieces.empty());
  EXPECT_EQ(pieces.back().text, "+ 2)/(2.461×10⁸)");
  EXPECT_EQ(markup_math(raised(operand(2.5e-6), 2)).find("<msup><mrow><mo"), 0U);
}

// Random pieces of mixed widths: every line fits, and taking the indents and
// line ends out gives back the pieces in order.
TEST(TextLayout, WrappingNeverPassesTheWidthNorLosesText) {
  const std::vector<std::string> words{"θ",     "=",         "−1.250×10⁻⁵", "⟨x − 2.500⟩³", "kiriş",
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

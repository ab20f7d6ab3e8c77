// The MathML builder: its contents escaped, the nesting of rows, fractions, scripts and
// brackets, and numbers with their sign and power of ten.
#include "writers/worked/math_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kiris::diagram::mathml {
namespace {

// Expects each leaf builder to escape its text and wrap it in its own tag. Non-ASCII letters such
// as Ö and ş pass through unchanged, while only the ampersand beside them is escaped.
TEST(MathMarkup, EscapesItsContents) {
  EXPECT_EQ(identifier("<"), "<mi>&lt;</mi>");
  EXPECT_EQ(words("Örnek & kiriş"), "<mtext>Örnek &amp; kiriş</mtext>");
  // Each row pairs an input with the escaped inner text expected between the tags.
  struct row {
    const char* reason;
    std::string text;
    std::string escaped;
  };
  // Plain ASCII is written as it is; every character XML reserves, and what
  // no page can show, is not, however plain the rest.
  const std::vector<row> rows{
      {"letters, digits and signs", "x2 + 1.5 = (y)", "x2 + 1.5 = (y)"},
      {"an ampersand", "a&b", "a&amp;b"},
      {"a less-than sign", "a<b", "a&lt;b"},
      {"a greater-than sign", "a>b", "a&gt;b"},
      {"a double quote", "a\"b", "a&quot;b"},
      {"an apostrophe", "a'b", "a&#39;b"},
      {"a control character",
       "a\x01"
       "b",
       "a\uFFFD"
       "b"},
      {"the delete character", "a\x7F", "a\uFFFD"},
      {"a broken sequence",
       "a\xE2"
       "b",
       "a\uFFFD"
       "b"},
  };
  // Expects the same escaped inner text from all four leaf builders, with only the surrounding tag
  // differing.
  for (const row& r : rows) {
    SCOPED_TRACE(r.reason);
    EXPECT_EQ(identifier(r.text), "<mi>" + r.escaped + "</mi>");
    EXPECT_EQ(number(r.text), "<mn>" + r.escaped + "</mn>");
    EXPECT_EQ(operation(r.text), "<mo>" + r.escaped + "</mo>");
    EXPECT_EQ(words(r.text), "<mtext>" + r.escaped + "</mtext>");
  }
}

// Expects each builder to place its children verbatim and in argument order. The flag to math
// chooses display="block" when true, and no attribute at all when false.
TEST(MathMarkup, ElementsNestInTheOrderGiven) {
  EXPECT_EQ(row({identifier("x"), operation("−"), number("2")}),
            "<mrow><mi>x</mi><mo>−</mo><mn>2</mn></mrow>");
  EXPECT_EQ(fraction(number("1"), number("6")), "<mfrac><mn>1</mn><mn>6</mn></mfrac>");
  EXPECT_EQ(subscript(identifier("R"), number("1")), "<msub><mi>R</mi><mn>1</mn></msub>");
  EXPECT_EQ(superscript(identifier("x"), number("2")), "<msup><mi>x</mi><mn>2</mn></msup>");
  EXPECT_EQ(math(identifier("x"), true), "<math display=\"block\"><mi>x</mi></math>");
  EXPECT_EQ(math(identifier("x"), false), "<math><mi>x</mi></math>");
}

// Expects the stretchy angle brackets, with no space on either side, to enclose the argument in
// one row, and that row to be the base of the power. For example, x − 2 with power 3 reads as ⟨x −
// 2⟩³.
TEST(MathMarkup, TheSingularityBracketStretchesAndCarriesItsPower) {
  EXPECT_EQ(bracket_power(row({identifier("x"), operation("−"), number("2")}), 3),
            "<msup><mrow><mo stretchy=\"true\" lspace=\"0\" rspace=\"0\">⟨</mo><mrow><mi>x</mi>"
            "<mo>−</mo><mn>2</mn></mrow><mo stretchy=\"true\" lspace=\"0\" rspace=\"0\">⟩</mo>"
            "</mrow><mn>3</mn></msup>");
}

// Expects four significant figures, so 18.8765 gives 18.88 and -2.5 gives 2.500. A minus sign is a
// separate operator before the digits. A power of ten follows the digits as ×10, and its
// exponent's sign is also an operator, so 1.25e-5 gives 1.250 × 10 to the −5.
TEST(MathMarkup, NumbersKeepTheirSignAndPowerOfTenOutsideTheDigits) {
  EXPECT_EQ(shown(significant(18.8765)), "<mn>18.88</mn>");
  EXPECT_EQ(shown(significant(-2.5)), "<mrow><mo>−</mo><mn>2.500</mn></mrow>");
  EXPECT_EQ(shown(significant(1.25e-5)),
            "<mrow><mn>1.250</mn><mo>×</mo><msup><mn>10</mn><mrow><mo>−</mo><mn>5</mn></mrow>"
            "</msup></mrow>");
  EXPECT_EQ(shown(significant(-3e8)),
            "<mrow><mo>−</mo><mn>3.000</mn><mo>×</mo><msup><mn>10</mn><mn>8</mn></msup></mrow>");
}

}  // namespace
}  // namespace kiris::diagram::mathml

// The MathML builder: escaping, the nesting of rows, fractions, scripts and
// brackets, and numbers with their sign and power of ten.
#include "diagram/math_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kiris::diagram::mathml {
namespace {

// The five characters markup reserves each become an entity, the apostrophe as the numeric &#39;
// and the rest as named ones.
TEST(MathMarkup, EscapesEveryCharacterThatMarkupReserves) {
  EXPECT_EQ(escaped(R"(a<b & "c" > 'd')"), "a&lt;b &amp; &quot;c&quot; &gt; &#39;d&#39;");
  // identifier escapes its text before wrapping it in mi, so a bare less-than sign still yields
  // well-formed markup.
  EXPECT_EQ(identifier("<"), "<mi>&lt;</mi>");
  EXPECT_EQ(words("Örnek & kiriş"), "<mtext>Örnek &amp; kiriş</mtext>");
  EXPECT_EQ(escaped("θ ⟨x − 2⟩"), "θ ⟨x − 2⟩");  // UTF-8 passes untouched
}

// Every document's text goes through the escape, so nothing it lets pass
// may make the document ill-formed or drive a terminal that shows it.
TEST(MathMarkup, ShowsWhatXmlCannotTakeAsTheReplacementCharacter) {
  struct row {
    const char* reason;
    std::string text;
    std::string escaped;
  };
  // The NUL row builds its string with an explicit length of 3, since a plain literal would end at
  // the NUL and lose the b.
  const std::vector<row> rows{
      {"ESC, a control XML refuses", "a\x1B[2Jb", "a\uFFFD[2Jb"},
      {"NUL", std::string("a\0b", 3), "a\uFFFDb"},
      {"U+FFFF, no XML character", "a\uFFFFb", "a\uFFFDb"},
      {"U+FFFE, likewise", "a\uFFFEb", "a\uFFFDb"},
      {"DEL and a C1 control, which a terminal obeys", "a\x7F\u009Bb", "a\uFFFD\uFFFDb"},
      {"an encoded surrogate, each of its bytes", "a\xED\xA0\x80z", "a\uFFFD\uFFFD\uFFFDz"},
      {"an overlong slash, each of its bytes", "a\xC0\xAFz", "a\uFFFD\uFFFDz"},
      {"an overlong three-byte form", "a\xE0\x80\xAFz", "a\uFFFD\uFFFD\uFFFDz"},
      {"past U+10FFFF", "a\xF4\x90\x80\x80z", "a\uFFFD\uFFFD\uFFFD\uFFFDz"},
      {"a sequence cut short at the end", "a\xE2\x9F", "a\uFFFD\uFFFD"},
      {"a stray continuation byte", "a\x80z", "a\uFFFDz"},
      {"the largest code point and an emoji pass", "\U0010FFFD \U0001F600",
       "\U0010FFFD \U0001F600"},
  };
  // The expectations show one replacement character per bad byte rather than per sequence, so the
  // four bytes past U+10FFFF give four.
  for (const row& r : rows) {
    SCOPED_TRACE(r.reason);
    EXPECT_EQ(escaped(r.text), r.escaped);
  }
}

// Each builder wraps its arguments in the order passed: numerator before denominator and base
// before script.
TEST(MathMarkup, ElementsNestInTheOrderGiven) {
  EXPECT_EQ(row({identifier("x"), operation("−"), number("2")}),
            "<mrow><mi>x</mi><mo>−</mo><mn>2</mn></mrow>");
  EXPECT_EQ(fraction(number("1"), number("6")), "<mfrac><mn>1</mn><mn>6</mn></mfrac>");
  EXPECT_EQ(subscript(identifier("R"), number("1")), "<msub><mi>R</mi><mn>1</mn></msub>");
  EXPECT_EQ(superscript(identifier("x"), number("2")), "<msup><mi>x</mi><mn>2</mn></msup>");
  // The flag chooses between display="block" and a bare math element.
  EXPECT_EQ(math(identifier("x"), true), "<math display=\"block\"><mi>x</mi></math>");
  EXPECT_EQ(math(identifier("x"), false), "<math><mi>x</mi></math>");
}

TEST(MathMarkup, TheSingularityBracketStretchesAndCarriesItsPower) {
  // The bracketed row sits inside its own mrow, so the power 3 raises the whole bracket and not
  // only the closing angle.
  EXPECT_EQ(bracket_power(row({identifier("x"), operation("−"), number("2")}), 3),
            "<msup><mrow><mo stretchy=\"true\" lspace=\"0\" rspace=\"0\">⟨</mo><mrow><mi>x</mi>"
            "<mo>−</mo><mn>2</mn></mrow><mo stretchy=\"true\" lspace=\"0\" rspace=\"0\">⟩</mo>"
            "</mrow><mn>3</mn></msup>");
}

// The expectations show four significant digits, so 18.8765 rounds to 18.88 and -2.5 pads to
// 2.500.
TEST(MathMarkup, NumbersKeepTheirSignAndPowerOfTenOutsideTheDigits) {
  EXPECT_EQ(shown(significant(18.8765)), "<mn>18.88</mn>");
  // The sign leaves the mn as an mo minus sign (U+2212), joined to the digits by an mrow.
  EXPECT_EQ(shown(significant(-2.5)), "<mrow><mo>−</mo><mn>2.500</mn></mrow>");
  EXPECT_EQ(shown(significant(1.25e-5)),
            "<mrow><mn>1.250</mn><mo>·</mo><msup><mn>10</mn><mrow><mo>−</mo><mn>5</mn></mrow>"
            "</msup></mrow>");
  // Sign and power of ten together: the minus comes first, then 3.000, then ·10 with a bare mn 8,
  // since only a negative exponent needs its own mrow.
  EXPECT_EQ(shown(significant(-3e8)),
            "<mrow><mo>−</mo><mn>3.000</mn><mo>·</mo><msup><mn>10</mn><mn>8</mn></msup></mrow>");
}

}  // namespace
}  // namespace kiris::diagram::mathml

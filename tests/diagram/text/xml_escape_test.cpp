// Text set into XML: every character that markup reserves becomes a
// reference, what XML or a terminal cannot take becomes U+FFFD, and
// everything else passes untouched.
#include "text/xml_escape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kiris::diagram {
namespace {

TEST(XmlEscape, WritesEveryCharacterThatMarkupReservesAsAReference) {
  EXPECT_EQ(xml_escaped(R"(a<b & "c" > 'd')"), "a&lt;b &amp; &quot;c&quot; &gt; &#39;d&#39;");
  EXPECT_EQ(xml_escaped("θ ⟨x − 2⟩"), "θ ⟨x − 2⟩");  // UTF-8 passes untouched
  EXPECT_EQ(xml_escaped("&amp;"), "&amp;amp;");      // a reference is text like any other
}

// Every document's text goes through the escape, so nothing it lets pass
// may make the document ill-formed or drive a terminal that shows it.
TEST(XmlEscape, ShowsWhatXmlCannotTakeAsTheReplacementCharacter) {
  struct row {
    const char* reason;
    std::string text;
    std::string escaped;
  };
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
  for (const row& r : rows) {
    SCOPED_TRACE(r.reason);
    EXPECT_EQ(xml_escaped(r.text), r.escaped);
  }
}

}  // namespace
}  // namespace kiris::diagram

// Text set into XML: every character that markup reserves becomes a
// reference, and everything else passes untouched.
#include "text/xml_escape.h"

#include <gtest/gtest.h>

namespace kiris::diagram {
namespace {

TEST(XmlEscape, WritesEveryCharacterThatMarkupReservesAsAReference) {
  EXPECT_EQ(xml_escaped(R"(a<b & "c" > 'd')"), "a&lt;b &amp; &quot;c&quot; &gt; &#39;d&#39;");
  EXPECT_EQ(xml_escaped("θ ⟨x − 2⟩"), "θ ⟨x − 2⟩");  // UTF-8 passes untouched
  EXPECT_EQ(xml_escaped("&amp;"), "&amp;amp;");      // a reference is text like any other
}

}  // namespace
}  // namespace kiris::diagram

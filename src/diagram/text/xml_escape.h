// Text set into XML (the svg drawing, the html page, MathML): every
// document's one escape.
#pragma once

#include <string>
#include <string_view>

namespace kiris::diagram {

// Text with &, <, >, " and ' written as references, and U+FFFD for what is
// no UTF-8 or no character XML takes as text.
std::string xml_escaped(std::string_view text);

}  // namespace kiris::diagram

// Text set into XML (the svg drawing, the html page, MathML): the five
// characters that markup gives a meaning written as references.
#pragma once

#include <string>
#include <string_view>

namespace kiris::diagram {

// Text with &, <, >, " and ' written as references.
std::string xml_escaped(std::string_view text);

}  // namespace kiris::diagram

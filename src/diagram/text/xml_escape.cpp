/*
 * Passes text through utf8::displayable first, then replaces the five XML-special characters byte
 * by byte; bytes of multi-byte characters lie above 0x7F and pass unchanged.
 */
#include "text/xml_escape.h"

#include "text/utf8_text.h"

namespace kiris::diagram {

std::string xml_escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : utf8::displayable(text)) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace kiris::diagram

// The toml++ this program is built with asks of a character beyond ASCII
// whether it is blank space, before it refuses it outside a string or while
// it scans a bad value to its end, and for most code points from U+00A1 to
// U+FEFF that question is undefined behaviour; past the Basic Multilingual
// Plane it is answered safely, and alike for every code point. So the text
// is handed to it with each such code point replaced, one for one, by one
// beyond that plane that the text does not hold, and what it reads or says
// is given back its own characters. Lines and columns stay as they were.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kiris::diagram {

class toml_shield {
 public:
  explicit toml_shield(std::string_view text);

  // The text for the parser.
  const std::string& text() const { return text_; }

  // Text from the parser, with the replaced code points put back.
  std::string restored(std::string_view parsed) const;

 private:
  std::string text_;
  std::map<char32_t, char32_t> original_;  // each stand-in and the code point it replaces
};

}  // namespace kiris::diagram

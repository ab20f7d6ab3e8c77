// One beam file's text drawn as the command line draws it, for the browser
// page: the svg and json documents, the worked solution's html, and the
// messages the command line would print, all as text.
#pragma once

#include <string>
#include <string_view>

#include "text/words.h"

namespace kiris::diagram {

// The name messages call the text by: "beam.toml:4:8: ...".
inline constexpr std::string_view page_beam_name = "beam.toml";

struct page_documents {
  bool drawn = false;    // false: the documents are empty and `messages` says why
  std::string svg;       // the svg format's whole document
  std::string json;      // the json format's whole document
  std::string worked;    // the html format's body: the worked solution's sections
  std::string messages;  // one a line, as the command line prints them
};

page_documents draw_beam_page(std::string_view text, language lang);

}  // namespace kiris::diagram

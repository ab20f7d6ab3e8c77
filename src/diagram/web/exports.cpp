// What the page's script calls: a beam file's text and a language in, the
// documents and messages out as a plain object.
#include <emscripten/bind.h>

#include <string>

#include "web/beam_page.h"

namespace {

kiris::diagram::page_documents draw(const std::string& text, const std::string& lang) {
  using kiris::diagram::language;
  return kiris::diagram::draw_beam_page(text, lang == "en" ? language::english : language::turkish);
}

}  // namespace

EMSCRIPTEN_BINDINGS(kiris_page) {
  emscripten::value_object<kiris::diagram::page_documents>("PageDocuments")
      .field("drawn", &kiris::diagram::page_documents::drawn)
      .field("svg", &kiris::diagram::page_documents::svg)
      .field("json", &kiris::diagram::page_documents::json)
      .field("worked", &kiris::diagram::page_documents::worked)
      .field("messages", &kiris::diagram::page_documents::messages);
  emscripten::function("draw", &draw);
}

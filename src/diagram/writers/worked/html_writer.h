// The html format: one standalone HTML5 document, the worked solution of
// each drawn case on pages of its own, the equations in MathML, the svg
// format's drawing of the case inline; no script, no file, font or address
// outside the document.
#pragma once

#include <string>

#include "text/words.h"
#include "writers/shared/case_writer.h"

namespace kiris::diagram {

class html_writer final : public case_writer {
 public:
  html_writer(text_output& out, language lang) : out_(out), lang_(lang) {}
  void begin() override;
  void write_case(const drawn_case& drawn) override;
  bool finish() override;

 private:
  text_output& out_;
  language lang_;
  int cases_ = 0;
  std::string text_;
};

}  // namespace kiris::diagram

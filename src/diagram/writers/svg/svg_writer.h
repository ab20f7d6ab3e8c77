// The svg format: one standalone SVG 1.1 document with a panel per drawn
// case, stacked in input order: the beam sketch, the four plots on a common
// x axis and a table of the values that matter.
#pragma once

#include <cstdio>
#include <string>

#include "text/words.h"
#include "writers/shared/case_writer.h"

namespace kiris::diagram {

class svg_writer final : public case_writer {
 public:
  // The panels wait in `spool` (a temporary file), since the document's
  // height must be written before them; memory stays flat.
  svg_writer(text_output& out, std::FILE* spool, language lang)
      : out_(out), spool_(spool), words_(words_for(lang)) {}
  void begin() override {}
  void write_case(const drawn_case& drawn) override;
  bool finish() override;

 private:
  text_output& out_;
  text_output spool_;
  const page_words& words_;
  int panels_ = 0;
  double height_ = 0;  // of the panels drawn so far
  std::string text_;
};

}  // namespace kiris::diagram

// The text format: the worked solution of every drawn case as UTF-8 plain
// text for a terminal, at most 80 columns, streamed case by case.
#pragma once

#include <string>

#include "text/words.h"
#include "writers/shared/case_writer.h"

namespace kiris::diagram {

class text_writer final : public case_writer {
 public:
  text_writer(text_output& out, language lang) : out_(out), lang_(lang) {}
  void begin() override {}
  void write_case(const drawn_case& drawn) override;
  bool finish() override;

 private:
  text_output& out_;
  language lang_;
  int cases_ = 0;
  std::string text_;
};

}  // namespace kiris::diagram

// The csv format: one header line, then the four quantities of each case at
// evenly spaced abscissae from one end of the beam to the other, and at the
// ends of its segments.
#pragma once

#include <string>

#include "writers/shared/case_writer.h"

namespace kiris::diagram {

// What goes between fields and inside numbers: plain csv by default; a
// spreadsheet set to a language with a decimal comma reads ';' and ','.
struct csv_marks {
  char separator = ',';
  char decimal_mark = '.';
};

class csv_writer final : public case_writer {
 public:
  csv_writer(text_output& out, int points, csv_marks marks = {})
      : out_(out), points_(points), marks_(marks) {}
  void begin() override;
  void write_case(const drawn_case& drawn) override;
  bool finish() override { return true; }

 private:
  text_output& out_;
  int points_;
  csv_marks marks_;
  std::string rows_;

  void append_number(double value);
  void append_row(const drawn_case& drawn, const std::string& case_text, double x);
};

}  // namespace kiris::diagram

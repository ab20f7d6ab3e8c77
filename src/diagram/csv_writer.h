// The csv format: one header line, then the four quantities of each case at
// evenly spaced abscissae from one support to the other.
#pragma once

#include <string>

#include "diagram/case_writer.h"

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
};

// The abscissa of row k of `points` (k = 0 to points - 1): both supports
// exactly, the others evenly between them.
double row_abscissa(double span, int k, int points);

// At a load's own abscissa a row holds the value just right of it, as the
// Macaulay bracket counts the load there; at the right support, the value
// just left of it, inside the span.
side row_side(double x, double span);

}  // namespace kiris::diagram

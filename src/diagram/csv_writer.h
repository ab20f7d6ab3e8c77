// The csv format: one header line, then the four quantities of each case at
// evenly spaced abscissae from one end of the beam to the other.
#pragma once

#include <string>

#include "diagram/case_writer.h"

namespace kiris::diagram {

class csv_writer final : public case_writer {
 public:
  csv_writer(text_output& out, int points) : out_(out), points_(points) {}
  void begin() override;
  void write_case(const drawn_case& drawn) override;
  bool finish() override { return true; }

 private:
  text_output& out_;
  int points_;
  std::string rows_;
};

}  // namespace kiris::diagram

// read_value: one real number in free format from standard input. A value
// is stored, a null value leaves the target alone, and a read that cannot
// deliver a value ends the process with an error report.
#pragma once

#include "console/error_reporter.h"
#include "console/input_channel.h"

namespace kiris::console {

class value_reader {
 public:
  value_reader(input_channel& input, error_reporter& errors) : input_(input), errors_(errors) {}

  // Reads the empty lines before the value and the whole line holding it.
  void read_value(int statement_number, float& target);

 private:
  bool read_by_common_road(float& target);
  void read_by_every_rule(int statement_number, float& target);

  input_channel& input_;
  error_reporter& errors_;
};

}  // namespace kiris::console

// Where cases come from, one at a time, as the driver asks for them;
// a source tells a clean end of its input from bad input.
#pragma once

#include <string>

#include "diagram/beam.h"

namespace kiris::diagram {

enum class case_outcome {
  read,   // `beam` holds the next case
  ended,  // the input ended cleanly after the previous case
  bad,    // the input is bad here; `message` says where and why
};

struct next_case {
  case_outcome outcome = case_outcome::ended;
  std::string message;
};

class case_source {
 public:
  virtual ~case_source() = default;
  // Reads the next case into `into`. A source of answers keeps the previous
  // case's values for a null answer itself.
  virtual next_case read_case(beam& into) = 0;
  // The input as messages name it.
  virtual const std::string& name() const = 0;
};

}  // namespace kiris::diagram

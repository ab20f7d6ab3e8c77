// Where cases come from, one at a time, as the driver asks for them;
// a source tells a clean end of its input from bad input.
#pragma once

#include <optional>
#include <string>

#include "model/beam.h"

namespace kiris::diagram {

enum class case_outcome {
  read,   // `beam` holds the next case
  ended,  // the input ended cleanly after the previous case
  bad,    // the input is bad here; `message` says where and why
};

struct next_case {
  case_outcome outcome = case_outcome::ended;
  std::string message;  // one line or several
  // A bad beam file is a case all the same: it takes its number, and the
  // cases after it keep theirs.
  bool takes_number = false;
};

class case_source {
 public:
  virtual ~case_source() = default;
  // Reads the next case into `into`. After bad input a source goes on with
  // what it can still read, or ends: what follows a bad answer can no longer
  // be matched to its questions, so a stream of answers ends there. A source of answers keeps the
  // previous case's values for a null answer itself.
  virtual next_case read_case(beam& into) = 0;
  // The input as messages name it.
  virtual const std::string& name() const = 0;
  // "cannot read NAME: why" when reading the input failed, rather than
  // reached its end: then what was read may be only part of it.
  virtual std::optional<std::string> read_failure() const = 0;
};

}  // namespace kiris::diagram

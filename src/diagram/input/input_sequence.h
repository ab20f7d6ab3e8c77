// Several inputs read as one run of cases, in the order given: when one
// ends, or is bad, the next is read, so one bad file costs only its own.
// Each input is opened when its turn comes and let go when it is done, so
// neither open files nor memory grow with the number of inputs.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "input/case_source.h"

namespace kiris::diagram {

class input_sequence final : public case_source {
 public:
  using opener = std::function<std::unique_ptr<case_source>()>;

  // At least one input.
  explicit input_sequence(std::vector<opener> inputs) : inputs_(std::move(inputs)) {}

  next_case read_case(beam& into) override;
  // The input of the last case or message.
  const std::string& name() const override { return name_; }
  // The first input whose reading failed; no input is read after it.
  std::optional<std::string> read_failure() const override { return failure_; }

 private:
  std::vector<opener> inputs_;
  std::size_t next_ = 0;
  std::unique_ptr<case_source> current_;
  std::string name_;
  std::optional<std::string> failure_;
};

}  // namespace kiris::diagram

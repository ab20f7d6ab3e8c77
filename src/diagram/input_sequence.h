// Several inputs read as one run of cases, in the order given: when one
// ends, or is bad, the next is read, so one bad file costs only its own.
#pragma once

#include <memory>
#include <vector>

#include "diagram/case_source.h"

namespace kiris::diagram {

class input_sequence final : public case_source {
 public:
  // At least one input.
  explicit input_sequence(std::vector<std::unique_ptr<case_source>> inputs)
      : inputs_(std::move(inputs)) {}

  next_case read_case(beam& into) override;
  // The input being read, or the last one.
  const std::string& name() const override;
  // The first input whose reading failed.
  std::optional<std::string> read_failure() const override;

 private:
  std::vector<std::unique_ptr<case_source>> inputs_;
  std::size_t current_ = 0;
  std::size_t named_ = 0;  // the input of the last case or message
};

}  // namespace kiris::diagram

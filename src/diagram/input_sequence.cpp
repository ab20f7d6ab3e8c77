// After bad input the rest of that input is left unread: what follows a bad
// answer can no longer be matched to its questions.
#include "diagram/input_sequence.h"

namespace kiris::diagram {

next_case input_sequence::read_case(beam& into) {
  while (current_ < inputs_.size()) {
    named_ = current_;
    next_case next = inputs_[current_]->read_case(into);
    if (next.outcome == case_outcome::read) {
      return next;
    }
    if (next.outcome == case_outcome::bad) {
      // Messages name this input; the next call goes on with the following.
      ++current_;
      return next;
    }
    if (inputs_[current_]->read_failure()) {
      return {case_outcome::ended, {}, false};
    }
    ++current_;
  }
  return {case_outcome::ended, {}, false};
}

const std::string& input_sequence::name() const {
  return inputs_[named_]->name();
}

std::optional<std::string> input_sequence::read_failure() const {
  for (const auto& input : inputs_) {
    if (auto failure = input->read_failure()) {
      return failure;
    }
  }
  return std::nullopt;
}

}  // namespace kiris::diagram

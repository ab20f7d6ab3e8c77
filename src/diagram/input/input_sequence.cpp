// After bad input the rest of that input is left unread: what follows a bad
// answer can no longer be matched to its questions.
#include "input/input_sequence.h"

namespace kiris::diagram {

next_case input_sequence::read_case(beam& into) {
  while (!failure_) {
    if (!current_) {
      if (next_ == inputs_.size()) {
        break;
      }
      current_ = inputs_[next_++]();
    }
    name_ = current_->name();
    next_case next = current_->read_case(into);
    if (next.outcome == case_outcome::read) {
      return next;
    }
    failure_ = current_->read_failure();
    current_.reset();
    if (next.outcome == case_outcome::bad) {
      return next;
    }
  }
  return {case_outcome::ended, {}, false};
}

}  // namespace kiris::diagram

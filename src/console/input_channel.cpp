#include "console/input_channel.h"

namespace kiris::console {

int input_channel::refill() {
  // A program at the other end of a pipe, or a user whose output goes to a
  // file, may be waiting to see the question before answering it.
  if (before_waiting_ != nullptr && !device_.input_ready()) {
    before_waiting_->before_waiting();
  }
  filled_ = retry_interrupted([&] {
              return device_.read_input(std::span(buffer_.data(), buffer_.size() - 1));
            }).bytes;
  buffer_[filled_] = '\0';
  next_ = 0;
  if (filled_ > 0) {
    return static_cast<unsigned char>(buffer_[next_++]);
  }
  if (end_marked_) {
    return end_of_input;
  }
  end_marked_ = true;
  return '\n';
}

}  // namespace kiris::console

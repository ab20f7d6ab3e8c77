#include "console/input_channel.h"

namespace kiris::console {

input_channel::input_channel(system_interface& system, output_stream& output)
    : system_(system), output_(output) {
  buffer_[0] = '\0';
}

int input_channel::refill() {
  // Whoever is about to answer may be waiting to see the question first: a
  // program at the other end of a pipe, or a user whose output goes to a
  // file. Lines still in the buffer go out before the read waits for them.
  if (!system_.input_ready()) {
    output_.write_out();
  }
  filled_ = system_.read_input(std::span(buffer_.data(), buffer_.size() - 1));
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

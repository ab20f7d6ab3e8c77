// An input device as one channel shared by every read request: bytes read
// ahead stay for the requests that follow, and the end of input is marked
// once and for all the first time the device reports it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/end_of_input.h"
#include "console/input_device.h"

namespace kiris::console {

// What the channel calls before a read that would wait for input: whoever
// answers may be waiting to see the question first.
class waiting_hook {
 public:
  virtual void before_waiting() = 0;

 protected:
  ~waiting_hook() = default;
};

class input_channel {
 public:
  explicit input_channel(input_device& device, waiting_hook* before_waiting = nullptr)
      : device_(device), before_waiting_(before_waiting) {
    buffer_[0] = '\0';
  }

  // The next byte (0 to 255). The first time the device reports its end
  // this is an LF, so that a last line without a line end reads like a
  // complete one; from then on the end of input gives end_of_input.
  int fetch() {
    if (next_ < filled_) {
      return static_cast<unsigned char>(buffer_[next_++]);
    }
    return refill();
  }

  // The bytes read ahead and not fetched yet. In memory a NUL byte follows
  // them, so a scan for bytes of some other kind stops at their end with no
  // bound check. Consuming n of them is fetching them one by one.
  std::string_view buffered() const {
    return std::string_view(buffer_.data() + next_, filled_ - next_);
  }
  void consume(std::size_t n) { next_ += n; }

  bool end_marked() const { return end_marked_; }

 private:
  int refill();

  input_device& device_;
  waiting_hook* const before_waiting_;
  bool end_marked_ = false;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  // Requests take their characters from here and keep only the bounded
  // decimal_record of a value, so no line or value, however long, needs more
  // room than this: reading has no out-of-memory failure. One more byte
  // holds the NUL after the bytes read ahead.
  std::array<char, 64 * 1024 + 1> buffer_;
};

}  // namespace kiris::console

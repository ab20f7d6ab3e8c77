// Where an input channel gets its bytes: standard input for kiris, any file
// for a program that reads answers the way kiris does.
#pragma once

#include <span>

#include "console/transfer.h"

namespace kiris::console {

class input_device {
 public:
  input_device() = default;
  input_device(const input_device&) = delete;
  input_device& operator=(const input_device&) = delete;
  virtual ~input_device() = default;

  // Reads at most into.size() bytes and tells how many arrived; none, and
  // not interrupted, means the end of input. A failed read counts as the end.
  virtual transfer read_input(std::span<char> into) = 0;

  // Whether a read would return without waiting.
  virtual bool input_ready() = 0;
};

}  // namespace kiris::console

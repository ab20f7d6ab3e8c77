// The seam between kiris and its operating system. Every system call the
// program makes goes through one of these operations, so tests can stand in
// for the platform: short reads, interrupted calls, a vanished standard output.
#pragma once

#include <cstddef>
#include <span>

#include "console/input_device.h"

namespace kiris::console {

// Standard input is the input device; the rest is standard output, standard
// error and the end of the process.
class system_interface : public input_device {
 public:
  // Writes some of the bytes to standard output and tells how many went out;
  // none, and not interrupted, means the write failed.
  virtual transfer write_output(std::span<const char> bytes) = 0;

  // One write to standard error; its result is of no interest to anyone.
  virtual void write_error(std::span<const char> bytes) = 0;

  virtual bool output_is_interactive() = 0;

  [[noreturn]] virtual void exit_process(int status) = 0;
};

}  // namespace kiris::console

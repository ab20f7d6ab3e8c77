// The seam between kiris and its operating system. Every system call the
// program makes goes through one of these operations, so tests can stand in
// for the platform: short reads, failed writes, a vanished standard output.
#pragma once

#include <cstddef>
#include <span>

namespace kiris::console {

class system_interface {
 public:
  system_interface() = default;
  system_interface(const system_interface&) = delete;
  system_interface& operator=(const system_interface&) = delete;
  virtual ~system_interface() = default;

  // Reads at most into.size() bytes of standard input and returns how many
  // arrived; 0 means the end of input, and a failed read counts as the end.
  virtual std::size_t read_input(std::span<char> into) = 0;

  // Whether a read of standard input would return without waiting.
  virtual bool input_ready() = 0;

  // Writes some of the bytes to standard output and returns how many went
  // out, or 0 when the write failed. An interrupted write is retried here.
  virtual std::size_t write_output(std::span<const char> bytes) = 0;

  // One write to standard error; its result is of no interest to anyone.
  virtual void write_error(std::span<const char> bytes) = 0;

  virtual bool output_is_interactive() = 0;

  [[noreturn]] virtual void exit_process(int status) = 0;
};

}  // namespace kiris::console

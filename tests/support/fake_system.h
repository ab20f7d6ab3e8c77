// A stand-in for the operating system: standard input from a script of
// chunks, standard output and standard error captured, and the end of the
// process thrown as an exception the test catches.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "console/system_interface.h"

namespace kiris::testing {

struct process_ended {
  int status;
};

class fake_system final : public console::system_interface {
 public:
  // Each chunk is delivered by as many reads as read_size asks for; an empty
  // chunk reports the end of input once, as a terminal's end-of-file key
  // does, and reading goes on after it. After the last chunk input ends.
  explicit fake_system(std::vector<std::string> chunks = {}, bool interactive_output = false);

  console::transfer read_input(std::span<char> into) override;
  bool input_ready() override;
  console::transfer write_output(std::span<const char> bytes) override;
  void write_error(std::span<const char> bytes) override;
  bool output_is_interactive() override { return interactive; }
  [[noreturn]] void exit_process(int status) override;

  // Knobs.
  std::size_t read_size = std::numeric_limits<std::size_t>::max();
  std::size_t write_size = std::numeric_limits<std::size_t>::max();
  // Read once, when the output stream is made.
  bool interactive;
  bool output_fails = false;
  bool input_waits = false;  // whether input_ready says a read would wait
  // A signal interrupts every read and write once before it moves a byte.
  bool interrupting = false;

  // What the process did, in order: "R" for each read of standard input,
  // "W" for each write to standard output, "E" for each write to standard
  // error, "X" for the exit; "r" and "w" for a read or write interrupted.
  std::string events;
  std::string output;
  std::vector<std::string> error_writes;
  std::string error() const;

  // How far standard input has been read: the bytes delivered so far, and
  // how many reads reported the end of input.
  std::size_t delivered = 0;
  std::size_t ends_reported = 0;

 private:
  bool interrupt_now();

  std::vector<std::string> chunks_;
  std::size_t chunk_ = 0;
  std::size_t offset_ = 0;
  bool interrupted_last_ = false;
};

}  // namespace kiris::testing

// kiris's console parts over a lean stand-in for the operating system, for
// the benchmarks: standard input is one text read round and round, so it
// never ends, and standard output is copied into a small sink and counted.
// The test suite's fake_system logs every call and keeps all output, which
// would grow without bound in a benchmark and weigh in its figures.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "console/standard_console.h"
#include "console/system_interface.h"

namespace kiris::bench {

class memory_system final : public console::system_interface {
 public:
  // The text should end at a line end, so that reading round and round
  // starts each pass on a fresh line.
  explicit memory_system(std::string input) : input_(std::move(input)) {}

  console::transfer read_input(std::span<char> into) override {
    if (next_ == input_.size()) {
      next_ = 0;
    }
    const std::size_t n = std::min(into.size(), input_.size() - next_);
    std::copy_n(input_.data() + next_, n, into.data());
    next_ += n;
    return {n, false};
  }

  bool input_ready() override { return true; }

  console::transfer write_output(std::span<const char> bytes) override {
    const std::size_t n = std::min(bytes.size(), sink_.size());
    std::copy_n(bytes.data(), n, sink_.data());
    output_bytes += bytes.size();
    return {bytes.size(), false};
  }

  void write_error(std::span<const char>) override {}
  bool output_is_interactive() override { return false; }

  // Input never ends here, so no request can fail.
  [[noreturn]] void exit_process(int) override { std::abort(); }

  std::size_t output_bytes = 0;

 private:
  std::string input_;
  std::size_t next_ = 0;
  std::array<char, 8192> sink_{};
};

// Wired as main wires them to the real system.
struct memory_console {
  explicit memory_console(std::string answers) : system(std::move(answers)) {}

  memory_system system;
  console::standard_console parts{system};
  console::output_stream& output = parts.output;
  console::value_reader& reader = parts.reader;
};

}  // namespace kiris::bench

// The console parts of kiris wired to a fake_system, as main wires them to
// the real one.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/standard_console.h"
#include "fake_system.h"

namespace kiris::testing {

struct in_memory_console {
  explicit in_memory_console(std::vector<std::string> chunks, bool interactive_output = false)
      : system(std::move(chunks), interactive_output) {}
  // The whole input in one chunk, then its end.
  explicit in_memory_console(const std::string& text, bool interactive_output = false)
      : in_memory_console(
            text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text},
            interactive_output) {}

  fake_system system;
  console::standard_console parts{system};
  console::output_stream& output = parts.output;
  console::value_reader& reader = parts.reader;
};

// Runs the action and returns the exit status it ended the process with, or
// nothing when it returned normally.
template <typename Action>
std::optional<int> exit_status_of(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const process_ended& ended) {
    return ended.status;
  }
  return std::nullopt;
}

}  // namespace kiris::testing

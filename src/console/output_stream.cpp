#include "console/output_stream.h"

#include <algorithm>

namespace kiris::console {

namespace {
constexpr std::string_view line_end = "\r\n";
}

output_stream::output_stream(system_interface& system)
    : system_(system), interactive_(system.output_is_interactive()) {}

void output_stream::write_output_line(std::string_view text) {
  const std::size_t line_size = text.size() + line_end.size();
  if (line_size > buffer_size - used_) {
    write_out();
  }
  if (line_size > buffer_size) {
    // No line of the dialogue comes near this size; such a line still goes
    // out whole and in order, only not through the buffer.
    write_all(text);
    write_all(line_end);
    return;
  }
  char* place = buffer_.data() + used_;
  place = std::copy(text.begin(), text.end(), place);
  std::copy(line_end.begin(), line_end.end(), place);
  used_ += line_size;
  if (interactive_) {
    write_out();
  }
}

void output_stream::write_out() {
  write_all(std::span<const char>(buffer_.data(), used_));
  used_ = 0;
}

void output_stream::write_all(std::span<const char> bytes) {
  while (!bytes.empty()) {
    const std::size_t written = system_.write_output(bytes);
    if (written == 0) {
      return;  // what a failed write leaves unwritten is dropped
    }
    bytes = bytes.subspan(written);
  }
}

}  // namespace kiris::console

#include "console/output_stream.h"

namespace kiris::console {

output_stream::output_stream(system_interface& system)
    : system_(system), interactive_(system.output_is_interactive()) {}

// A line that does not fit in what is left of the buffer, or any line on an
// interactive device.
void output_stream::write_line_through(std::string_view text) {
  if (text.size() + line_end.size() > buffer_size - used_) {
    write_out();
  }
  if (text.size() + line_end.size() > buffer_size) {
    // No line of the dialogue comes near this size; such a line still goes
    // out whole and in order, only not through the buffer.
    write_all(text);
    write_all(line_end);
    return;
  }
  append_line(text);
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
    const transfer written = retry_interrupted([&] { return system_.write_output(bytes); });
    if (written.bytes == 0) {
      return;  // what a failed write leaves unwritten is dropped
    }
    bytes = bytes.subspan(written.bytes);
  }
}

}  // namespace kiris::console

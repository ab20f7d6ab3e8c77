#include "console/output_stream.h"

#include <cstring>

namespace kiris::console {

namespace {
constexpr std::string_view line_end = "\r\n";
}

output_stream::output_stream(system_interface& system)
    : system_(system), interactive_(system.output_is_interactive()) {}

void output_stream::write_output_line(std::string_view text) {
  const std::size_t line_size = text.size() + line_end.size();
  if (line_size > buffer_size - used_) [[unlikely]] {
    write_out();
    if (line_size > buffer_size) {
      write_long_line(text);
      return;
    }
  }
  // Every line of the dialogue takes this road: two copies into the buffer.
  char* place = buffer_.data() + used_;
  std::memcpy(place, text.data(), text.size());
  std::memcpy(place + text.size(), line_end.data(), line_end.size());
  used_ += line_size;
  if (interactive_) {
    write_out();
  }
}

// No line of the dialogue comes near the buffer's size; such a line still
// goes out whole and in order, only not through the buffer.
void output_stream::write_long_line(std::string_view text) {
  write_all(text);
  write_all(line_end);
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

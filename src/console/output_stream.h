// Standard output as the dialogue sees it: whole lines ending in CR LF,
// written at once on an interactive device and gathered in a buffer otherwise.
// A failed write is dropped silently; the dialogue goes on regardless.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "console/system_interface.h"

namespace kiris::console {

class output_stream {
 public:
  static constexpr std::size_t buffer_size = 8192;

  // Asks, once, whether standard output is an interactive device.
  explicit output_stream(system_interface& system);

  // Adds CR LF to the text and writes or buffers the whole line.
  void write_output_line(std::string_view text) {
    // Every line of a batch takes the first road: two copies into the buffer.
    if (!interactive_ && text.size() + line_end.size() <= buffer_size - used_) {
      append_line(text);
    } else {
      write_line_through(text);
    }
  }

  // A line of exactly `size` bytes that fill(char*) writes where it is
  // given: straight into the buffer where the line fits there, so that no
  // copy of it is read back while its bytes are still being stored.
  template <std::size_t size, typename Fill>
  void write_output_line(Fill fill) {
    if (!interactive_ && size + line_end.size() <= buffer_size - used_) {
      char* const place = buffer_.data() + used_;
      fill(place);
      std::copy(line_end.begin(), line_end.end(), place + size);
      used_ += size + line_end.size();
    } else {
      std::array<char, size> text;
      fill(text.data());
      write_line_through(std::string_view(text.data(), size));
    }
  }

  // Writes out whatever complete lines the buffer holds.
  void write_out();

 private:
  static constexpr std::string_view line_end = "\r\n";

  void append_line(std::string_view text) {
    char* const place = std::copy(text.begin(), text.end(), buffer_.data() + used_);
    std::copy(line_end.begin(), line_end.end(), place);
    used_ += text.size() + line_end.size();
  }

  void write_line_through(std::string_view text);
  void write_all(std::span<const char> bytes);

  system_interface& system_;
  const bool interactive_;
  std::size_t used_ = 0;
  std::array<char, buffer_size> buffer_;
};

}  // namespace kiris::console

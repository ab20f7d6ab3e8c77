// A beam file is small: it is read whole before it is parsed, and a read
// that fails leaves no case, so nothing half-read is drawn.
#include "diagram/beam_file_source.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "diagram/beam_file.h"

namespace kiris::diagram {

next_case beam_file_source::read_case(beam& into) {
  if (read_) {
    return {case_outcome::ended, {}, false};
  }
  read_ = true;
  std::string text;
  std::array<char, 64 * 1024> buffer;
  for (;;) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), stream_);
    text.append(buffer.data(), got);
    if (got < buffer.size()) {
      break;
    }
  }
  if (std::ferror(stream_) != 0) {
    failed_ = true;
    error_ = errno;
    return {case_outcome::ended, {}, false};
  }
  beam_file_result result = read_beam_file(text, name_);
  if (!result.parsed) {
    std::string message;
    for (const std::string& line : result.errors) {
      message += message.empty() ? "" : "\n";
      message += line;
    }
    return {case_outcome::bad, message, true};
  }
  into = std::move(*result.parsed);
  return {case_outcome::read, {}, false};
}

std::optional<std::string> beam_file_source::read_failure() const {
  if (!failed_) {
    return std::nullopt;
  }
  return "cannot read " + name_ + ": " + (error_ == 0 ? "read error" : std::strerror(error_));
}

}  // namespace kiris::diagram

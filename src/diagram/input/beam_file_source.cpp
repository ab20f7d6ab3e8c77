// A beam file is small: it is read whole before it is parsed, though no
// further than one byte past the most it may hold, and a read that fails
// leaves no case, so nothing half-read is drawn.
#include "input/beam_file_source.h"

#include <cerrno>
#include <cstring>

#include "input/beam_file.h"
#include "input/beam_file_limits.h"
#include "input/whole_stream.h"
#include "text/messages.h"

namespace kiris::diagram {

next_case beam_file_source::read_case(beam& into) {
  if (read_) {
    return {case_outcome::ended, {}, false};
  }
  read_ = true;
  std::string text;
  if (!read_whole(stream_, text, beam_file_most_bytes + 1)) {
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
  return say(message::cannot_read,
             {name_, error_ == 0 ? say(message::read_error) : std::strerror(error_)});
}

}  // namespace kiris::diagram

// A named input is opened when its turn comes and closed when it is let go;
// standard input is only ever borrowed.
#include "app/opened_input.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "app/host_system.h"
#include "input/answers_source.h"
#include "input/beam_file_source.h"
#include "text/messages.h"

namespace kiris::diagram {

namespace {

// A terminal left to read gives no sign that it is waiting: say what to
// type and how to end, on standard error so that no document holds it.
void tell_what_the_terminal_is_for(bool beam_file) {
  if (!standard_input_is_terminal()) {
    return;
  }
  const std::string line =
      say(beam_file ? message::waiting_for_beam_file : message::waiting_for_answers,
          {end_of_input_keys()});
  std::fprintf(stderr, "kiris-diagram: %s\n", line.c_str());
}

}  // namespace

std::optional<std::string> unreadable(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    return say(message::cannot_open, {path, std::strerror(errno)});
  }
  if (const int error = read_permission_error(path.c_str()); error != 0) {
    return say(message::cannot_open, {path, std::strerror(error)});
  }
  if (S_ISDIR(status.st_mode)) {
    return say(message::cannot_read, {path, std::strerror(EISDIR)});
  }
  return std::nullopt;
}

bool is_beam_file(const std::string& path, input_kind kind) {
  return kind == input_kind::beam || (kind == input_kind::by_name && path.ends_with(".toml"));
}

opened_input::opened_input(const std::string& path, bool beam_file) : path_(path) {
  if (path == "-") {
    // Named again after its end, a terminal is read again.
    std::clearerr(stdin);
    tell_what_the_terminal_is_for(beam_file);
  }
  stream_ = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
  const std::string name = path == "-" ? say(message::standard_input) : path;
  if (stream_ == nullptr) {
    failure_ = say(message::cannot_open, {path, std::strerror(errno)});
  } else if (beam_file) {
    inner_ = std::make_unique<beam_file_source>(stream_, name);
  } else {
    inner_ = std::make_unique<answers_source>(stream_, name, stderr);
  }
}

opened_input::~opened_input() {
  if (stream_ != nullptr && stream_ != stdin) {
    std::fclose(stream_);
  }
}

next_case opened_input::read_case(beam& into) {
  if (!inner_) {
    return {case_outcome::ended, {}, false};
  }
  return inner_->read_case(into);
}

const std::string& opened_input::name() const {
  return inner_ ? inner_->name() : path_;
}

std::optional<std::string> opened_input::read_failure() const {
  return inner_ ? inner_->read_failure() : failure_;
}

}  // namespace kiris::diagram

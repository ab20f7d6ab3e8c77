// The byte sources of the lexer: the input channel itself, which waits for
// input and marks its end, and bytes already in memory, which do neither.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "console/end_of_input.h"
#include "console/input_channel.h"

namespace kiris::console {

// The channel itself as a source: it waits for input and marks its end.
class channel_source {
 public:
  explicit channel_source(input_channel& input) : input_(input) {}

  // Reading on after the second end would wait for a terminal to say more.
  int fetch() {
    if (ended_) {
      return end_of_input;
    }
    const int c = input_.fetch();
    ended_ = c == end_of_input;
    return c;
  }

  // What is discarded can be long: it is skipped a buffer at a time.
  int discard_line() {
    for (;;) {
      const std::string_view ahead = input_.buffered();
      const std::size_t line_feed = ahead.find('\n');
      if (line_feed != std::string_view::npos) {
        input_.consume(line_feed + 1);
        return '\n';
      }
      input_.consume(ahead.size());
      const int c = fetch();
      if (c == '\n' || c == end_of_input) {
        return c;
      }
    }
  }

  bool end_marked() const { return input_.end_marked(); }

 private:
  input_channel& input_;
  bool ended_ = false;
};

// Bytes already in memory, followed there by a NUL byte, and nothing more:
// running past them is not the end of input, only the end of what this
// source can tell, so its end is never marked. The NUL is a bad byte
// wherever a value meets it, so every road of the lexer stops at it, and
// fetch needs no bound check.
class text_source {
 public:
  explicit text_source(std::string_view bytes)
      : start_(bytes.data()), next_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  int fetch() { return static_cast<unsigned char>(*next_++); }

  int discard_line() {
    if (next_ >= end_) {
      next_ = end_ + 1;
      return end_of_input;
    }
    const auto* line_feed =
        static_cast<const char*>(std::memchr(next_, '\n', static_cast<std::size_t>(end_ - next_)));
    if (line_feed == nullptr) {
      next_ = end_ + 1;
      return end_of_input;
    }
    next_ = line_feed + 1;
    return '\n';
  }

  static bool end_marked() { return false; }

  // Whether a request asked for more than the bytes hold.
  bool exhausted() const { return next_ > end_; }
  std::size_t used() const { return static_cast<std::size_t>(next_ - start_); }

 private:
  const char* const start_;
  const char* next_;
  const char* const end_;
};

}  // namespace kiris::console

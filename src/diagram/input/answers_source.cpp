// Each answer is one request of kiris's lexer over the channel, with the
// bytes of the answer's line kept to quote in a message. The end of input
// before a case's first answer, or at its pause value, ends the input
// cleanly; anywhere else it cuts the case short.
#include "input/answers_source.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <span>

#include "console/byte_sources.h"
#include "console/character_classes.h"
#include "console/decimal_to_float.h"
#include "console/input_channel.h"
#include "console/input_device.h"
#include "console/transfer.h"
#include "console/value_lexer.h"
#include "text/messages.h"

namespace kiris::diagram {

namespace {

// Plain reads: a file or a pipe needs nothing of a terminal's ways.
class stream_device final : public console::input_device {
 public:
  explicit stream_device(std::FILE* stream) : stream_(stream) {}
  console::transfer read_input(std::span<char> into) override {
    // The end is kept once seen: a terminal would otherwise be read again
    // after the end-of-file key, and the user would have to press it again.
    if (std::feof(stream_) != 0) {
      return {0, false};
    }
    const std::size_t got = std::fread(into.data(), 1, into.size(), stream_);
    if (got == 0 && std::ferror(stream_) != 0 && error_ == 0) {
      error_ = errno;
    }
    return {got, false};
  }
  bool input_ready() override { return true; }
  bool failed() const { return std::ferror(stream_) != 0; }
  int error() const { return error_; }

 private:
  std::FILE* stream_;
  int error_ = 0;  // errno of the read that failed
};

// The channel's bytes, with the first bytes of the line being read kept:
// after a request, the line that held its value, or the bad one.
class quoting_source {
 public:
  static constexpr std::size_t kept = 40;

  explicit quoting_source(console::input_channel& input) : inner_(input) {}

  int fetch() {
    const int c = inner_.fetch();
    if (c == console::end_of_input) {
      return c;
    }
    if (after_cr_ && c != '\n' && c != '\r' && !console::is_blank(c)) {
      cr_only_ = true;
    }
    after_cr_ = c == '\r';
    if (line_ended_) {
      line_.clear();
      cut_ = false;
      line_ended_ = false;
    }
    if (c == '\n') {
      line_ended_ = true;
    } else if (line_.size() < kept) {
      line_ += static_cast<char>(c);
    } else {
      cut_ = true;
    }
    return c;
  }

  // Once the quote is full, the rest of the line is skipped a buffer at a
  // time, as kiris skips it.
  int discard_line() {
    for (;;) {
      const int c = fetch();
      if (c == '\n' || c == console::end_of_input) {
        return c;
      }
      if (cut_) {
        const int end = inner_.discard_line();
        line_ended_ = end == '\n';
        return end;
      }
    }
  }

  bool end_marked() const { return inner_.end_marked(); }

  void start_request() {
    line_.clear();
    cut_ = false;
    line_ended_ = false;
  }

  // The line without its blanks at either end, bytes outside printable
  // ASCII (code page 857 letters among them) written as \xHH.
  std::string quoted() const {
    std::size_t begin = 0;
    std::size_t end = line_.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (begin < end && blank(line_[begin])) {
      ++begin;
    }
    while (end > begin && blank(line_[end - 1]) && !cut_) {
      --end;
    }
    std::string text = "\"";
    constexpr std::string_view hex = "0123456789ABCDEF";
    for (std::size_t k = begin; k < end; ++k) {
      const auto byte = static_cast<unsigned char>(line_[k]);
      if (byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\') {
        text += "\\x";
        text += hex[byte >> 4];
        text += hex[byte & 0xF];
      } else {
        text += static_cast<char>(byte);
      }
    }
    text += cut_ ? "...\"" : "\"";
    return text;
  }

  // Reads the rest of the line the request stopped in, for its quote; the
  // reading ends at a bad answer, so nothing after it is lost.
  void finish_line() {
    if (!line_ended_) {
      discard_line();
    }
  }

  bool line_blank() const { return line_.find_first_not_of(" \t\r") == std::string::npos && !cut_; }

  // The value of the request's line as it was typed: "1d-50" of " 2*1d-50, x".
  std::string typed_value() const {
    const std::size_t begin = line_.find_first_not_of(" \t");
    if (begin == std::string::npos) {
      return {};
    }
    std::size_t end = begin;
    while (end < line_.size() && !console::is_separator(line_[end])) {
      ++end;
    }
    std::string_view value(line_.data() + begin, end - begin);
    if (const std::size_t star = value.find('*'); star != std::string_view::npos) {
      value.remove_prefix(star + 1);
    }
    return std::string{value} + (end == line_.size() && cut_ ? "..." : "");
  }

  // Whether the request's value is followed by a comma and a digit, as a
  // decimal comma would be: "6,5".
  bool comma_then_digit() const {
    const std::size_t begin = line_.find_first_not_of(" \t");
    const std::size_t comma =
        begin == std::string::npos ? begin : line_.find_first_of(" \t\r,;/", begin);
    return comma != std::string::npos && comma + 1 < line_.size() && line_[comma] == ',' &&
           console::is_digit(line_[comma + 1]);
  }

  // Whether a CR has been followed by more text on its line: lines ended
  // by CR alone, which the rules read as one line.
  bool cr_only() const { return cr_only_; }

 private:
  console::channel_source inner_;
  std::string line_;
  bool line_ended_ = false;
  bool cut_ = false;
  bool after_cr_ = false;
  bool cr_only_ = false;
};

constexpr int pause_answer = answer_count + 1;

}  // namespace

struct answers_source::channel {
  explicit channel(std::FILE* stream) : device(stream), input(device), source(input) {}
  stream_device device;
  console::input_channel input;
  quoting_source source;
};

answers_source::answers_source(std::FILE* stream, std::string name, std::FILE* warnings)
    : name_(std::move(name)), channel_(std::make_unique<channel>(stream)), warnings_(warnings) {}

answers_source::~answers_source() = default;

std::optional<std::string> answers_source::read_failure() const {
  if (!channel_->device.failed()) {
    return std::nullopt;
  }
  const int error = channel_->device.error();
  return say(message::cannot_read,
             {name_, error == 0 ? say(message::read_error) : std::strerror(error)});
}

next_case answers_source::read_case(beam& into) {
  if (ended_) {
    return {case_outcome::ended, {}, false};
  }
  next_case next = read_answers();
  ended_ = next.outcome != case_outcome::read;
  if (next.outcome == case_outcome::read) {
    into = beam_of(answers_);
  }
  return next;
}

next_case answers_source::read_answers() {
  if (!deferred_.empty()) {
    return {case_outcome::bad, std::move(deferred_)};
  }
  const int number = cases_read_ + 1;
  auto where = [&](int answer, std::string_view problem) {
    return say(
        message::at_answer,
        {name_, std::to_string(number), std::to_string(answer),
         answer == pause_answer ? say(message::answer_pause) : answer_name(answer), problem});
  };
  quoting_source& source = channel_->source;
  for (int answer = 1; answer <= pause_answer; ++answer) {
    source.start_request();
    console::lexed_value lexed;
    console::value_lexer<quoting_source>{source, lexed}.run();
    if (lexed.stored && answer < pause_answer) {
      answers_.answer(answer) = static_cast<double>(console::decimal_to_float(lexed.record));
      answers_.typed[static_cast<std::size_t>(answer - 1)] = source.typed_value();
    }
    if (lexed.failure == console::read_failure::none && answer < pause_answer &&
        warnings_ != nullptr && source.comma_then_digit()) {
      const std::string warning =
          where(answer, lexed.stored
                            ? say(message::comma_read_as, {source.quoted(), source.typed_value()})
                            : say(message::comma_keeps_previous, {source.quoted()})) +
          "\n";
      std::fwrite(warning.data(), 1, warning.size(), warnings_);
    }
    // A value stored on the last line, before text that the end of input
    // leaves unterminated, still counts: the end then follows it.
    if (lexed.failure == console::read_failure::none || lexed.stored) {
      continue;
    }
    std::string problem;
    switch (lexed.failure) {
      case console::read_failure::end_of_file:
        if (source.line_blank()) {
          if (answer == 1 || answer == pause_answer) {
            if (answer == pause_answer) {
              ++cases_read_;
              return {case_outcome::read, {}};
            }
            return {case_outcome::ended, {}};
          }
          return {case_outcome::bad,
                  where(answer, say(source.cr_only() ? message::input_cut_short_cr
                                                     : message::input_cut_short))};
        }
        // A value cut off by the end of input, "1e" or "-" on the last line.
        problem = say(message::not_a_number, {source.quoted()});
        break;
      case console::read_failure::bad_value:
        problem = say(message::not_a_number, {source.quoted()});
        break;
      case console::read_failure::zero_repeat_count:
        source.finish_line();
        problem = say(message::zero_repeat_count, {source.quoted()});
        break;
      case console::read_failure::repeat_count_overflow:
        source.finish_line();
        problem =
            say(message::repeat_count_over,
                {std::to_string(console::decimal_builder::largest_repeat_count), source.quoted()});
        break;
      case console::read_failure::none:
        break;
    }
    if (answer == pause_answer) {
      // The case itself is whole: it is drawn, and the input ends bad after it.
      deferred_ = where(answer, problem);
      ++cases_read_;
      return {case_outcome::read, {}};
    }
    return {case_outcome::bad, where(answer, problem)};
  }
  ++cases_read_;
  return {case_outcome::read, {}};
}

}  // namespace kiris::diagram

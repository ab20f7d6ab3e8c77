// The free-format value syntax, scanned once for every reader: one read
// request over a byte source becomes a decimal record, a null value or a
// failure. The lexer reports nothing and ends nothing; its caller decides.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "console/character_classes.h"
#include "console/decimal_record.h"
#include "console/input_channel.h"

namespace kiris::console {

enum class read_failure { none, end_of_file, bad_value, zero_repeat_count, repeat_count_overflow };

// The text an error report gives for the failure.
std::string_view message_of(read_failure failure);

struct lexed_value {
  bool stored = false;  // a value was read and record holds it
  decimal_record record;
  // A request can store a value and still fail: after the value, the rest
  // of an unterminated last line meets the end of input.
  read_failure failure = read_failure::none;
};

// A Source gives the lexer its bytes:
//   int fetch();          the next byte (0 to 255), or end_of_input
//   int discard_line();   fetches through the next LF: '\n', or end_of_input
//   bool end_marked();    whether the end of input has been met once
// Once a source has given end_of_input it gives nothing else, and asks its
// device for nothing more.
//
// The likely and cold marks lay the common road, a short value that ends at
// its line's end, out straight, with the rarer rules kept off it.
//
// A lexer of the common road alone takes the same road and stops where a
// rarer rule begins: it hands the request over, to be lexed again from its
// first byte by every rule. With the rarer rules gone from its code, what
// is left is short enough to keep all its state in registers.
enum class lexer_rules { every_rule, common_road };

template <typename Source, lexer_rules Rules = lexer_rules::every_rule>
class value_lexer {
 public:
  value_lexer(Source& source, lexed_value& result)
      : source_(source), result_(result), value_(result.record) {}

  // The empty lines before the value, the value, and the rest of its line.
  void run() {
    scan_request();
    result_.failure = ended() ? read_failure::end_of_file : failure_;
  }

  // Whether a rarer rule stopped the lexer; what it found is then no result.
  bool handed_over() const { return handed_over_; }

 private:
  void scan_request() {
    const int first = next_non_blank();
    // A digit is no separator; asked first, it settles most answers at once.
    if (is_digit(first) || !is_separator(first)) [[likely]] {
      if (!read_item(first)) {
        return;
      }
    } else {
      if (!takes_rarer_rule()) {
        return;
      }
      push_back();
      separator_step();
      if (!comma_seen_ && is_line_end(last_)) {
        skip_empty_lines();
        if (!read_item(fetch())) {
          return;
        }
      }
      // Otherwise the separator stood where the value should be: a null value.
    }
    complete();
  }

  // How the characters of a value ended.
  enum class value_end { value, null_value, failed };

  // Asked where a rarer rule begins: whether this lexer takes it, or
  // hands the request over and is to stop.
  bool takes_rarer_rule() {
    if constexpr (Rules == lexer_rules::every_rule) {
      return true;
    }
    handed_over_ = true;
    return false;
  }

  int fetch() {
    if (pushed_back_) [[unlikely]] {
      pushed_back_ = false;
    } else {
      last_ = source_.fetch();
    }
    return last_;
  }

  void push_back() { pushed_back_ = true; }

  // The end of input, met a second time, fails the request wherever it
  // comes. A source gives nothing else from then on, and end_of_input is
  // no blank, no line end and no part of a value: every road leads straight
  // out of the request, and the last character fetched stays end_of_input.
  bool ended() const { return last_ == end_of_input; }

  int next_non_blank() {
    int c = 0;
    do {
      c = fetch();
    } while (is_blank(c));
    return c;
  }

  int skip_blanks() {
    const int c = next_non_blank();
    push_back();
    return c;
  }

  [[gnu::cold]] void discard_line() {
    if (pushed_back_) {
      pushed_back_ = false;
      if (last_ == '\n' || last_ == end_of_input) {
        return;
      }
    }
    last_ = source_.discard_line();
  }

  // The end of input met on the way keeps its own message.
  value_end fail(read_failure failure) {
    failure_ = failure;
    return value_end::failed;
  }

  [[gnu::cold]] value_end fail_bad_value() {
    if (!takes_rarer_rule()) {
      return value_end::failed;
    }
    discard_line();
    return fail(read_failure::bad_value);
  }

  // Runs after a value and after a null value: takes the separator that
  // ended it, and a CR LF pair as one line end.
  [[gnu::cold]] void separator_step() {
    skip_blanks();
    comma_seen_ = false;
    const int c = fetch();
    if (c == ',' || c == ';') {
      comma_seen_ = true;
      skip_blanks();
    } else if (c == '\r') {
      if (fetch() != '\n') {
        push_back();
      }
    } else if (c != '/' && c != '\n') {
      push_back();
    }
  }

  // Runs when the request's first line held nothing but blanks.
  [[gnu::cold]] void skip_empty_lines() {
    for (;;) {
      skip_blanks();
      const int c = fetch();
      if (is_line_end(c)) {
        continue;
      }
      if (c == ',') {
        if (is_line_end(skip_blanks())) {
          continue;
        }
        return;
      }
      if (c != '/') {
        push_back();
      }
      return;
    }
  }

  // A request ends at a line end: the rest of the value's line is discarded,
  // and after the end of input has been met once that fails the request.
  void complete() {
    if (is_line_end(last_) || ended() || !takes_rarer_rule()) {
      return;
    }
    discard_line();
    if (source_.end_marked()) {
      failure_ = read_failure::end_of_file;
    }
  }

  // The value syntax, from the first character of the value on; whether
  // the request is still to be completed: not when it failed, nor when the
  // value ended at its line's end.
  bool read_item(int first) {
    const value_end end = scan_value(first);
    if (end == value_end::failed) [[unlikely]] {
      return false;
    }
    // The separator step on an LF only takes it.
    const bool at_line_end = last_ == '\n';
    if (!at_line_end) [[unlikely]] {
      push_back();
      separator_step();
      if (ended()) {
        return false;  // the value is stored only once its separator was taken
      }
    }
    if (end == value_end::value) {
      value_.finish();
      result_.stored = true;
    }
    return !at_line_end;
  }

  // The first character of the value: digits before an asterisk are a
  // repeat count, otherwise they begin the mantissa.
  value_end scan_value(int c) {
    if (is_digit(c)) {
      const int after = scan_digits(c);
      if (after != '*' || value_.point_seen()) {
        return end_mantissa(after);
      }
      if (!takes_rarer_rule()) {
        return value_end::failed;
      }
      if (value_.repeat_count_is_zero()) {
        return fail(read_failure::zero_repeat_count);
      }
      if (value_.repeat_count_too_large()) {
        return fail(read_failure::repeat_count_overflow);
      }
      value_.restart();
      c = fetch();
    }
    if (is_separator(c)) {
      return value_end::null_value;
    }
    return scan_signed(c);
  }

  // An optional sign, then a digit, a point or a word.
  value_end scan_signed(int c) {
    if (is_sign(c)) {
      if (c == '-') {
        value_.set_negative();
      }
      c = fetch();
    }
    if (is_digit(c) || c == '.') {
      return scan_mantissa(c);
    }
    if (is_word_start(c)) {
      return read_word(c);
    }
    return fail_bad_value();
  }

  // Digits with at most one point, from c on, then an optional exponent.
  value_end scan_mantissa(int c) { return end_mantissa(scan_digits(c)); }

  // The digits and the one point of a mantissa, from c on: the character
  // after them, or no_character when a second point made the value bad or
  // the digits outgrew the common road.
  int scan_digits(int c) {
    for (;; c = fetch()) {
      if (is_digit(c)) {
        if (value_.takes_leading_digit()) [[likely]] {
          value_.add_leading_digit(static_cast<char>(c));
        } else if (takes_rarer_rule()) {
          value_.add_later_digit(static_cast<char>(c));
        } else {
          return no_character;
        }
      } else if (c == '.') {
        if (value_.point_seen()) {
          return no_character;
        }
        value_.add_point();
      } else {
        return c;
      }
    }
  }

  // What follows the digits: the end of the value, or an exponent.
  value_end end_mantissa(int c) {
    // Most values end right there, at their line's end.
    if (c == '\n' || is_separator(c)) [[likely]] {
      return value_end::value;
    }
    if (c == no_character) {
      return fail_bad_value();
    }
    if (is_exponent_letter(c)) {
      c = fetch();
      if (!is_sign(c)) {
        return scan_exponent_digits(c);
      }
    } else if (!is_sign(c)) {
      return fail_bad_value();
    }
    // A sign straight after the mantissa begins the exponent too: 1.5-3.
    if (c == '-') {
      value_.set_exponent_negative();
    }
    return scan_exponent_digits(fetch());
  }

  // At least one digit, then the separator that ends the value.
  value_end scan_exponent_digits(int c) {
    if (!is_digit(c)) {
      return fail_bad_value();
    }
    do {
      value_.add_exponent_digit(static_cast<char>(c));
      c = fetch();
    } while (is_digit(c));
    if (is_separator(c)) {
      return value_end::value;
    }
    return fail_bad_value();
  }

  // INF, INFINITY or NAN in any mix of cases, closed by a separator.
  [[gnu::cold]] value_end read_word(int first) {
    if (!takes_rarer_rule()) {
      return value_end::failed;
    }
    if (lower_case(first) == 'i') {
      if (!expect_letters("nf")) {
        return fail_bad_value();
      }
      int c = fetch();
      if (lower_case(c) == 'i') {
        if (!expect_letters("nity")) {
          return fail_bad_value();
        }
        c = fetch();
      }
      value_.set_form(decimal_record::kind::infinity);
      return close_word(c);
    }
    if (!expect_letters("an")) {
      return fail_bad_value();
    }
    value_.set_form(decimal_record::kind::not_a_number);
    return close_word(fetch());
  }

  bool expect_letters(std::string_view letters) {
    return std::all_of(letters.begin(), letters.end(),
                       [this](char letter) { return lower_case(fetch()) == letter; });
  }

  value_end close_word(int c) {
    if (!is_separator(c)) {
      return fail_bad_value();
    }
    return value_end::value;
  }

  // Stands for no character at all; every character and end_of_input differ.
  static constexpr int no_character = -2;

  Source& source_;
  lexed_value& result_;
  decimal_builder value_;
  int last_ = 0;
  bool pushed_back_ = false;
  read_failure failure_ = read_failure::none;
  bool comma_seen_ = false;
  bool handed_over_ = false;
};

template <typename Source>
lexed_value lex_value(Source& source) {
  lexed_value result;
  value_lexer<Source>{source, result}.run();
  return result;
}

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
// source can tell. The NUL is a bad byte wherever a value meets it, so
// every road of the lexer stops at it, and fetch needs no bound check.
class text_source {
 public:
  explicit text_source(std::string_view bytes, bool end_marked = false)
      : start_(bytes.data()),
        next_(bytes.data()),
        end_(bytes.data() + bytes.size()),
        end_marked_(end_marked) {}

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

  bool end_marked() const { return end_marked_; }

  // Whether a request asked for more than the bytes hold.
  bool exhausted() const { return next_ > end_; }
  std::size_t used() const { return static_cast<std::size_t>(next_ - start_); }

 private:
  const char* const start_;
  const char* next_;
  const char* const end_;
  const bool end_marked_;
};

// One read request on the channel itself, with every rule.
lexed_value lex_on_channel(input_channel& input);

// One read request by the common road, over the bytes already read ahead:
// how many of them it took, or none when the request needs more of them or
// a rarer rule. The channel's own end mark holds for the bytes read ahead:
// it changes only when the channel reads again.
inline std::size_t lex_buffered_request(const input_channel& input, lexed_value& result) {
  text_source ahead{input.buffered(), input.end_marked()};
  value_lexer<text_source, lexer_rules::common_road> lexer{ahead, result};
  lexer.run();
  if (lexer.handed_over() || ahead.exhausted()) [[unlikely]] {
    return 0;
  }
  return ahead.used();
}

}  // namespace kiris::console

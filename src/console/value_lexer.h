// The free-format value syntax, scanned once for every reader: one read
// request over a byte source becomes a decimal record, a null value or a
// failure. The lexer reports nothing and ends nothing; its caller decides.
#pragma once

#include <algorithm>
#include <string_view>

#include "console/character_classes.h"
#include "console/decimal_record.h"
#include "console/end_of_input.h"
#include "console/read_failure.h"

namespace kiris::console {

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
// is left is short enough to keep all its state in registers. Its source
// is never asked end_marked or discard_line: both belong to rarer rules.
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
  static constexpr bool common_road_only = Rules == lexer_rules::common_road;

  // Where a rarer rule begins, a lexer of the common road stops.
  void hand_over() { handed_over_ = true; }

  void scan_request() {
    const int first = next_non_blank();
    // A digit is no separator; asked first, it settles most answers at once.
    if (is_digit(first) || !is_separator(first)) [[likely]] {
      if (!read_item(first)) {
        return;
      }
    } else {
      if constexpr (common_road_only) {
        hand_over();
        return;
      }
      push_back();
      const bool comma_taken = separator_step();
      if (!comma_taken && is_line_end(last_)) {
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
      // Every byte of a value lies above the blank: one comparison settles
      // most answers' first byte.
    } while (c <= ' ' && is_blank(c));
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
    if constexpr (common_road_only) {
      hand_over();
      return value_end::failed;
    }
    discard_line();
    return fail(read_failure::bad_value);
  }

  // Runs after a value and after a null value: takes the separator that
  // ended it, and a CR LF pair as one line end; whether that was a comma
  // or a semicolon.
  [[gnu::cold]] bool separator_step() {
    skip_blanks();
    const int c = fetch();
    if (c == ',' || c == ';') {
      skip_blanks();
      return true;
    }
    if (c == '\r') {
      if (fetch() != '\n') {
        push_back();
      }
    } else if (c != '/' && c != '\n') {
      push_back();
    }
    return false;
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
    if (is_line_end(last_) || ended()) {
      return;
    }
    if constexpr (common_road_only) {
      hand_over();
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
      if constexpr (common_road_only) {
        hand_over();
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
        // The common road counts the digits once, after the last of them.
        if (common_road_only || value_.takes_leading_digit()) [[likely]] {
          value_.add_leading_digit(static_cast<unsigned>(c - '0'));
        } else {
          value_.add_later_digit(static_cast<char>(c));
        }
      } else if (c == '.') {
        if (value_.point_seen()) {
          return no_character;
        }
        value_.add_point();
      } else {
        if constexpr (common_road_only) {
          if (!value_.leading_digits_only()) {
            hand_over();
            return no_character;
          }
        }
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
    if constexpr (common_road_only) {
      hand_over();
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
  bool handed_over_ = false;
};

template <typename Source>
lexed_value lex_value(Source& source) {
  lexed_value result;
  value_lexer<Source>{source, result}.run();
  return result;
}

}  // namespace kiris::console

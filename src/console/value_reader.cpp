#include "console/value_reader.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "console/character_classes.h"
#include "console/decimal_record.h"
#include "console/decimal_to_float.h"

namespace kiris::console {

namespace {

constexpr std::string_view end_of_file_message = "End of file";
constexpr std::string_view bad_real_message = "Bad real number in item 1 of list input";
constexpr std::string_view zero_repeat_message = "Zero repeat count in item 1 of list input";
constexpr std::string_view repeat_overflow_message =
    "Repeat count overflow in item 1 of list input";

constexpr std::int64_t largest_repeat_count = 200'000'000;

// One read request: the characters it fetches, the one it may push back,
// and the rules that decide between a value, a null value and a failure.
class read_request {
 public:
  read_request(input_channel& input, error_reporter& errors, int statement_number)
      : input_(input), errors_(errors), statement_number_(statement_number) {}

  void run(float& target) {
    const int first = skip_blanks();
    if (!is_separator(first)) {
      read_item(target);
    } else {
      separator_step();
      if (!comma_seen_ && is_line_end(last_)) {
        skip_empty_lines();
        read_item(target);
      }
      // Otherwise the separator stood where the value should be: a null value.
    }
    complete();
  }

 private:
  enum class state {
    count,
    after_count,
    signed_start,
    mantissa,
    exponent,
    exponent_first_digit,
    exponent_digits,
    finished,
    null_value,
  };

  int fetch() {
    int c = pushed_back_;
    if (c == no_character) {
      c = input_.fetch();
      if (c == input_channel::end_of_input) {
        fail(end_of_file_message);
      }
    }
    pushed_back_ = no_character;
    last_ = c;
    return c;
  }

  void push_back() { pushed_back_ = last_; }

  int skip_blanks() {
    int c = 0;
    do {
      c = fetch();
    } while (is_blank(c));
    push_back();
    return c;
  }

  // What is discarded can be long: after the first byte, the bytes before
  // the next LF are skipped a buffer at a time.
  void discard_line() {
    for (int c = fetch(); c != '\n'; c = fetch()) {
      const std::string_view ahead = input_.buffered();
      input_.consume(std::min(ahead.find('\n'), ahead.size()));
    }
  }

  [[noreturn]] void fail(std::string_view message) {
    errors_.report_request_error(request{statement_number_, input_unit}, message);
  }

  [[noreturn]] void fail_bad_value() {
    discard_line();
    fail(bad_real_message);
  }

  // Runs after a value and after a null value: takes the separator that
  // ended it, and a CR LF pair as one line end.
  void separator_step() {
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
  void skip_empty_lines() {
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

  // A request ends at a line end: the rest of the value's line is discarded.
  void complete() {
    if (is_line_end(last_)) {
      return;
    }
    discard_line();
    if (input_.end_marked()) {
      fail(end_of_file_message);
    }
  }

  // The value syntax, from the first character of the value on.
  void read_item(float& target) {
    decimal_builder value;
    state s = begin(fetch(), value);
    while (s != state::finished && s != state::null_value) {
      s = next(s, fetch(), value);
    }
    push_back();
    separator_step();
    if (s == state::finished) {
      target = decimal_to_float(value.finish());
    }
  }

  state begin(int c, decimal_builder& value) {
    if (is_digit(c)) {
      value.add_mantissa_digit(static_cast<char>(c));
      repeat_count_ = c - '0';
      return state::count;
    }
    if (is_sign(c)) {
      return add_sign(c, value);
    }
    if (is_separator(c)) {
      return state::null_value;
    }
    return start_mantissa(c, value);
  }

  state next(state s, int c, decimal_builder& value) {
    switch (s) {
      case state::count:
        if (is_digit(c)) {
          value.add_mantissa_digit(static_cast<char>(c));
          repeat_count_ = std::min(repeat_count_ * 10 + (c - '0'), largest_repeat_count + 1);
          return state::count;
        }
        if (c == '*') {
          return start_after_count(value);
        }
        return continue_mantissa(c, value);
      case state::after_count:
        if (is_separator(c)) {
          return state::null_value;
        }
        if (is_sign(c)) {
          return add_sign(c, value);
        }
        return start_mantissa(c, value);
      case state::signed_start:
        return start_mantissa(c, value);
      case state::mantissa:
        return continue_mantissa(c, value);
      case state::exponent:
        if (is_sign(c)) {
          return add_exponent_sign(c, value);
        }
        return first_exponent_digit(c, value);
      case state::exponent_first_digit:
        return first_exponent_digit(c, value);
      case state::exponent_digits:
        if (is_digit(c)) {
          value.add_exponent_digit(static_cast<char>(c));
          return state::exponent_digits;
        }
        if (is_separator(c)) {
          return state::finished;
        }
        fail_bad_value();
      case state::finished:
      case state::null_value:
        break;
    }
    return s;
  }

  state add_sign(int c, decimal_builder& value) {
    if (c == '-') {
      value.set_negative();
    }
    return state::signed_start;
  }

  // The digits before the asterisk were a repeat count, not a value.
  state start_after_count(decimal_builder& value) {
    if (repeat_count_ == 0) {
      fail(zero_repeat_message);
    }
    if (repeat_count_ > largest_repeat_count) {
      fail(repeat_overflow_message);
    }
    value = decimal_builder{};
    return state::after_count;
  }

  // The first character after an optional sign: a digit, a point or a word.
  state start_mantissa(int c, decimal_builder& value) {
    if (is_digit(c)) {
      value.add_mantissa_digit(static_cast<char>(c));
      return state::mantissa;
    }
    if (c == '.') {
      value.add_point();
      return state::mantissa;
    }
    if (is_word_start(c)) {
      return read_word(c, value);
    }
    fail_bad_value();
  }

  state continue_mantissa(int c, decimal_builder& value) {
    if (is_digit(c)) {
      value.add_mantissa_digit(static_cast<char>(c));
      return state::mantissa;
    }
    if (c == '.' && !value.point_seen()) {
      value.add_point();
      return state::mantissa;
    }
    if (is_exponent_letter(c)) {
      return state::exponent;
    }
    if (is_sign(c)) {
      // A sign straight after the mantissa begins the exponent: 1.5-3.
      return add_exponent_sign(c, value);
    }
    if (is_separator(c)) {
      return state::finished;
    }
    fail_bad_value();
  }

  state add_exponent_sign(int c, decimal_builder& value) {
    if (c == '-') {
      value.set_exponent_negative();
    }
    return state::exponent_first_digit;
  }

  state first_exponent_digit(int c, decimal_builder& value) {
    if (!is_digit(c)) {
      fail_bad_value();
    }
    value.add_exponent_digit(static_cast<char>(c));
    return state::exponent_digits;
  }

  // INF, INFINITY or NAN in any mix of cases, closed by a separator.
  state read_word(int first, decimal_builder& value) {
    if (lower_case(first) == 'i') {
      expect_letters("nf");
      int c = fetch();
      if (lower_case(c) == 'i') {
        expect_letters("nity");
        c = fetch();
      }
      value.set_form(decimal_record::kind::infinity);
      return close_word(c);
    }
    expect_letters("an");
    value.set_form(decimal_record::kind::not_a_number);
    return close_word(fetch());
  }

  void expect_letters(std::string_view letters) {
    for (const char letter : letters) {
      if (lower_case(fetch()) != letter) {
        fail_bad_value();
      }
    }
  }

  state close_word(int c) {
    if (!is_separator(c)) {
      fail_bad_value();
    }
    return state::finished;
  }

  static constexpr int no_character = -1;

  input_channel& input_;
  error_reporter& errors_;
  const int statement_number_;
  int pushed_back_ = no_character;
  int last_ = no_character;
  bool comma_seen_ = false;
  std::int64_t repeat_count_ = 0;
};

}  // namespace

value_reader::value_reader(input_channel& input, error_reporter& errors)
    : input_(input), errors_(errors) {}

void value_reader::read_by_request(int statement_number, float& target) {
  read_request{input_, errors_, statement_number}.run(target);
}

}  // namespace kiris::console

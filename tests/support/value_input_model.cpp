// Written as positions over the text rather than as a character machine, so
// that it shares no structure with the reader it checks: every step says
// where the characters that decide it stand.
#include "value_input_model.h"

#include <algorithm>

#include "exact_decimal.h"
#include "expected_dialogue.h"
#include "value_characters.h"

namespace kiris::testing {

namespace {

constexpr std::uint32_t infinity_bits = 0x7F800000;
constexpr std::uint32_t negative_bit = 0x80000000;
constexpr std::uint32_t nan_bits = 0xFFC00000;

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Thrown where a request reaches past the last byte of the input.
struct past_the_end {};

// Where the separator step leaves the request: the last character fetched,
// and whether it was pushed back (and so is fetched again next).
struct after_separator {
  std::size_t last;
  bool pushed_back;
  bool comma;
};

class request_walk {
 public:
  request_walk(const model_input& input, std::size_t start) : in_(input.bytes), input_(input) {
    result_.next = start;
  }

  modelled_request run() {
    try {
      start_request(result_.next);
    } catch (const past_the_end&) {
      result_.failure = end_of_file;
      result_.next = in_.size();
    }
    return result_;
  }

 private:
  char at(std::size_t i) const {
    if (i >= in_.size()) {
      throw past_the_end{};
    }
    return in_[i];
  }

  std::size_t first_non_blank(std::size_t i) const {
    while (is_blank(at(i))) {
      ++i;
    }
    return i;
  }

  std::size_t next_line_feed(std::size_t from) const {
    const std::size_t lf = in_.find('\n', from);
    if (lf == std::string_view::npos) {
      throw past_the_end{};
    }
    return lf;
  }

  // The separator character, or where one should be, stands at i.
  after_separator separator_step(std::size_t i) const {
    const std::size_t q = first_non_blank(i);
    const char c = at(q);
    if (c == ',' || c == ';') {
      return {first_non_blank(q + 1), true, true};
    }
    if (c == '/' || c == '\n') {
      return {q, false, false};
    }
    if (c == '\r') {
      const bool pair = at(q + 1) == '\n';
      return pair ? after_separator{q + 1, false, false} : after_separator{q + 1, true, false};
    }
    return {q, true, false};
  }

  void start_request(std::size_t start) {
    const std::size_t first = first_non_blank(start);
    if (!is_separator(at(first))) {
      read_value_at(first);
      return;
    }
    const after_separator s = separator_step(first);
    if (!s.comma && is_line_end(at(s.last))) {
      read_value_at(skip_empty_lines(s.pushed_back ? s.last : s.last + 1));
      return;
    }
    complete(s);  // a null value
  }

  // Returns where the value begins.
  std::size_t skip_empty_lines(std::size_t i) const {
    for (;;) {
      const std::size_t q = first_non_blank(i);
      const char c = at(q);
      if (is_line_end(c)) {
        i = q + 1;
      } else if (c == ',') {
        const std::size_t r = first_non_blank(q + 1);
        if (!is_line_end(at(r))) {
          return r;
        }
        i = r;
      } else {
        return c == '/' ? q + 1 : q;
      }
    }
  }

  void read_value_at(std::size_t v) {
    std::size_t i = v;
    bool counted = false;
    if (is_digit(at(i))) {
      std::size_t j = i;
      std::uint64_t count = 0;
      while (is_digit(at(j))) {
        count = std::min<std::uint64_t>(count * 10 + static_cast<std::uint64_t>(in_[j] - '0'),
                                        1'000'000'000);
        ++j;
      }
      if (in_[j] == '*') {
        if (count == 0 || count > 200'000'000) {
          result_.failure = count == 0 ? zero_repeat : repeat_overflow;
          result_.next = j + 1;
          return;
        }
        counted = true;
        i = j + 1;
      }
    }
    if (is_separator(at(i)) && (counted || i == v)) {
      complete(separator_step(i));  // a null value
      return;
    }
    const std::size_t text_start = i;
    const bool negative = in_[i] == '-';
    if (is_sign(in_[i])) {
      ++i;
    }
    std::optional<std::uint32_t> word;
    const char first = lower(at(i));
    const scanned value = first == 'i' || first == 'n' ? match_word(i, word) : match_number(i);
    if (!value.whole || !is_separator(at(value.end))) {
      bad_value(value.end);
      return;
    }
    result_.text.assign(in_.substr(text_start, value.end - text_start));
    const after_separator s = separator_step(value.end);
    if (word) {
      result_.stored = *word == infinity_bits && negative ? *word | negative_bit : *word;
    } else {
      result_.stored = exact_float_bits(result_.text);
    }
    complete(s);
  }

  // How far the value's characters go from where they begin, and whether
  // they make a whole value there; if not, the character at `end` is bad.
  struct scanned {
    std::size_t end;
    bool whole;
  };

  // The mantissa, then an optional exponent.
  scanned match_number(std::size_t i) const {
    if (!is_digit(at(i)) && at(i) != '.') {
      return {i, false};
    }
    bool point = false;
    while (is_digit(at(i)) || (at(i) == '.' && !point)) {
      point = point || in_[i] == '.';
      ++i;
    }
    if (is_exponent_letter(in_[i])) {
      ++i;
      if (is_sign(at(i))) {
        ++i;
      }
    } else if (is_sign(in_[i])) {
      ++i;  // a sign straight after the mantissa begins the exponent
    } else {
      return {i, true};
    }
    if (!is_digit(at(i))) {
      return {i, false};
    }
    while (is_digit(at(i))) {
      ++i;
    }
    return {i, true};
  }

  scanned match_word(std::size_t i, std::optional<std::uint32_t>& word) const {
    const bool infinity = lower(in_[i]) == 'i';
    for (const char letter : infinity ? std::string_view("inf") : std::string_view("nan")) {
      if (lower(at(i)) != letter) {
        return {i, false};
      }
      ++i;
    }
    if (infinity && lower(at(i)) == 'i') {
      for (const char letter : std::string_view("inity")) {
        if (lower(at(i)) != letter) {
          return {i, false};
        }
        ++i;
      }
    }
    word = infinity ? infinity_bits : nan_bits;
    return {i, true};
  }

  void bad_value(std::size_t bad) {
    result_.next = next_line_feed(bad + 1) + 1;
    result_.failure = bad_real;
  }

  void complete(const after_separator& s) {
    if (is_line_end(in_[s.last])) {
      result_.next = s.last + 1;
      return;
    }
    result_.next = next_line_feed(s.pushed_back ? s.last : s.last + 1) + 1;
    if (result_.next > input_.end_mark_at) {
      result_.failure = end_of_file;
    }
  }

  std::string_view in_;
  const model_input& input_;
  modelled_request result_;
};

}  // namespace

model_input model_input::from_chunks(const std::vector<std::string>& chunks) {
  model_input input;
  bool ended = false;
  for (const std::string& chunk : chunks) {
    if (chunk.empty()) {
      if (ended) {
        return input;  // the second end: nothing after it is ever read
      }
      input.end_mark_at = input.bytes.size();
      input.bytes += '\n';
      ended = true;
    }
    input.bytes += chunk;
  }
  if (!ended) {
    input.end_mark_at = input.bytes.size();
    input.bytes += '\n';
  }
  return input;
}

modelled_request model_read_request(const model_input& input, std::size_t start) {
  return request_walk{input, start}.run();
}

}  // namespace kiris::testing

// The rules over the whole text at once, by what stands where: the value is
// the run of bytes up to the first separator, judged whole against the
// grammar of numbers and words; whether a line before it is empty, and how
// far the request reads after it, are told by what stands after the blanks.
// Nothing here goes a character at a time through states, as the reader does.
#include "value_input_model.h"

#include <string>

#include "exact_decimal.h"
#include "expected_dialogue.h"
#include "value_characters.h"

namespace kiris::testing {

namespace {

constexpr std::uint32_t infinity_bits = 0x7F800000;
constexpr std::uint32_t negative_bit = 0x80000000;
constexpr std::uint32_t nan_bits = 0xFFC00000;
constexpr std::uint64_t largest_count = 200'000'000;

// A request that needs a byte past the last: the input ended a second time.
struct past_the_end {};

std::string lower(std::string_view text) {
  std::string low(text);
  for (char& c : low) {
    c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return low;
}

// What a run of value bytes is, judged whole.
enum class verdict {
  value,       // a number or a word
  unfinished,  // the start of one, cut off by the separator after it
  bad,         // no value begins like this
};

// The end of the digits from i on.
std::size_t digits_end(std::string_view text, std::size_t i) {
  while (i < text.size() && is_digit(text[i])) {
    ++i;
  }
  return i;
}

// A number: digits with at most one point, at least one of either, then an
// exponent (a letter, an optional sign, digits; or a sign and digits).
verdict judge_number(std::string_view body) {
  std::size_t i = digits_end(body, 0);
  if (i < body.size() && body[i] == '.') {
    i = digits_end(body, i + 1);
  }
  if (i == 0) {
    return verdict::bad;
  }
  if (i == body.size()) {
    return verdict::value;
  }
  if (is_exponent_letter(body[i])) {
    ++i;
    if (i < body.size() && is_sign(body[i])) {
      ++i;
    }
  } else if (is_sign(body[i])) {
    ++i;
  } else {
    return verdict::bad;
  }
  if (i == body.size()) {
    return verdict::unfinished;
  }
  return digits_end(body, i) == body.size() && is_digit(body[i]) ? verdict::value : verdict::bad;
}

verdict judge_word(std::string_view body) {
  const std::string word = lower(body);
  if (word == "inf" || word == "infinity" || word == "nan") {
    return verdict::value;
  }
  const bool begins_one =
      std::string_view("infinity").starts_with(word) || std::string_view("nan").starts_with(word);
  return begins_one ? verdict::unfinished : verdict::bad;
}

// After the repeat count: an optional sign, then a number or a word.
verdict judge_signed(std::string_view text) {
  const std::string_view body = !text.empty() && is_sign(text[0]) ? text.substr(1) : text;
  if (body.empty()) {
    return verdict::unfinished;
  }
  const char first = lower(body.substr(0, 1))[0];
  return first == 'i' || first == 'n' ? judge_word(body) : judge_number(body);
}

class request_rules {
 public:
  request_rules(const model_input& input, std::size_t start) : in_(input.bytes), input_(input) {
    result_.next = start;
  }

  modelled_request run() {
    try {
      start_at(result_.next);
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

  std::size_t after_blanks(std::size_t i) const {
    while (is_blank(at(i))) {
      ++i;
    }
    return i;
  }

  // The line a request starts on: a value, a null value, or nothing but
  // its line end before the value's line.
  void start_at(std::size_t start) {
    const std::size_t p = after_blanks(start);
    const char c = at(p);
    if (!is_separator(c)) {
      value_at(p);
    } else if (c == '\n') {
      value_at(after_empty_lines(p + 1));
    } else if (c == '\r' && is_line_end(at(p + 1))) {
      // CR LF is one line end; a CR before a CR leaves the second to the
      // empty lines.
      value_at(after_empty_lines(at(p + 1) == '\n' ? p + 2 : p + 1));
    } else {
      end_after(p);  // a comma, a semicolon, a slash or a lone CR: null
    }
  }

  // Where the value begins after the empty lines: lines of blanks, each
  // with a comma or not; a lone CR counts as a line end here. A slash
  // before the value is dropped.
  std::size_t after_empty_lines(std::size_t i) const {
    for (;;) {
      const std::size_t q = after_blanks(i);
      if (is_line_end(at(q))) {
        i = q + 1;
        continue;
      }
      if (at(q) == ',') {
        const std::size_t r = after_blanks(q + 1);
        if (is_line_end(at(r))) {
          i = r + 1;
          continue;
        }
        return r;
      }
      return at(q) == '/' ? q + 1 : q;
    }
  }

  void value_at(std::size_t v) {
    // A repeat count is judged at its asterisk, whatever follows.
    std::size_t begin = v;
    while (is_digit(at(begin))) {
      ++begin;
    }
    if (begin > v && at(begin) == '*') {
      const std::string count(in_.substr(v, begin - v));
      const std::size_t significant = count.find_first_not_of('0');
      const bool zero = significant == std::string::npos;
      if (zero || count.size() - significant > 9 ||
          std::stoull(count.substr(significant)) > largest_count) {
        result_.failure = zero ? zero_repeat : repeat_overflow;
        result_.next = begin + 1;
        return;
      }
      ++begin;
    } else {
      begin = v;
    }
    std::size_t end = begin;
    while (!is_separator(at(end))) {
      ++end;
    }
    const std::string_view text = in_.substr(begin, end - begin);
    if (text.empty()) {
      end_after(end);  // nothing where the value should begin: null
      return;
    }
    switch (judge_signed(text)) {
      case verdict::value:
        break;
      case verdict::unfinished:
        bad_at(end);
        return;
      case verdict::bad:
        bad_at(end - 1);
        return;
    }
    result_.text.assign(text);
    end_after(end, [&] { store(text); });
  }

  void store(std::string_view text) {
    const std::string word = lower(text.substr(is_sign(text[0]) ? 1 : 0));
    if (word == "nan") {
      result_.stored = nan_bits;
    } else if (word.starts_with("inf")) {
      result_.stored = text[0] == '-' ? infinity_bits | negative_bit : infinity_bits;
    } else {
      result_.stored = exact_float_bits(text);
    }
  }

  // A bad byte at i: its line is discarded through the next LF first.
  void bad_at(std::size_t i) {
    result_.next = line_feed_after(i) + 1;
    result_.failure = bad_real;
  }

  std::size_t line_feed_after(std::size_t i) const {
    const std::size_t lf = in_.find('\n', i + 1);
    if (lf == std::string_view::npos) {
      throw past_the_end{};
    }
    return lf;
  }

  // What follows a value or a null value from the separator at s: after
  // blanks, a line end, or a comma or semicolon and blanks before a line
  // end, ends the request there (CR LF and CR CR as one); anything else
  // is discarded through the next LF. The value is stored once what ends
  // it is known, before any discarding.
  template <typename Store>
  void end_after(std::size_t s, Store store_value) {
    const std::size_t q = after_blanks(s);
    const char c = at(q);
    std::size_t last = q;  // the last byte looked at
    bool ends_here = c == '\n';
    if (c == ',' || c == ';') {
      last = after_blanks(q + 1);
      ends_here = is_line_end(at(last));
    } else if (c == '\r') {
      last = q + 1;
      ends_here = is_line_end(at(last));
    }
    store_value();
    if (ends_here) {
      result_.next = last + 1;
      return;
    }
    // The discarding starts at the byte looked at last, unless a slash
    // was taken there.
    result_.next = line_feed_after(c == '/' ? last : last - 1) + 1;
    if (result_.next > input_.end_mark_at) {
      result_.failure = end_of_file;
    }
  }

  void end_after(std::size_t s) {
    end_after(s, [] {});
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
  return request_rules{input, start}.run();
}

}  // namespace kiris::testing

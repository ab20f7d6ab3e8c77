// Line breaking by columns, not bytes: the Turkish letters, the brackets and
// the superscripts are several bytes of UTF-8 each but one column.
#include "writers/worked/text_layout.h"

#include <array>

namespace kiris::diagram {

namespace {

bool continuation_byte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte length of the first `count` code points of `text`.
std::size_t bytes_of_columns(std::string_view text, std::size_t count) {
  std::size_t bytes = 0;
  std::size_t seen = 0;
  while (bytes < text.size()) {
    if (!continuation_byte(text[bytes])) {
      if (seen == count) {
        break;
      }
      ++seen;
    }
    ++bytes;
  }
  return bytes;
}

}  // namespace

std::string superscript_digits(int power) {
  static constexpr std::array<std::string_view, 10> digits{"⁰", "¹", "²", "³", "⁴",
                                                           "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string out = power < 0 ? "⁻" : "";
  for (char c : std::to_string(power < 0 ? -static_cast<long long>(power) : power)) {
    out += digits[static_cast<std::size_t>(c) - static_cast<std::size_t>('0')];
  }
  return out;
}

std::string plain_number(const significant_number& value) {
  std::string out = value.negative ? "−" : "";
  out += value.mantissa;
  if (value.exponent != 0) {
    out += "·10";
    out += superscript_digits(value.exponent);
  }
  return out;
}

// U+0300 to U+036F, the combining marks (the bar of x̄), take no column.
bool combining_mark(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0U;
  return lead == 0xCC || (lead == 0xCD && next < 0xB0);
}

std::size_t columns(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    count += continuation_byte(text[k]) || combining_mark(text, k) ? 0U : 1U;
  }
  return count;
}

std::string wrap_pieces(const std::vector<std::string>& pieces, indents lines, std::size_t width) {
  std::string out(lines.first);
  std::size_t used = columns(lines.first);
  bool line_empty = true;
  const auto new_line = [&] {
    out += '\n';
    out += lines.rest;
    used = columns(lines.rest);
    line_empty = true;
  };
  for (const std::string& piece : pieces) {
    std::string_view rest = piece;
    std::size_t size = columns(rest);
    if (!line_empty && used + 1 + size > width) {
      new_line();
    }
    if (!line_empty) {
      out += ' ';
      ++used;
    }
    // Only a piece wider than a whole line is cut, where the line ends.
    while (used + size > width && used < width) {
      const std::size_t fits = bytes_of_columns(rest, width - used);
      out += rest.substr(0, fits);
      rest.remove_prefix(fits);
      size = columns(rest);
      new_line();
    }
    out += rest;
    used += size;
    line_empty = false;
  }
  out += '\n';
  return out;
}

std::string wrap_words(std::string_view text, indents lines, std::size_t width) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(' ', start);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > start) {
      words.emplace_back(text.substr(start, stop - start));
    }
    start = stop + 1;
  }
  return wrap_pieces(words, lines, width);
}

}  // namespace kiris::diagram

// Line breaking by terminal columns, not bytes: the Turkish letters, the
// brackets and the superscripts are several bytes of UTF-8 each but one
// column, a CJK character or an emoji two.
#include "writers/worked/text_layout.h"

#include <algorithm>
#include <array>

#include "text/utf8_text.h"

namespace kiris::diagram {

namespace {

bool superscript(char32_t c) {
  return c == U'¹' || c == U'²' || c == U'³' || c == U'⁻' || (c >= U'⁰' && c <= U'⁹');
}

// Whether the character at text[at] is part of a number: a digit, its point
// or sign, a superscript, or the times sign of a power of ten (×10⁵), which
// unlike a product's dot a line must not break beside.
bool in_number(std::string_view text, std::size_t at) {
  const auto point = utf8::decode(text, at);
  if (!point) {
    return false;
  }
  const char32_t c = point->value;
  if (c == U'×') {
    const std::string_view after = text.substr(at + point->length);
    const auto next =
        after.size() > 2 && after.starts_with("10") ? utf8::decode(after, 2) : std::nullopt;
    return next && superscript(next->value);
  }
  return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == U'−' || superscript(c);
}

// The bytes of `text` that go on a line with `room` columns left: as many
// as fit, ending neither inside a number nor before a combining mark. Only a
// number wider than the line itself is cut where the line ends.
std::size_t bytes_on_line(std::string_view text, std::size_t room) {
  const std::size_t fits = utf8::bytes_within(text, room);
  std::size_t cut = 0;
  bool after_number = false;
  for (std::size_t at = 0; at <= fits && at < text.size();) {
    const auto point = utf8::decode(text, at);
    const std::size_t length = point ? point->length : 1;
    const bool number = in_number(text, at);
    const bool mark = utf8::columns(text.substr(at, length)) == 0;
    if (at > 0 && !mark && !(after_number && number)) {
      cut = at;
    }
    after_number = number;
    at += length;
  }
  if (fits == 0 && !text.empty()) {
    // A wide character with one column left still goes on, so the line ends.
    const auto point = utf8::decode(text, 0);
    return point ? point->length : 1;
  }
  return cut == 0 || fits == text.size() ? fits : cut;
}

// The words of `text` between its blanks.
std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(' ', start);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > start) {
      words.push_back(text.substr(start, stop - start));
    }
    start = stop + 1;
  }
  return words;
}

// The pieces as lines take them: one wider than `room` in its words, so it
// breaks between the terms of a sum inside it, a sign kept with the term
// after it, as a continued line begins, where the two fit.
std::vector<std::string_view> breakable_parts(const std::vector<std::string>& pieces,
                                              std::size_t room) {
  std::vector<std::string_view> parts;
  for (const std::string_view piece : pieces) {
    if (utf8::columns(piece) <= room) {
      parts.push_back(piece);
      continue;
    }
    const auto start = [&](std::string_view word) {
      return static_cast<std::size_t>(word.data() - piece.data());
    };
    const std::vector<std::string_view> words = words_of(piece);
    for (std::size_t k = 0; k < words.size(); ++k) {
      const bool sign = words[k] == "−" || words[k] == "+" || words[k] == "=";
      const std::string_view with_next =
          k + 1 < words.size()
              ? piece.substr(start(words[k]),
                             start(words[k + 1]) + words[k + 1].size() - start(words[k]))
              : words[k];
      if (sign && k + 1 < words.size() && utf8::columns(with_next) <= room) {
        parts.push_back(with_next);
        ++k;
      } else {
        parts.push_back(words[k]);
      }
    }
  }
  return parts;
}

}  // namespace

std::size_t columns(std::string_view text) {
  // An equation's text is mostly ASCII, a column a byte; only the stretches
  // between are decoded. No ASCII byte continues a sequence, so cutting at
  // one counts every stretch as the whole text would.
  const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  std::size_t count = 0;
  auto at = text.begin();
  while (at != text.end()) {
    const auto other = std::find_if_not(at, text.end(), ascii);
    count += static_cast<std::size_t>(other - at);
    at = std::find_if(other, text.end(), ascii);
    count += utf8::columns(text.substr(static_cast<std::size_t>(other - text.begin()),
                                       static_cast<std::size_t>(at - other)));
  }
  return count;
}

std::string wrap_pieces(const std::vector<std::string>& pieces, indents lines, std::size_t width) {
  const std::vector<std::string_view> parts =
      breakable_parts(pieces, width - std::min(width, columns(lines.rest)));
  std::string out(lines.first);
  std::size_t used = columns(lines.first);
  bool line_empty = true;
  const auto new_line = [&] {
    out += '\n';
    out += lines.rest;
    used = columns(lines.rest);
    line_empty = true;
  };
  for (std::string_view rest : parts) {
    std::size_t size = columns(rest);
    if (!line_empty && used + 1 + size > width) {
      new_line();
    }
    if (!line_empty) {
      out += ' ';
      ++used;
    }
    while (used + size > width && used < width) {
      const std::string_view taken = rest.substr(0, bytes_on_line(rest, width - used));
      out += taken;
      rest.remove_prefix(taken.size());
      size = columns(rest);
      if (rest.empty()) {
        used += columns(taken);
        break;
      }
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
  const std::vector<std::string_view> words = words_of(text);
  return wrap_pieces({words.begin(), words.end()}, lines, width);
}

}  // namespace kiris::diagram

// The program's one reading of UTF-8: the code points of a text, what of it
// a document or a terminal may show, and how many terminal columns it takes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kiris::diagram::utf8 {

struct code_point {
  char32_t value;
  std::size_t length;  // bytes
};

// The code point whose sequence starts at text[at]; none for a byte that
// starts no well-formed sequence: a stray continuation byte, a sequence cut
// short, an overlong form, a surrogate or a value past U+10FFFF.
std::optional<code_point> decode(std::string_view text, std::size_t at);

// The UTF-8 sequence of `c`, a code point past U+007F, appended to `out`.
void append(std::string& out, char32_t c);

// The text with U+FFFD in place of every byte that is no well-formed UTF-8
// and of every character a document or a terminal cannot take as text: the
// control characters (C0, DEL, C1: a terminal obeys them, XML refuses most)
// and U+FFFE, U+FFFF, which XML refuses.
std::string displayable(std::string_view text);

// The terminal columns of the text: two for an East Asian wide or full-width
// character or an emoji, none for a combining mark or a zero-width
// character, one for any other code point or stray byte.
std::size_t columns(std::string_view text);

// The bytes of the longest start of `text` that takes at most `count`
// columns, never ending inside a character nor before a combining mark.
std::size_t bytes_within(std::string_view text, std::size_t count);

}  // namespace kiris::diagram::utf8

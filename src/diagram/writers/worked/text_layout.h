// Plain-text mathematics for a terminal: superscript digits, the bracket
// ⟨x − a⟩ⁿ, rounded numbers, and lines wrapped to a width in columns.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/significant_digits.h"

namespace kiris::diagram {

inline constexpr std::size_t text_width = 80;

// The terminal columns `text` takes: none for a combining mark, two for a
// wide character (CJK, emoji), one for any other.
std::size_t columns(std::string_view text);

// What each line starts with: the first line, and every line after it.
struct indents {
  std::string_view first;
  std::string_view rest;
};

// The pieces joined by single spaces into lines of at most `width` columns,
// each line starting with its indent; a piece is never split unless it is
// wider than a line on its own, and then at its blanks, or where no blank
// is left, between characters but never inside a number. Every line ends
// in '\n'.
std::string wrap_pieces(const std::vector<std::string>& pieces, indents lines,
                        std::size_t width = text_width);

// Prose wrapped at its blanks; a no-break space (U+00A0) holds a formula
// such as ⟨x − a⟩ⁿ together.
std::string wrap_words(std::string_view text, indents lines, std::size_t width = text_width);

}  // namespace kiris::diagram

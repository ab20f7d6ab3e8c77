// A name and a written unit are compared folded: each superscript digit and
// each ^ before a digit made the plain digit, so "cm²", "cm^2" and "cm2" are
// one spelling; then, only where that picks one name, without letter case.
#include "input/unit_names.h"

#include <array>

#include "text/messages.h"

namespace kiris::diagram {

namespace {

constexpr std::array<std::string_view, 10> superscript_digits{"⁰", "¹", "²", "³", "⁴",
                                                              "⁵", "⁶", "⁷", "⁸", "⁹"};

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The superscript digit `text` begins with, or none.
std::optional<std::size_t> superscript_at(std::string_view text) {
  for (std::size_t d = 0; d < superscript_digits.size(); ++d) {
    if (text.starts_with(superscript_digits[d])) {
      return d;
    }
  }
  return std::nullopt;
}

std::string folded(std::string_view text, bool any_case) {
  std::string out;
  for (std::size_t k = 0; k < text.size();) {
    if (text[k] == '^' && k + 1 < text.size() && is_digit(text[k + 1])) {
      ++k;
    } else if (const auto d = superscript_at(text.substr(k))) {
      out += static_cast<char>('0' + *d);
      k += superscript_digits[*d].size();
    } else {
      const char c = text[k++];
      out += any_case && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  return out;
}

}  // namespace

std::optional<std::size_t> unit_named(std::span<const std::string_view> names,
                                      std::string_view written) {
  const std::string as_cased = folded(written, false);
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (folded(names[k], false) == as_cased) {
      return k;
    }
  }
  // "mm" against "Mm" would have to be guessed: case decides there, and a
  // spelling that matches neither exactly names no unit.
  const std::string any_case = folded(written, true);
  std::optional<std::size_t> found;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (folded(names[k], true) == any_case) {
      if (found) {
        return std::nullopt;
      }
      found = k;
    }
  }
  return found;
}

std::string other_spellings(std::span<const std::string_view> names) {
  std::array<bool, superscript_digits.size()> met{};
  std::string notes;
  for (const std::string_view name : names) {
    for (std::size_t k = 0; k < name.size(); ++k) {
      const auto d = superscript_at(name.substr(k));
      if (!d || met.at(*d)) {
        continue;
      }
      met.at(*d) = true;
      const std::string plain(1, static_cast<char>('0' + *d));
      notes += (notes.empty() ? "" : "; ") +
               say(message::exponent_also_written, {superscript_digits.at(*d), plain});
    }
  }
  return notes.empty() ? notes : " (" + notes + ")";
}

}  // namespace kiris::diagram

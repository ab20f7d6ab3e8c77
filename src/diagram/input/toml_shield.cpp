/*
 * Hands the parser text in which each code point from U+00A1 to U+FFFF, other than the listed
 * blanks, is replaced one for one by a code point beyond U+FFFF that the text does not hold, then
 * puts the originals back in what comes out. The constructor first gathers the code points past
 * U+FFFF already in the text, then gives each distinct replaced one its own unused code point and
 * records the pair in original_. restored looks each decoded code point up there; invalid bytes
 * pass through unchanged both ways.
 */
#include "input/toml_shield.h"

#include <optional>
#include <set>

#include "text/utf8_text.h"

namespace kiris::diagram {

namespace {

bool replaced(char32_t c) {
  // These blanks stay as written even inside the replaced range.
  const bool blank = c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200B) || c == 0x2028 ||
                     c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x2060 || c == 0x3000 ||
                     c == 0xFEFF;
  return c > 0xA0 && c <= 0xFFFF && !blank;
}

constexpr char32_t first_beyond_the_plane = 0x10000;
constexpr char32_t last_code_point = 0x10FFFF;

// Each code point as one, or its bytes one by one when they are no valid
// sequence.
template <typename Each>
void for_each_code_point(std::string_view text, Each each) {
  for (std::size_t at = 0; at < text.size();) {
    // ASCII bytes are never decoded.
    const auto point =
        static_cast<unsigned char>(text[at]) >= 0x80 ? utf8::decode(text, at) : std::nullopt;
    const std::size_t length = point ? point->length : 1;
    each(text.substr(at, length), point ? std::optional<char32_t>{point->value} : std::nullopt);
    at += length;
  }
}

}  // namespace

toml_shield::toml_shield(std::string_view text) {
  std::set<char32_t> taken;
  for_each_code_point(text, [&](std::string_view, std::optional<char32_t> c) {
    if (c && *c >= first_beyond_the_plane) {
      taken.insert(*c);
    }
  });
  // A stand-in is sought from plane 15, where the text seldom has a
  // character, onwards past the last code point round to plane 1.
  std::map<char32_t, char32_t> stand_in;
  text_.reserve(text.size() + text.size() / 2);
  for_each_code_point(text, [&](std::string_view bytes, std::optional<char32_t> c) {
    if (!c || !replaced(*c)) {
      text_ += bytes;
      return;
    }
    // The first try is c + 0xF0000, so U+00E9 starts at U+F00E9; taken ones are stepped past,
    // wrapping from U+10FFFF to U+10000.
    auto [found, added] = stand_in.try_emplace(*c, *c + 0xF0000);
    if (added) {
      char32_t& candidate = found->second;
      while (taken.contains(candidate)) {
        candidate = candidate == last_code_point ? first_beyond_the_plane : candidate + 1;
      }
      // Marked taken so no later code point gets it.
      taken.insert(candidate);
      original_.emplace(candidate, *c);
    }
    utf8::append(text_, found->second);
  });
}

std::string toml_shield::restored(std::string_view parsed) const {
  std::string out;
  out.reserve(parsed.size());
  for_each_code_point(parsed, [&](std::string_view bytes, std::optional<char32_t> c) {
    const auto found = c ? original_.find(*c) : original_.end();
    if (found == original_.end()) {
      out += bytes;
    } else {
      utf8::append(out, found->second);
    }
  });
  return out;
}

}  // namespace kiris::diagram

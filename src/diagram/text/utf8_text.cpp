// The column widths follow what terminals do with Unicode's East Asian
// width and its emoji: the tables hold the blocks a title can plausibly
// draw from, and a character they miss is counted as one column.
#include "text/utf8_text.h"

#include <algorithm>
#include <array>

namespace kiris::diagram::utf8 {

namespace {

// An inclusive range of code points, with first never above last.
struct span {
  char32_t first;
  char32_t last;
};

// Code points counted as no column; the table must stay sorted and disjoint, since within searches
// it by halves.
constexpr auto zero_width = std::to_array<span>({
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC},   {0x06DF, 0x06E4},   {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0E31, 0x0E31},
    {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},   {0x1160, 0x11FF}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064}, {0x20D0, 0x20FF}, {0x302A, 0x302D},
    {0x3099, 0x309A},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
});

constexpr auto wide = std::to_array<span>({
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
    {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
    {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
    {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0xA4CF},   {0xA960, 0xA97F},
    {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x16FF0, 0x16FF1},
    {0x17000, 0x18CD5}, {0x18D00, 0x18D08}, {0x1AFF0, 0x1B2FB}, {0x1F004, 0x1F004},
    {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F202},
    {0x1F210, 0x1F23B}, {0x1F240, 0x1F248}, {0x1F250, 0x1F251}, {0x1F260, 0x1F265},
    {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F7F0, 0x1F7F0},
    {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
});

// Each span must end before the next begins, so lower_bound lands on the one span that could hold
// a code point; an unsorted or overlapping entry stops the build.
static_assert(std::is_sorted(zero_width.begin(), zero_width.end(),
                             [](const span& a, const span& b) { return a.last < b.first; }));
static_assert(std::is_sorted(wide.begin(), wide.end(),
                             [](const span& a, const span& b) { return a.last < b.first; }));

// Finds the first span whose last is not below c, and c is inside only if that span also starts at
// or before it: 0x05C0 in zero_width lands on {0x05C1, 0x05C2}, whose first is past it, so false.
template <std::size_t n>
bool within(const std::array<span, n>& table, char32_t c) {
  const auto* found = std::lower_bound(table.begin(), table.end(), c,
                                       [](const span& s, char32_t v) { return s.last < v; });
  return found != table.end() && found->first <= c;
}

// The zero-width table is asked first; a code point in neither table takes one column.
std::size_t width_of(char32_t c) {
  if (within(zero_width, c)) {
    return 0;
  }
  return within(wide, c) ? 2 : 1;
}

// Rejects C0 controls, tab and newline among them, then DEL and the C1 block 0x7F–0x9F, and the
// two noncharacters.
bool shown(char32_t c) {
  return c >= 0x20 && (c < 0x7F || c > 0x9F) && c != 0xFFFE && c != 0xFFFF;
}

constexpr std::string_view replacement = "\uFFFD";

}  // namespace

std::optional<code_point> decode(std::string_view text, std::size_t at) {
  // The lead byte is read before any length check, so at must be below text.size().
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    return code_point{lead, 1};
  }
  // 0xC0 and 0xC1 could only start an overlong form of ASCII.
  const std::size_t length = lead >= 0xF5   ? 0
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC2 ? 2
                                            : 0;
  // A sequence running past the text's end is rejected before any continuation byte is read.
  if (length == 0 || at + length > text.size()) {
    return std::nullopt;
  }
  // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. C3
  // A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
  char32_t value = lead & (0x7FU >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) {
      return std::nullopt;
    }
    value = (value << 6) | (byte(k) & 0x3FU);
  }
  // The smallest value each length may carry; anything below is an overlong form, as E0 80 80
  // decoding to 0 under 0x800.
  constexpr std::array<char32_t, 5> least{0, 0, 0x80, 0x800, 0x10000};
  if (value < least[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  return code_point{value, length};
}

// The lead byte holds the top bits under its length marker, each continuation byte six more, high
// to low: U+2212 gives E2 88 92.
void append(std::string& out, char32_t c) {
  if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
  } else {
    if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
    } else {
      // A four-byte sequence writes its extra continuation byte here, before the two shared with
      // the three-byte path.
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    }
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (c & 0x3F));
}

// A bad byte costs one U+FFFD and decoding resumes at the next byte, so each stray continuation
// byte gets its own; a decoded but unshown character gets one for its whole sequence. The output
// can outgrow the reservation, since U+FFFD takes three bytes.
std::string displayable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto point = decode(text, at);
    if (point && shown(point->value)) {
      out.append(text.substr(at, point->length));
    } else {
      out += replacement;
    }
    at += point ? point->length : 1;
  }
  return out;
}

// Each byte that decodes to nothing counts as one column, as displayable would show it as one
// U+FFFD.
std::size_t columns(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto point = decode(text, at);
    count += point ? width_of(point->value) : 1;
    at += point ? point->length : 1;
  }
  return count;
}

// Characters are taken while they fit, so a combining mark, costing nothing, is taken right after
// its base; "日本" with count 3 takes 日 (2 columns), stops at 本 since 2 + 2 > 3, and returns 3
// bytes.
std::size_t bytes_within(std::string_view text, std::size_t count) {
  std::size_t used = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto point = decode(text, at);
    const std::size_t width = point ? width_of(point->value) : 1;
    // A character that exactly fills count is still taken, as the test is strictly greater.
    if (used + width > count) {
      break;
    }
    used += width;
    at += point ? point->length : 1;
  }
  return at;
}

}  // namespace kiris::diagram::utf8

// The bytes that the value syntax gives a meaning to; every other byte is
// bad wherever a value meets it.
#pragma once

namespace kiris::console {

inline constexpr bool is_blank(int c) {
  return c == ' ' || c == '\t';
}
inline constexpr bool is_line_end(int c) {
  return c == '\n' || c == '\r';
}
inline constexpr bool is_digit(int c) {
  return c >= '0' && c <= '9';
}
inline constexpr bool is_sign(int c) {
  return c == '+' || c == '-';
}
inline constexpr bool is_exponent_letter(int c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}
inline constexpr bool is_word_start(int c) {
  return c == 'I' || c == 'i' || c == 'N' || c == 'n';
}

inline constexpr bool is_separator(int c) {
  return is_blank(c) || is_line_end(c) || c == ',' || c == ';' || c == '/';
}

inline constexpr int lower_case(int c) {
  return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

}  // namespace kiris::console

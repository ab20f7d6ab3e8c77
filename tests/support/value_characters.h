// The byte classes of the value syntax, as the test models read them. They
// are written again here on purpose: an oracle that shared the reader's
// classifier would share its mistakes.
#pragma once

namespace kiris::testing {

constexpr bool is_blank(char c) {
  return c == ' ' || c == '\t';
}
constexpr bool is_line_end(char c) {
  return c == '\n' || c == '\r';
}
constexpr bool is_separator(char c) {
  return is_blank(c) || is_line_end(c) || c == ',' || c == ';' || c == '/';
}
constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
constexpr bool is_sign(char c) {
  return c == '+' || c == '-';
}
constexpr bool is_exponent_letter(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

}  // namespace kiris::testing

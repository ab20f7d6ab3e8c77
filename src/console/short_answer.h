// The straight road for the commonest read request, tried before the
// rules of value_reader take a request one character at a time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/character_classes.h"
#include "console/decimal_to_float.h"
#include "console/input_channel.h"

namespace kiris::console {

// The commonest request by far: a short number alone on a line that is
// already complete in the buffer. The scan accepts only what a request
// reads as a value followed by nothing but blanks and the line end: blanks,
// an optional sign, digits with at most one point, an optional exponent,
// blanks, then LF or CR LF. On such a line a request stores the value and
// consumes the line through its end, and so does this. The value is the
// digits read as one integer n times 10 to the power of the exponent less
// the number of digits after the point; when n and that power make a short
// decimal, it is converted as a request would convert it. Anything else,
// and a line whose end has not arrived yet, is left for the request.
inline bool read_short_answer(input_channel& input, float& target) {
  // An exponent of more digits than this is left for the request.
  constexpr int exponent_digits = 4;

  // Every loop below stops at an LF or at the NUL after the buffered bytes.
  const char* const start = input.buffered().data();
  const char* c = start;
  while (is_blank(*c)) {
    ++c;
  }
  const bool negative = *c == '-';
  if (is_sign(*c)) {
    ++c;
  }
  const char* const mantissa = c;
  const char* point = nullptr;
  std::uint32_t n = 0;
  for (;; ++c) {
    if (is_digit(*c)) {
      n = n * 10 + static_cast<std::uint32_t>(*c - '0');
      if (n >= short_decimal_limit) {
        return false;
      }
    } else if (*c == '.' && point == nullptr) {
      point = c;
    } else {
      break;
    }
  }
  if (c - mantissa == (point != nullptr ? 1 : 0)) {
    return false;  // no digit
  }
  // The digits after the point are bytes of the buffer: an int holds their count.
  const auto fraction_digits = static_cast<int>(point != nullptr ? c - point - 1 : 0);
  int exponent = 0;
  // Most answers end right after their digits.
  if (*c != '\n') {
    if (is_exponent_letter(*c) || is_sign(*c)) {
      if (is_exponent_letter(*c)) {
        ++c;
      }
      const bool exponent_negative = *c == '-';
      if (is_sign(*c)) {
        ++c;
      }
      if (!is_digit(*c)) {
        return false;
      }
      for (int k = 0; is_digit(*c); ++k, ++c) {
        if (k == exponent_digits) {
          return false;
        }
        exponent = exponent * 10 + (*c - '0');
      }
      exponent = exponent_negative ? -exponent : exponent;
    }
    while (is_blank(*c)) {
      ++c;
    }
    if (*c == '\r') {
      ++c;
    }
  }
  const int scale = exponent - fraction_digits;
  if (*c != '\n' || scale < -short_decimal_scale || scale > short_decimal_scale) {
    return false;
  }
  input.consume(static_cast<std::size_t>(c + 1 - start));
  const float magnitude = short_decimal_to_float(n, scale);
  target = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace kiris::console

// The formatting of every number kiris-diagram writes, over std::to_chars.
// A negative zero never shows its sign: a drawing's "-0" would only be noise.
#include "text/number_text.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "text/float_chars.h"

namespace kiris::diagram {

namespace {

bool only_zero_digits(std::string_view text) {
  for (char c : text) {
    if (c != '0' && c != '.' && c != '-') {
      return false;
    }
  }
  return true;
}

}  // namespace

void append_shortest(std::string& out, double value) {
  // The reader's NaN has its sign bit set; a sign says nothing of a NaN.
  if (std::isnan(value)) {
    out += "nan";
    return;
  }
  std::array<char, 32> buffer;
  const auto result =
      float_chars::shortest(buffer.data(), buffer.data() + buffer.size(), value == 0 ? 0.0 : value);
  out.append(buffer.data(), result.ptr);
}

void append_answer(std::string& out, double value) {
  const bool float_range = std::isinf(value) || std::fabs(value) <= static_cast<double>(FLT_MAX);
  if (std::isnan(value)) {
    append_shortest(out, value);
    return;
  }
  const float narrow = float_range ? static_cast<float>(value) : 0;
  if (!float_range || static_cast<double>(narrow) != value || value == 0) {
    append_shortest(out, value);
    return;
  }
  std::array<char, 32> buffer;
  const auto result = float_chars::shortest(buffer.data(), buffer.data() + buffer.size(), narrow);
  out.append(buffer.data(), result.ptr);
}

void append_fixed(std::string& out, double value, int decimals) {
  // Large enough for any double in fixed notation with up to 20 decimals.
  std::array<char, 340> buffer;
  const auto result =
      float_chars::fixed(buffer.data(), buffer.data() + buffer.size(), value, decimals);
  std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  if (text.starts_with('-') && only_zero_digits(text)) {
    text.remove_prefix(1);
  }
  out.append(text);
}

void append_with_minus_sign(std::string& out, std::string_view number) {
  if (number.starts_with('-')) {
    out += "−";
    number.remove_prefix(1);
  }
  out.append(number);
}

void append_scientific(std::string& out, scaled_integer value) {
  long long digits = value.digits;
  int exponent = value.exponent;
  if (digits == 0) {
    out += '0';
    return;
  }
  while (digits % 10 == 0) {
    digits /= 10;
    ++exponent;
  }
  std::array<char, 24> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), digits);
  std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  if (text.starts_with('-')) {
    out += "−";
    text.remove_prefix(1);
  }
  out += text[0];
  if (text.size() > 1) {
    out += '.';
    out.append(text.substr(1));
  }
  exponent += static_cast<int>(text.size()) - 1;
  if (exponent == 0) {
    return;
  }
  out += "×10";
  static constexpr std::array<std::string_view, 10> superscript{"⁰", "¹", "²", "³", "⁴",
                                                                "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::array<char, 8> power;
  const auto end = std::to_chars(power.data(), power.data() + power.size(), exponent).ptr;
  for (const char* p = power.data(); p != end; ++p) {
    out += *p == '-' ? std::string_view{"⁻"} : superscript[static_cast<std::size_t>(*p - '0')];
  }
}

void append_label_number(std::string& out, double value, int significant) {
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value)) {
    append_shortest(out, value);
    return;
  }
  if (magnitude >= 1e7 || (magnitude < 1e-6 && magnitude > 0)) {
    // The shortest digits of the rounded value, read back from its text.
    std::array<char, 40> buffer;
    const auto result = float_chars::scientific(buffer.data(), buffer.data() + buffer.size(), value,
                                                significant - 1);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t e = text.find('e');
    long long digits = 0;
    for (char c : text.substr(0, e)) {
      if (c >= '0' && c <= '9') {
        digits = digits * 10 + (c - '0');
      }
    }
    int exponent = 0;
    const std::string_view power = text.substr(e + 1);
    std::from_chars(power.data() + (power.starts_with('+') ? 1 : 0), power.data() + power.size(),
                    exponent);
    append_scientific(out, {value < 0 ? -digits : digits, exponent - (significant - 1)});
    return;
  }
  const int digits_before_point =
      magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
  const int leading_zeros = magnitude == 0 || magnitude >= 1
                                ? 0
                                : -static_cast<int>(std::floor(std::log10(magnitude))) - 1;
  int decimals = magnitude < 1 ? significant + leading_zeros : significant - digits_before_point;
  if (decimals < 0) {
    decimals = 0;
  }
  std::string text;
  append_fixed(text, value, decimals);
  // 2.50 reads better as 2.5: trailing zeros after the point say nothing.
  if (text.find('.') != std::string::npos) {
    while (text.ends_with('0')) {
      text.pop_back();
    }
    if (text.ends_with('.')) {
      text.pop_back();
    }
  }
  append_with_minus_sign(out, text);
}

}  // namespace kiris::diagram

// The formatting of every number kiris-diagram writes, over std::to_chars.
// A negative zero never shows its sign: a drawing's "-0" would only be noise.
#include "diagram/number_text.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>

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
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0 ? 0.0 : value);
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
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), narrow);
  out.append(buffer.data(), result.ptr);
}

void append_fixed(std::string& out, double value, int decimals) {
  // Large enough for any double in fixed notation with up to 20 decimals.
  std::array<char, 340> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  if (text.starts_with('-') && only_zero_digits(text)) {
    text.remove_prefix(1);
  }
  out.append(text);
}

void append_label_number(std::string& out, double value) {
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value) || magnitude >= 1e7 || (magnitude < 1e-6 && magnitude > 0)) {
    std::array<char, 32> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 3);
    out.append(buffer.data(), result.ptr);
    return;
  }
  const int digits_before_point =
      magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
  const int leading_zeros = magnitude == 0 || magnitude >= 1
                                ? 0
                                : -static_cast<int>(std::floor(std::log10(magnitude))) - 1;
  int decimals = magnitude < 1 ? 3 + leading_zeros : 3 - digits_before_point;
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
  out.append(text);
}

}  // namespace kiris::diagram

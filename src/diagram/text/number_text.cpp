// The formatting of every number kiris-diagram writes, over std::to_chars.
// A negative zero never shows its sign: a drawing's "-0" would only be noise.
#include "text/number_text.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "text/decimal_rounding.h"
#include "text/float_chars.h"

namespace kiris::diagram {

// NaN is written as nan whatever its sign. Every other value goes through float_chars::shortest
// into a 32-byte buffer, and only the bytes up to the returned pointer are appended.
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
  // Infinities and magnitudes up to FLT_MAX are values a float can hold, so the cast below cannot
  // overflow.
  const bool float_range = std::isinf(value) || std::fabs(value) <= static_cast<double>(FLT_MAX);
  if (std::isnan(value)) {
    append_shortest(out, value);
    return;
  }
  const float narrow = float_range ? static_cast<float>(value) : 0;
  // Only a value that a float holds exactly is written with float digits. A double 0.1 differs
  // from its float when widened back, so it keeps its double digits, while a value first read as a
  // float widens back unchanged. Zero takes the double path and so loses a negative sign.
  if (!float_range || static_cast<double>(narrow) != value || value == 0) {
    append_shortest(out, value);
    return;
  }
  std::array<char, 32> buffer;
  const auto result = float_chars::shortest(buffer.data(), buffer.data() + buffer.size(), narrow);
  out.append(buffer.data(), result.ptr);
}

std::string answer_text(double value) {
  std::string text;
  append_answer(text, value);
  return text;
}

// Formats the magnitude and takes the sign separately, so zeros and NaN are never marked negative.
// The text is then split at 'e': "1.5e+20" gives mantissa "1.5" and exponent 20.
significant_number answer_form(double value) {
  const std::string text = answer_text(std::fabs(value));
  significant_number n;
  n.negative = std::signbit(value) && value != 0 && !std::isnan(value);
  const std::size_t e = text.find('e');
  n.mantissa = text.substr(0, e);
  if (e != std::string::npos) {
    const std::string_view power = std::string_view{text}.substr(e + 1);
    // std::from_chars for integers rejects a leading '+', so that sign is skipped; a '-' is read
    // as part of the number.
    std::from_chars(power.data() + (power.starts_with('+') ? 1 : 0), power.data() + power.size(),
                    n.exponent);
  }
  return n;
}

std::string typeset_answer(double value) {
  return significant_text(answer_form(value));
}

void append_fixed(std::string& out, double value, int decimals) {
  if (!std::isfinite(value)) {
    append_shortest(out, value);
    return;
  }
  out += round_fixed(value, decimals);
}

void append_with_minus_sign(std::string& out, std::string_view number) {
  if (number.starts_with('-')) {
    out += "−";
    number.remove_prefix(1);
  }
  out.append(number);
}

// Moves trailing zeros of the digits into the exponent, then puts the point after the first digit.
// Digits 2500 with exponent 3 become 25 with exponent 5, written as 2.5×10⁶.
void append_scientific(std::string& out, scaled_integer value) {
  long long digits = value.digits;
  int exponent = value.exponent;
  // Zero is handled first, since the trailing-zero loop would never end on it.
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
  // Each digit after the point raises the exponent by one. An exponent of 0 writes no ×10 part.
  exponent += static_cast<int>(text.size()) - 1;
  if (exponent == 0) {
    return;
  }
  out += "×10";
  out += superscript_digits(exponent);
}

// Maps each character of the decimal text to its superscript, with '-' written as ⁻: -12 becomes
// ⁻¹².
std::string superscript_digits(int power) {
  static constexpr std::array<std::string_view, 10> digits{"⁰", "¹", "²", "³", "⁴",
                                                           "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::array<char, 8> text;
  const auto end = std::to_chars(text.data(), text.data() + text.size(), power).ptr;
  std::string out;
  for (const char* p = text.data(); p != end; ++p) {
    out += *p == '-' ? std::string_view{"⁻"} : digits[static_cast<std::size_t>(*p - '0')];
  }
  return out;
}

std::string significant_text(const significant_number& value) {
  std::string out = value.negative ? "−" : "";
  out += value.mantissa;
  if (value.exponent != 0) {
    out += "×10";
    out += superscript_digits(value.exponent);
  }
  return out;
}

void append_label_number(std::string& out, double value, int significant) {
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value)) {
    append_shortest(out, value);
    return;
  }
  // Magnitudes of 1e7 and above, and nonzero ones below 1e-6, take scientific form with a ×10
  // power; zero and everything between use fixed decimals.
  if (magnitude >= 1e7 || (magnitude < 1e-6 && magnitude > 0)) {
    const decimal_digits r = round_significant(magnitude, significant);
    long long digits = 0;
    for (char c : r.digits) {
      digits = digits * 10 + (c - '0');
    }
    const int exponent = r.exponent;
    append_scientific(out, {value < 0 ? -digits : digits, exponent - (significant - 1)});
    return;
  }
  const int digits_before_point =
      magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
  const int leading_zeros = magnitude == 0 || magnitude >= 1
                                ? 0
                                : -static_cast<int>(std::floor(std::log10(magnitude))) - 1;
  // The decimals keep `significant` digits. For 0.00123 with 3 digits, log10 floors to -3, which
  // gives 2 leading zeros and 5 decimals. For 1234.5 there are 4 digits before the point, and the
  // count of -1 is clamped to 0.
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

std::string label_number(double value, int significant) {
  std::string text;
  append_label_number(text, value, significant);
  return text;
}

std::string significant_text(double value) {
  return significant_text(significant(value));
}

}  // namespace kiris::diagram

// Floating-point numbers to and from text, for every number the program
// writes or reads. A standard library with floating-point std::to_chars and
// std::from_chars gets them, which are fast and never look at a locale; one
// without them (the browser build's) takes the portable road below, over
// snprintf and strtod, whose output is the same character for character.
// The portable road is always compiled, so the native tests hold it against
// the standard one. It reads and writes in the C locale: the program never
// sets another.
#pragma once

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace kiris::diagram {

namespace portable_float_chars {

inline std::to_chars_result copy_out(char* first, char* last, const std::string& text) {
  if (static_cast<std::size_t>(last - first) < text.size()) {
    return {last, std::errc::value_too_large};
  }
  return {std::copy(text.begin(), text.end(), first), std::errc{}};
}

inline std::string printed(const char* format, int precision, double value) {
  const int size = std::snprintf(nullptr, 0, format, precision, value);
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, precision, value);
  text.pop_back();
  return text;
}

inline std::string non_finite(double value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  return sign + (std::isnan(value) ? "nan" : "inf");
}

inline std::to_chars_result fixed(char* first, char* last, double value, int precision) {
  if (!std::isfinite(value)) {
    return copy_out(first, last, non_finite(value));
  }
  return copy_out(first, last, printed("%.*f", precision, value));
}

inline std::to_chars_result scientific(char* first, char* last, double value, int precision) {
  if (!std::isfinite(value)) {
    return copy_out(first, last, non_finite(value));
  }
  return copy_out(first, last, printed("%.*e", precision, value));
}

// The fewest significant digits that read back as the same T, then fixed or
// scientific notation, whichever is shorter (fixed on a tie). An integer
// too long for those digits is written exactly in fixed notation.
template <typename T>
std::to_chars_result shortest(char* first, char* last, T value) {
  const auto wide = static_cast<double>(value);
  if (!std::isfinite(value)) {
    return copy_out(first, last, non_finite(wide));
  }
  if (value == 0) {
    return copy_out(first, last, std::signbit(value) ? "-0" : "0");
  }
  constexpr int most_digits = sizeof(T) == sizeof(float) ? 9 : 17;
  std::string text;
  for (int digits = 1; digits <= most_digits; ++digits) {
    text = printed("%.*e", digits - 1, wide);
    const bool same = sizeof(T) == sizeof(float)
                          ? std::strtof(text.c_str(), nullptr) == static_cast<float>(value)
                          : std::strtod(text.c_str(), nullptr) == wide;
    if (same) {
      break;
    }
  }
  const bool negative = text.front() == '-';
  const std::size_t e = text.find('e');
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (text[i] != '.') {
      digits += text[i];
    }
  }
  const int exponent = std::atoi(text.c_str() + e + 1);
  const int count = static_cast<int>(digits.size());
  std::string fixed_form;
  if (exponent >= count - 1) {
    fixed_form = printed("%.*f", 0, wide);
    if (negative) {
      fixed_form.erase(0, 1);
    }
  } else if (exponent >= 0) {
    const auto point = static_cast<std::size_t>(exponent) + 1;
    fixed_form = digits.substr(0, point) + '.' + digits.substr(point);
  } else {
    fixed_form = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  std::string scientific_form = digits.substr(0, 1);
  if (count > 1) {
    scientific_form += '.' + digits.substr(1);
  }
  scientific_form += text.substr(e);
  const std::string sign = negative ? "-" : "";
  return copy_out(
      first, last,
      sign + (fixed_form.size() <= scientific_form.size() ? fixed_form : scientific_form));
}

inline bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

inline bool starts_with_word(const char* first, const char* last, const char* word) {
  const std::size_t size = std::strlen(word);
  if (static_cast<std::size_t>(last - first) < size) {
    return false;
  }
  for (std::size_t i = 0; i < size; ++i) {
    if ((first[i] | 0x20) != word[i]) {
      return false;
    }
  }
  return true;
}

// The general format: an optional minus, digits with an optional point and
// exponent, or inf, infinity, nan and nan(...). An overflow, or an
// underflow to zero, is out of range and leaves `value` as it was.
inline std::from_chars_result parse(const char* first, const char* last, double& value) {
  const char* p = first;
  if (p < last && *p == '-') {
    ++p;
  }
  const char* const body = p;
  bool any_digit = false;
  bool nonzero_digit = false;
  if (starts_with_word(p, last, "infinity")) {
    p += 8;
  } else if (starts_with_word(p, last, "inf")) {
    p += 3;
  } else if (starts_with_word(p, last, "nan")) {
    p += 3;
    if (p < last && *p == '(') {
      const char* q = p + 1;
      while (q < last &&
             (is_digit(*q) || *q == '_' || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z'))) {
        ++q;
      }
      if (q < last && *q == ')') {
        p = q + 1;
      }
    }
  } else {
    for (; p < last && is_digit(*p); ++p) {
      any_digit = true;
      nonzero_digit = nonzero_digit || *p != '0';
    }
    if (p < last && *p == '.') {
      ++p;
      for (; p < last && is_digit(*p); ++p) {
        any_digit = true;
        nonzero_digit = nonzero_digit || *p != '0';
      }
    }
    if (!any_digit) {
      return {first, std::errc::invalid_argument};
    }
    if (p < last && (*p | 0x20) == 'e') {
      const char* q = p + 1;
      if (q < last && (*q == '+' || *q == '-')) {
        ++q;
      }
      if (q < last && is_digit(*q)) {
        for (p = q; p < last && is_digit(*p); ++p) {
        }
      }
    }
  }
  if (p == body) {
    return {first, std::errc::invalid_argument};
  }
  const std::string text(first, p);
  errno = 0;
  const double read = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE && (std::isinf(read) || (read == 0 && nonzero_digit))) {
    return {p, std::errc::result_out_of_range};
  }
  value = read;
  return {p, std::errc{}};
}

}  // namespace portable_float_chars

namespace float_chars {

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

inline std::to_chars_result shortest(char* first, char* last, double value) {
  return std::to_chars(first, last, value);
}
inline std::to_chars_result shortest(char* first, char* last, float value) {
  return std::to_chars(first, last, value);
}
inline std::to_chars_result fixed(char* first, char* last, double value, int precision) {
  return std::to_chars(first, last, value, std::chars_format::fixed, precision);
}
inline std::to_chars_result scientific(char* first, char* last, double value, int precision) {
  return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}
inline std::from_chars_result parse(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

#else

using portable_float_chars::fixed;
using portable_float_chars::parse;
using portable_float_chars::scientific;
using portable_float_chars::shortest;

#endif

}  // namespace float_chars

}  // namespace kiris::diagram

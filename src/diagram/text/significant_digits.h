// Numbers of a hand calculation as a student writes them: rounded to a
// number of significant digits, in fixed notation or as m×10^e.
#pragma once

#include <string>

namespace kiris::diagram {

// The digits of the hand calculation's results; the data keep the form they
// were given in.
inline constexpr int shown_digits = 4;

struct significant_number {
  bool negative = false;
  std::string mantissa;  // "18.88", "0.01250", "16000", "1.250"; "inf" or "nan"
  int exponent = 0;      // the power of ten the mantissa is multiplied by
};

// `value` correctly rounded to `digits` significant digits, trailing zeros
// kept, since they say how far the number holds. Fixed notation from 10^-3
// up to below 10^6, m×10^e with 1 <= m < 10 outside; zero is "0".
significant_number significant(double value, int digits = shown_digits);

// The number the text stands for, as a reader takes it.
double value_of(const significant_number& number);

// value_of(significant(value, digits)): what a reader takes the rounded
// number for.
double significant_value(double value, int digits = shown_digits);

// The value one unit in the last place of `value` rounded to `digits`
// significant digits (0.01 for 18.88); 0 for zero.
double last_digit_unit(double value, int digits = shown_digits);

}  // namespace kiris::diagram

// Numbers as text, always with std::to_chars, so no locale ever puts a comma
// in them: the shortest form that reads back the same, and fixed decimals.
#pragma once

#include <string>
#include <string_view>

#include "text/significant_digits.h"

namespace kiris::diagram {

// Shortest round-trip form: 0.5, 1e-07, -3, inf, nan. A negative zero is "0",
// and a NaN is "nan" whatever its sign bit.
void append_shortest(std::string& out, double value);

// An answer as the user gave it: a value that a float holds exactly in its
// shortest float form (0.1, not 0.10000000149011612), others as doubles.
void append_answer(std::string& out, double value);

// The same as text: "0.1", "-3", for a message that quotes the input.
std::string answer_text(double value);

// The same split into its digits and its power of ten, "8e-05" into 8 and
// 10⁻⁵, so a document writes it in its one scientific notation.
significant_number answer_form(double value);

// The same as a document sets it, with the minus sign: "−3", "8×10⁻⁵".
std::string typeset_answer(double value);

// Fixed notation with `decimals` digits after the point; "-0.00" is "0.00".
void append_fixed(std::string& out, double value, int decimals);

// A number as a drawing shows it, with `significant` digits in fixed
// notation (12.3, 0.0456, 1230 for three) and trailing zeros dropped; beyond
// 10^7 or below 10^-6 in scientific notation (1.5×10³⁰). A negative number
// has the minus sign (U+2212), as type sets it.
void append_label_number(std::string& out, double value, int significant);
std::string label_number(double value, int significant);

// digits × 10^exponent.
struct scaled_integer {
  long long digits = 0;
  int exponent = 0;
};

// A scaled integer in scientific notation, exactly: {15, 29} gives
// 1.5×10³⁰, {-2, -30} gives −2×10⁻³⁰, a zero 0.
void append_scientific(std::string& out, scaled_integer value);

// A power of ten's exponent in superscript digits: "³", "¹²", "⁻²".
std::string superscript_digits(int power);

// A rounded number as the hand calculation and the tables show it, in the
// one scientific notation of every document: "18.88", "−0.2500",
// "1.250×10⁻⁵".
std::string significant_text(const significant_number& value);

// `value` rounded to the hand calculation's digits and written so.
std::string significant_text(double value);

// A number's text with its leading hyphen turned into the minus sign.
void append_with_minus_sign(std::string& out, std::string_view number);

}  // namespace kiris::diagram

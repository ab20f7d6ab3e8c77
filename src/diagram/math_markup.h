// A small builder of MathML presentation markup: each function returns one
// element as text, its contents escaped, so elements nest by plain calls.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "diagram/significant_digits.h"

namespace kiris::diagram::mathml {

// Text with &, <, >, " and ' written as references, and U+FFFD for what is
// no UTF-8 or no character XML takes as text: every document's one escape.
std::string escaped(std::string_view text);

std::string identifier(std::string_view name);  // <mi>: x, EI, θ
std::string number(std::string_view digits);    // <mn>: 12.5
std::string operation(std::string_view sign);   // <mo>: =, +, −, ·, (
std::string words(std::string_view text);       // <mtext>

// <mrow>, the parts already markup.
std::string row(std::initializer_list<std::string_view> parts);
std::string row(std::string_view parts);

std::string fraction(std::string_view numerator, std::string_view denominator);
std::string subscript(std::string_view base, std::string_view index);
std::string superscript(std::string_view base, std::string_view power);

struct delimiters {
  std::string_view open;
  std::string_view close;
};
inline constexpr delimiters parentheses{"(", ")"};

// `inner` between two delimiters that grow with it (with a math font).
std::string fenced(std::string_view inner, delimiters around);
// The singularity bracket ⟨inner⟩ raised to `power`.
std::string bracket_power(std::string_view inner, int power);

// A rounded number with its sign as an operator (−) and its power of ten.
std::string shown(const significant_number& value);

// The <math> element; `block` for an equation on a line of its own.
std::string math(std::string_view content, bool block);

}  // namespace kiris::diagram::mathml

// Numbers as text, always with std::to_chars, so no locale ever puts a comma
// in them: the shortest form that reads back the same, and fixed decimals.
#pragma once

#include <string>

namespace kiris::diagram {

// Shortest round-trip form: 0.5, 1e-07, -3, inf, nan. A negative zero is "0",
// and a NaN is "nan" whatever its sign bit.
void append_shortest(std::string& out, double value);

// An answer as the user gave it: a value that a float holds exactly in its
// shortest float form (0.1, not 0.10000000149011612), others as doubles.
void append_answer(std::string& out, double value);

// Fixed notation with `decimals` digits after the point; "-0.00" is "0.00".
void append_fixed(std::string& out, double value, int decimals);

// Three significant digits in fixed notation (12.3, 0.0456, 1230), for the
// labels of a drawing; beyond 10^7 or below 10^-6 the general form is used.
void append_label_number(std::string& out, double value);

}  // namespace kiris::diagram

// The decimal digits of a double rounded as a student rounds: from the exact
// value the double holds, with a half rounded away from zero (2.8125 to four
// digits is 2.813), so every number shown rounds the same way.
#pragma once

#include <string>

namespace kiris::diagram {

struct decimal_digits {
  std::string digits;  // the digits alone, the first never 0; empty for zero
  int exponent = 0;    // the power of ten of the first digit
};

// A finite, non-negative `magnitude` rounded to `digits` significant digits,
// trailing zeros kept, so there are always `digits` of them.
decimal_digits round_significant(double magnitude, int digits);

// A finite `value` in fixed notation with `decimals` digits after the point
// (none, and no point, for 0); a leading '-' only if a digit is not zero.
std::string round_fixed(double value, int decimals);

}  // namespace kiris::diagram

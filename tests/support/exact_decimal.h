// A slow, plainly exact decimal-to-float conversion for checking the reader:
// big-integer arithmetic on every digit, no library number parsing at all.
#pragma once

#include <cstdint>
#include <string_view>

namespace kiris::testing {

// The bits of the float nearest to the exact value of a decimal text, ties to
// even; 2^128 - 2^103 and more give infinity, tiny values a subnormal or zero,
// each with the text's sign. The text is the reader's number form: an optional
// sign, digits with at most one point (a point alone is zero), then an
// optional exponent: E, e, D or d with an optional sign, or a sign alone,
// followed by digits. Any other text throws std::invalid_argument.
std::uint32_t exact_float_bits(std::string_view text);

}  // namespace kiris::testing

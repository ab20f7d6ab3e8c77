// The exact decimal digits of m * 2^e, written out with integer arithmetic
// alone: the value of any float, and of the midpoint between two neighbours.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kiris::testing {

// m * 2^e, with m below 2^25 and e from -150 to 104: every float is one with
// m below 2^24, and the midpoint above the float m * 2^e is (2m + 1) * 2^(e - 1).
struct binary_number {
  std::uint32_t m;
  int e;
};

// The digits most significant first, from `first` to `end`, the last
// `after_point` of them after the point. Room is left on the left and on the
// right for a caller that pads or rounds them in place.
struct decimal_expansion {
  static constexpr int most_fives = 150;
  static constexpr int most_twos = 104;
  // A carry on the left, one digit before a point 150 places from the
  // right, and two more on the right.
  static constexpr std::size_t room = 1 + (most_fives + 1) + 2;

  std::array<char, room> digits;
  std::size_t first = 0;
  std::size_t end = 0;
  std::size_t after_point = 0;

  std::string_view text() const { return {digits.data() + first, end - first}; }

  // As the reader takes it: the digits with the point among them, always
  // written ("8." for an integer), a zero before a point that leads.
  std::string with_point() const;
};

decimal_expansion exact_expansion(binary_number value);

}  // namespace kiris::testing

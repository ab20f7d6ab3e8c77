// The decimal is kept as the exact fraction A / B of big integers, and the
// nearest float is found by a binary search over the positive bit patterns:
// each step compares A / B with the midpoint between two neighbouring floats,
// itself an exact (odd integer) * 2^s, by cross-multiplying in integers.
#include "exact_decimal.h"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "value_characters.h"

namespace kiris::testing {

namespace {

class natural {
 public:
  explicit natural(std::uint32_t value) {
    if (value != 0) {
      limbs_.push_back(value);
    }
  }

  // For a factor other than zero.
  void multiply(std::uint32_t factor) { carry_into_limbs(factor, 0); }

  void add(std::uint32_t addend) { carry_into_limbs(1, addend); }

  void shift_left(std::size_t bits) {
    if (limbs_.empty()) {
      return;
    }
    const unsigned within = bits % 32;
    if (within != 0) {
      std::uint32_t carry = 0;
      for (std::uint32_t& limb : limbs_) {
        const std::uint32_t next = limb >> (32 - within);
        limb = (limb << within) | carry;
        carry = next;
      }
      if (carry != 0) {
        limbs_.push_back(carry);
      }
    }
    limbs_.insert(limbs_.begin(), bits / 32, 0);
  }

  friend std::strong_ordering operator<=>(const natural& a, const natural& b) {
    if (a.limbs_.size() != b.limbs_.size()) {
      return a.limbs_.size() <=> b.limbs_.size();
    }
    return std::lexicographical_compare_three_way(a.limbs_.rbegin(), a.limbs_.rend(),
                                                  b.limbs_.rbegin(), b.limbs_.rend());
  }

 private:
  // *this = *this * factor + addend.
  void carry_into_limbs(std::uint32_t factor, std::uint64_t carry) {
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
  }

  std::vector<std::uint32_t> limbs_;  // least significant first, no zero on top
};

constexpr std::uint32_t powers_of_ten[] = {1,      10,      100,      1000,      10000,
                                           100000, 1000000, 10000000, 100000000, 1000000000};

natural from_digits(std::string_view digits) {
  natural n{0};
  while (!digits.empty()) {
    const std::size_t take = std::min<std::size_t>(9, digits.size());
    std::uint32_t chunk = 0;
    for (const char d : digits.substr(0, take)) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(d - '0');
    }
    n.multiply(powers_of_ten[take]);
    n.add(chunk);
    digits.remove_prefix(take);
  }
  return n;
}

natural ten_to_the(std::int64_t k) {
  natural n{1};
  for (; k >= 9; k -= 9) {
    n.multiply(powers_of_ten[9]);
  }
  n.multiply(powers_of_ten[k]);
  return n;
}

[[noreturn]] void malformed(std::string_view text) {
  throw std::invalid_argument("not a decimal number: " + std::string(text));
}

struct decimal {
  bool negative = false;
  std::string digits;  // every digit of the mantissa, the point left out
  std::int64_t fraction_digits = 0;
  std::int64_t exponent = 0;
};

decimal parse(std::string_view text) {
  // Exponents beyond this are all alike: far past every float, and small
  // enough that adding digit counts to them cannot overflow.
  constexpr std::int64_t exponent_limit = 1'000'000'000'000'000;
  decimal d;
  std::size_t i = 0;
  if (i < text.size() && is_sign(text[i])) {
    d.negative = text[i++] == '-';
  }
  bool point = false;
  for (; i < text.size(); ++i) {
    if (is_digit(text[i])) {
      d.digits += text[i];
      d.fraction_digits += point ? 1 : 0;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (d.digits.empty() && !point) {
    malformed(text);
  }
  if (i == text.size()) {
    return d;
  }
  if (is_exponent_letter(text[i])) {
    ++i;
  } else if (!is_sign(text[i])) {
    malformed(text);
  }
  bool exponent_negative = false;
  if (i < text.size() && is_sign(text[i])) {
    exponent_negative = text[i++] == '-';
  }
  if (i == text.size()) {
    malformed(text);
  }
  for (; i < text.size(); ++i) {
    if (!is_digit(text[i])) {
      malformed(text);
    }
    d.exponent = std::min(d.exponent * 10 + (text[i] - '0'), exponent_limit);
  }
  d.exponent = exponent_negative ? -d.exponent : d.exponent;
  return d;
}

constexpr std::uint32_t infinity_bits = 0x7F800000;

struct fraction {
  natural numerator;
  natural denominator;
};

// Whether the value rounds to the float with bits k or below: it lies under
// the midpoint between k and k + 1, or on it with k even.
bool rounds_to_at_most(const fraction& exact, std::uint32_t k) {
  const std::uint32_t field = k >> 23;
  const std::uint32_t significand = (k & 0x7FFFFF) | (field == 0 ? 0 : 0x800000);
  // The midpoint: (2 * significand + 1) * 2^s, also across a binade's top.
  const std::int64_t s = std::int64_t{std::max<std::uint32_t>(field, 1)} - 151;
  natural value = exact.numerator;
  natural midpoint = exact.denominator;
  midpoint.multiply(2 * significand + 1);
  if (s < 0) {
    value.shift_left(static_cast<std::size_t>(-s));
  } else {
    midpoint.shift_left(static_cast<std::size_t>(s));
  }
  const auto order = value <=> midpoint;
  return std::is_lt(order) || (std::is_eq(order) && k % 2 == 0);
}

std::uint32_t magnitude_bits(const decimal& d) {
  const std::size_t first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    return 0;
  }
  const std::size_t last = d.digits.find_last_not_of('0');
  const std::string_view significant = std::string_view(d.digits).substr(first, last + 1 - first);
  const auto n = static_cast<std::int64_t>(significant.size());
  // The value is significant * 10^e, between 10^(n - 1 + e) and 10^(n + e).
  const std::int64_t e =
      d.exponent - d.fraction_digits + static_cast<std::int64_t>(d.digits.size() - 1 - last);
  if (n - 1 + e >= 39) {
    return infinity_bits;  // 10^39 is past 2^128
  }
  if (n + e <= -46) {
    return 0;  // under 10^-46, less than half of 2^-149
  }
  // e is at most 39 here.
  const fraction exact{
      e >= 0 ? from_digits(std::string(significant) + std::string(static_cast<std::size_t>(e), '0'))
             : from_digits(significant),
      ten_to_the(e >= 0 ? 0 : -e)};
  std::uint32_t low = 0;
  std::uint32_t high = infinity_bits;  // stands for 2^128, the end of the search
  while (low < high) {
    const std::uint32_t k = low + (high - low) / 2;
    if (rounds_to_at_most(exact, k)) {
      high = k;
    } else {
      low = k + 1;
    }
  }
  return low;
}

}  // namespace

std::uint32_t exact_float_bits(std::string_view text) {
  const decimal d = parse(text);
  return magnitude_bits(d) | (d.negative ? 0x80000000U : 0U);
}

}  // namespace kiris::testing

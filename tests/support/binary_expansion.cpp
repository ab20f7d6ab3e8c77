// m * 2^e for e < 0 is m * 5^-e / 10^-e: the digits of m * 5^-e with the
// point -e places from the right. The powers of five and of two are worked
// out once, in base 10^9, and each expansion is one product into fixed room.
#include "binary_expansion.h"

#include <vector>

namespace kiris::testing {

namespace {

// A natural number in base 10^9, lowest limb first.
using big_number = std::vector<std::uint32_t>;
constexpr std::uint64_t limb_base = 1'000'000'000;
constexpr int limb_digits = 9;

// 2^25 * 5^150 has 113 digits, 13 limbs.
constexpr std::size_t most_limbs = 13;

big_number times(const big_number& n, std::uint64_t factor) {
  big_number product;
  std::uint64_t carry = 0;
  for (const std::uint32_t limb : n) {
    const std::uint64_t sum = limb * factor + carry;
    product.push_back(static_cast<std::uint32_t>(sum % limb_base));
    carry = sum / limb_base;
  }
  for (; carry != 0; carry /= limb_base) {
    product.push_back(static_cast<std::uint32_t>(carry % limb_base));
  }
  return product;
}

// base^0 to base^highest.
template <std::uint64_t base, int highest>
const std::vector<big_number>& powers() {
  static const std::vector<big_number> table = [] {
    std::vector<big_number> powers{big_number{1}};
    for (int k = 1; k <= highest; ++k) {
      powers.push_back(times(powers.back(), base));
    }
    return powers;
  }();
  return table;
}

}  // namespace

decimal_expansion exact_expansion(binary_number value) {
  const big_number& power =
      value.e < 0 ? powers<5, decimal_expansion::most_fives>()[static_cast<std::size_t>(-value.e)]
                  : powers<2, decimal_expansion::most_twos>()[static_cast<std::size_t>(value.e)];
  std::array<std::uint32_t, most_limbs> product{};
  std::size_t size = 0;
  std::uint64_t carry = 0;
  for (const std::uint32_t limb : power) {
    const std::uint64_t sum = std::uint64_t{limb} * value.m + carry;
    product[size++] = static_cast<std::uint32_t>(sum % limb_base);
    carry = sum / limb_base;
  }
  for (; carry != 0; carry /= limb_base) {
    product[size++] = static_cast<std::uint32_t>(carry % limb_base);
  }

  // Written from the right, the limbs nine digits each, then the leading
  // zeros dropped; two places stay free on the right.
  decimal_expansion expansion{};
  expansion.end = decimal_expansion::room - 2;
  std::size_t at = expansion.end;
  for (std::size_t k = 0; k < size; ++k) {
    std::uint32_t limb = product[k];
    for (int d = 0; d < limb_digits; ++d) {
      expansion.digits[--at] = static_cast<char>('0' + limb % 10);
      limb /= 10;
    }
  }
  while (at + 1 < expansion.end && expansion.digits[at] == '0') {
    ++at;
  }
  expansion.first = at;
  expansion.after_point = value.e < 0 ? static_cast<std::size_t>(-value.e) : 0;
  return expansion;
}

std::string decimal_expansion::with_point() const {
  const std::string_view all = text();
  if (all.size() <= after_point) {
    return "0." + std::string(after_point - all.size(), '0') + std::string(all);
  }
  const std::size_t units = all.size() - after_point;
  return std::string(all.substr(0, units)) + "." + std::string(all.substr(units));
}

}  // namespace kiris::testing

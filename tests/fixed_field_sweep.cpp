// fixed_field against the exact decimal value of each float, rounded on its
// digits: every bit pattern in the exhaustive run, every KIRIS_SWEEP_STRIDE-th otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "beam/fixed_field.h"

namespace kiris::beam {
namespace {

// The reference shares nothing with fixed_field but the float's layout: it
// writes out every decimal digit of the value and rounds the digit string.

// A natural number in base 10^9, lowest limb first.
using big_number = std::vector<std::uint32_t>;
constexpr std::uint64_t limb_base = 1'000'000'000;
constexpr int limb_digits = 9;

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

// A float is m * 2^e with m below 2^24 and e from -149 to 104. For e < 0
// that is m * 5^-e / 10^-e: the digits of m * 5^-e, the point -e places
// from the right.
constexpr int most_fives = 149;
constexpr int most_twos = 104;

std::vector<big_number> powers_of(std::uint64_t base, int highest) {
  std::vector<big_number> powers{big_number{1}};
  for (int k = 1; k <= highest; ++k) {
    powers.push_back(times(powers.back(), base));
  }
  return powers;
}

const std::vector<big_number>& fives() {
  static const std::vector<big_number> table = powers_of(5, most_fives);
  return table;
}
const std::vector<big_number>& twos() {
  static const std::vector<big_number> table = powers_of(2, most_twos);
  return table;
}

// 2^24 * 5^149 has 112 digits, 13 limbs. The digit string is longest when
// zeros pad it to one digit before a point 149 places from the right; the
// carry of the rounding may add one on the left, and an integer gets two
// zeros on the right.
constexpr std::size_t most_limbs = 13;
constexpr std::size_t digit_room = 1 + (most_fives + 1) + 2;

// The decimal digits of the value, most significant first, and how many of
// them stand after the point.
struct exact_decimal {
  std::array<char, digit_room> digits;
  std::size_t first = 0;  // digits[first..end) hold the number
  std::size_t end = 0;
  std::size_t after_point = 0;

  std::string_view text() const { return {digits.data() + first, end - first}; }
};

exact_decimal exact_value(std::uint32_t m, int e) {
  const big_number& power =
      e < 0 ? fives()[static_cast<std::size_t>(-e)] : twos()[static_cast<std::size_t>(e)];
  std::array<std::uint32_t, most_limbs> product{};
  std::size_t size = 0;
  std::uint64_t carry = 0;
  for (const std::uint32_t limb : power) {
    const std::uint64_t sum = std::uint64_t{limb} * m + carry;
    product[size++] = static_cast<std::uint32_t>(sum % limb_base);
    carry = sum / limb_base;
  }
  for (; carry != 0; carry /= limb_base) {
    product[size++] = static_cast<std::uint32_t>(carry % limb_base);
  }

  // Written from the right, the limbs nine digits each, then the leading
  // zeros dropped; two places stay free on the right.
  exact_decimal value{};
  value.end = digit_room - 2;
  std::size_t at = value.end;
  for (std::size_t k = 0; k < size; ++k) {
    std::uint32_t limb = product[k];
    for (int d = 0; d < limb_digits; ++d) {
      value.digits[--at] = static_cast<char>('0' + limb % 10);
      limb /= 10;
    }
  }
  while (at + 1 < value.end && value.digits[at] == '0') {
    ++at;
  }
  value.first = at;
  value.after_point = e < 0 ? static_cast<std::size_t>(-e) : 0;
  return value;
}

// "5000...0": one half of a unit of the hundredths, written with as many
// digits as stand beyond the hundredths.
std::string_view half_of_a_hundredth(std::size_t digits) {
  static const std::string half = "5" + std::string(digit_room, '0');
  return std::string_view(half).substr(0, digits);
}

std::string exact_field(std::uint32_t bits) {
  const bool negative = (bits >> 31) != 0;
  const std::uint32_t exponent_field = (bits >> 23) & 0xFF;
  const std::uint32_t fraction = bits & 0x7FFFFF;
  if (exponent_field == 0xFF) {
    return fraction != 0 ? "   NaN" : negative ? "  -Inf" : "  +Inf";
  }
  const std::uint32_t m = exponent_field == 0 ? fraction : fraction | 0x800000U;
  const int e = exponent_field == 0 ? -149 : static_cast<int>(exponent_field) - 150;
  exact_decimal value = exact_value(m, e);

  // At least two digits after the point and one before it.
  for (; value.after_point < 2; ++value.after_point) {
    value.digits[value.end++] = '0';
  }
  while (value.end - value.first <= value.after_point) {
    value.digits[--value.first] = '0';
  }

  // Round half up: keep the digits through the hundredths, and add one
  // hundredth when the digits beyond are at least one half of it. With no
  // digits beyond, nothing is left to round.
  const std::size_t kept_end = value.end - value.after_point + 2;
  const std::string_view beyond(value.digits.data() + kept_end, value.end - kept_end);
  value.end = kept_end;
  if (!beyond.empty() && beyond.compare(half_of_a_hundredth(beyond.size())) >= 0) {
    std::size_t at = value.end;
    while (at > value.first && value.digits[at - 1] == '9') {
      value.digits[--at] = '0';
    }
    if (at == value.first) {
      value.digits[--value.first] = '1';
    } else {
      ++value.digits[at - 1];
    }
  }

  const std::string_view rounded = value.text();
  std::string_view units = rounded.substr(0, rounded.size() - 2);
  while (units.size() > 1 && units.front() == '0') {
    units.remove_prefix(1);
  }
  const std::size_t length = (negative ? 1 : 0) + units.size() + 3;
  if (length > field_width) {
    return "******";
  }
  std::string text(field_width - length, ' ');
  if (negative) {
    text += '-';
  }
  text += units;
  text += '.';
  text += rounded.substr(rounded.size() - 2);
  return text;
}

struct reference_case {
  std::uint32_t bits;
  const char* field;
  const char* why;
};

std::uint32_t bits_of(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

TEST(FixedFieldSweep, ReferenceGivesTheFieldsWorkedOutByHand) {
  const reference_case cases[] = {
      {bits_of(0.0F), "  0.00", "zero"},
      {bits_of(-0.0F), " -0.00", "negative zero keeps its sign"},
      {bits_of(0.125F), "  0.13", "an exact half rounds up"},
      {bits_of(-0.375F), " -0.38", "and away from zero when negative"},
      {bits_of(2.675F), "  2.67", "stored as 2.67499995"},
      {bits_of(0.006F), "  0.01", "stored as 0.00600000005, rounds up to a hundredth"},
      {bits_of(-0.001F), " -0.00", "negative value rounded to zero"},
      {bits_of(0.995F), "  1.00", "carry into the units"},
      {bits_of(9.9951F), " 10.00", "carry adds a digit"},
      {bits_of(99.995F), "100.00", "carry fills the field"},
      {bits_of(999.995F), "999.99", "stored as 999.994995, the largest that fits"},
      {bits_of(999.996F), "******", "rounds to 1000.00"},
      {bits_of(-99.994F), "-99.99", "the most negative that fits"},
      {bits_of(-99.995F), "******", "rounds to -100.00"},
      {bits_of(16777216.0F), "******", "2^24, an integer times a power of two"},
      {bits_of(std::numeric_limits<float>::max()), "******", "largest finite"},
      {0x00000001, "  0.00", "smallest subnormal, 149 digits after the point"},
      {0x80000001, " -0.00", "negative subnormal nearest to zero"},
      {0x7F800000, "  +Inf", "plus infinity"},
      {0xFF800000, "  -Inf", "minus infinity"},
      {0xFFC00000, "   NaN", "negative quiet NaN"},
  };
  for (const reference_case& c : cases) {
    EXPECT_EQ(exact_field(c.bits), c.field) << c.why << " (" << std::hex << c.bits << ")";
  }
}

std::uint64_t sweep_stride() {
  const char* stride = std::getenv("KIRIS_SWEEP_STRIDE");
  return stride != nullptr ? std::strtoull(stride, nullptr, 10) : 97;
}

TEST(FixedFieldSweep, MatchesTheExactDecimalValueForEveryPatternSwept) {
  const std::uint64_t stride = sweep_stride();
  ASSERT_GE(stride, 1U);
  const unsigned workers = std::max(1U, std::thread::hardware_concurrency());
  std::atomic<std::uint64_t> mismatches{0};
  std::atomic<std::uint64_t> checked{0};
  std::mutex report;
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      std::uint64_t local_checked = 0;
      for (std::uint64_t bits = w * stride; bits <= 0xFFFFFFFFU; bits += workers * stride) {
        const auto pattern = static_cast<std::uint32_t>(bits);
        const auto field = fixed_field(std::bit_cast<float>(pattern));
        const std::string got(field.begin(), field.end());
        const std::string expected = exact_field(pattern);
        ++local_checked;
        if (got != expected && mismatches.fetch_add(1) < 20) {
          const std::lock_guard lock(report);
          ADD_FAILURE() << std::hex << pattern << ": \"" << got << "\", expected \"" << expected
                        << '"';
        }
      }
      checked += local_checked;
    });
  }
  for (std::thread& t : threads) {
    t.join();
  }
  EXPECT_EQ(mismatches.load(), 0U) << "of " << checked.load() << " patterns";
  EXPECT_EQ(checked.load(),
            (std::uint64_t{1} << 32) / stride + ((std::uint64_t{1} << 32) % stride != 0))
      << "every swept pattern was visited";
}

}  // namespace
}  // namespace kiris::beam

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
#include "binary_expansion.h"

namespace kiris::beam {
namespace {

// The reference shares nothing with fixed_field but the float's layout: it
// writes out every decimal digit of the value and rounds the digit string.
using testing::decimal_expansion;
using testing::exact_expansion;

// "5000...0": one half of a unit of the hundredths, written with as many
// digits as stand beyond the hundredths.
std::string_view half_of_a_hundredth(std::size_t digits) {
  // Built once: a "5" followed by decimal_expansion::room zeros. A prefix of it with the same
  // length as the digits beyond the hundredths stands for exactly half a hundredth at that length,
  // so 3 digits give "500".
  static const std::string half = "5" + std::string(decimal_expansion::room, '0');
  return std::string_view(half).substr(0, digits);
}

// Turns the bits into m × 2^e, writes that value out exactly, then rounds and lays it out with no
// floating-point arithmetic. Normal numbers get the hidden bit 0x800000 and e = field − 150, which
// is the bias 127 plus the 23 fraction bits. For 0.125F the field is 124 and the fraction is 0, so
// m = 2^23 and e = −26, giving 2^−3.
std::string exact_field(std::uint32_t bits) {
  const bool negative = (bits >> 31) != 0;
  const std::uint32_t exponent_field = (bits >> 23) & 0xFF;
  const std::uint32_t fraction = bits & 0x7FFFFF;
  if (exponent_field == 0xFF) {
    // An all-ones exponent is NaN whenever the fraction is nonzero, whatever the sign bit says;
    // otherwise it is a signed infinity.
    return fraction != 0 ? "   NaN" : negative ? "  -Inf" : "  +Inf";
  }
  const std::uint32_t m = exponent_field == 0 ? fraction : fraction | 0x800000U;
  const int e = exponent_field == 0 ? -149 : static_cast<int>(exponent_field) - 150;
  decimal_expansion value = exact_expansion({m, e});

  // At least two digits after the point and one before it.
  for (; value.after_point < 2; ++value.after_point) {
    value.digits[value.end++] = '0';
  }
  // The expansion of 0.125 has no digit before the point, so a '0' goes in front to make "0125"
  // with after_point 3.
  while (value.end - value.first <= value.after_point) {
    value.digits[--value.first] = '0';
  }

  // Round half up: keep the digits through the hundredths, and add one
  // hundredth when the digits beyond are at least one half of it. With no
  // digits beyond, nothing is left to round.
  const std::size_t kept_end = value.end - value.after_point + 2;
  // beyond still points into digits after end is cut back, and the carry below only writes below
  // kept_end or before first, so beyond stays valid for the compare.
  const std::string_view beyond(value.digits.data() + kept_end, value.end - kept_end);
  value.end = kept_end;
  // Both strings are all digits of the same length, so comparing them as text is the same as
  // comparing them as numbers. An exact tie such as "5" counts as at least a half and rounds up.
  // The sign is added later, so a negative tie rounds away from zero.
  if (!beyond.empty() && beyond.compare(half_of_a_hundredth(beyond.size())) >= 0) {
    std::size_t at = value.end;
    // Trailing 9s become 0 as the carry moves left. If every kept digit was 9, a new '1' goes in
    // front: 9.9951 keeps "999" and becomes "1000".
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
  // All but the last two digits are the units. Leading zeros from the expansion or the padding are
  // dropped, but one digit always stays, so zero shows as "0".
  std::string_view units = rounded.substr(0, rounded.size() - 2);
  while (units.size() > 1 && units.front() == '0') {
    units.remove_prefix(1);
  }
  // The length counts the sign, the units, the point and two decimals. For −99.995F the units are
  // "100", so the length is 1 + 3 + 3 = 7 and that does not fit the field. The sign comes from the
  // bit, so −0.001 still shows as " -0.00".
  const std::size_t length = (negative ? 1 : 0) + units.size() + 3;
  if (length > field_width) {
    return "******";
  }
  // The field is right-aligned by padding it with leading spaces.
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

// These checks cover the reference itself with fields worked out by hand, so the sweep compares
// against an oracle that has been checked.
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
  // A value that is not a number reads as 0 through strtoull, and the ASSERT_GE in the sweep then
  // rejects it.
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
      // Worker w starts at w × stride and steps by workers × stride, so together the workers visit
      // each multiple of stride below 2^32 exactly once. The counter is 64-bit so it can pass
      // 0xFFFFFFFF without wrapping.
      for (std::uint64_t bits = w * stride; bits <= 0xFFFFFFFFU; bits += workers * stride) {
        const auto pattern = static_cast<std::uint32_t>(bits);
        const auto field = fixed_field(std::bit_cast<float>(pattern));
        const std::string got(field.begin(), field.end());
        const std::string expected = exact_field(pattern);
        ++local_checked;
        // fetch_add returns the count before this mismatch, so only the first 20 are reported
        // while counting goes on. The mutex keeps those reports from different threads apart.
        if (got != expected && mismatches.fetch_add(1) < 20) {
          const std::lock_guard lock(report);
          ADD_FAILURE() << std::hex << pattern << ": \"" << got << "\", expected \"" << expected
                        << '"';
        }
      }
      // Each thread adds its count to the shared atomic once, rather than once per pattern.
      checked += local_checked;
    });
  }
  for (std::thread& t : threads) {
    t.join();
  }
  EXPECT_EQ(mismatches.load(), 0U) << "of " << checked.load() << " patterns";
  // The expected count is the number of multiples of stride in [0, 2^32), that is 2^32 / stride
  // rounded up. With the default stride of 97 the remainder is 35, giving 44278014 patterns.
  EXPECT_EQ(checked.load(),
            (std::uint64_t{1} << 32) / stride + ((std::uint64_t{1} << 32) % stride != 0))
      << "every swept pattern was visited";
}

}  // namespace
}  // namespace kiris::beam

// fixed_field against an independent exact method over float bit patterns:
// every one in the exhaustive run, every KIRIS_SWEEP_STRIDE-th otherwise.
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "beam/fixed_field.h"

namespace kiris::beam {
namespace {

// The field by integer arithmetic on the significand and exponent: the
// value is m * 2^e exactly, and round(100 * m * 2^e), half up, is
// (100 m + 2^(s-1)) >> s for e = -s.
std::string exact_field(std::uint32_t bits) {
  const bool negative = (bits >> 31) != 0;
  const std::uint32_t exponent_field = (bits >> 23) & 0xFF;
  const std::uint32_t fraction = bits & 0x7FFFFF;
  if (exponent_field == 0xFF) {
    return fraction != 0 ? "   NaN" : negative ? "  -Inf" : "  +Inf";
  }
  const std::uint64_t m = exponent_field == 0 ? fraction : (fraction | 0x800000U);
  const int e = exponent_field == 0 ? -149 : static_cast<int>(exponent_field) - 150;
  std::uint64_t hundredths = 0;
  if (e > 20) {
    return "******";  // at least 2^20: more than six characters before rounding matters
  }
  if (e >= 0) {
    hundredths = (100 * m) << e;
  } else if (-e < 64) {
    const int s = -e;
    hundredths = (100 * m + (std::uint64_t{1} << (s - 1))) >> s;
  }
  std::string text = negative ? "-" : "";
  text += std::to_string(hundredths / 100);
  text += '.';
  text += static_cast<char>('0' + hundredths / 10 % 10);
  text += static_cast<char>('0' + hundredths % 10);
  if (text.size() > 6) {
    return "******";
  }
  return std::string(6 - text.size(), ' ') + text;
}

std::uint64_t sweep_stride() {
  const char* stride = std::getenv("KIRIS_SWEEP_STRIDE");
  return stride != nullptr ? std::strtoull(stride, nullptr, 10) : 97;
}

TEST(FixedFieldSweep, MatchesTheExactMethodForEveryPatternSwept) {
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

TEST(FixedFieldSweep, ExactMethodAgreesWithHandWorkedFields) {
  // The reference itself, on values whose fields were worked out by hand.
  EXPECT_EQ(exact_field(std::bit_cast<std::uint32_t>(0.125F)), "  0.13");
  EXPECT_EQ(exact_field(std::bit_cast<std::uint32_t>(2.675F)), "  2.67");
  EXPECT_EQ(exact_field(std::bit_cast<std::uint32_t>(-0.001F)), " -0.00");
  EXPECT_EQ(exact_field(std::bit_cast<std::uint32_t>(999.996F)), "******");
  EXPECT_EQ(exact_field(std::bit_cast<std::uint32_t>(-99.994F)), "-99.99");
  EXPECT_EQ(exact_field(0x00000001), "  0.00");
}

}  // namespace
}  // namespace kiris::beam

// Conversion of decimal text to float, against a public corpus of strings
// with their correctly rounded float32 bits, read through the whole reader.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "float32_corpus.h"
#include "in_memory_console.h"

namespace kiris::console {
namespace {

TEST(Conversion, EveryCorpusStringRoundsToItsFloat32BitsWithEitherSign) {
  const std::vector<testing::corpus_case> corpus = testing::float32_corpus();
  // All of it as one answer per line: the text, then the text negated.
  std::string input;
  for (const testing::corpus_case& c : corpus) {
    input += c.text + "\n-" + c.text + "\n";
  }
  testing::in_memory_console console{input};
  std::size_t mismatches = 0;
  for (const testing::corpus_case& c : corpus) {
    for (const std::uint32_t expected : {c.bits, c.bits | 0x80000000U}) {
      float target = 0;
      console.reader.read_value(5, target);
      const auto got = std::bit_cast<std::uint32_t>(target);
      if (got != expected && ++mismatches <= 20) {
        ADD_FAILURE() << c.text << ": got " << std::hex << got << ", expected " << expected;
      }
    }
  }
  EXPECT_EQ(mismatches, 0U) << "of " << corpus.size() << " strings";
}

// Decimals of up to 9 significant digits, with or without a point, times
// 10^-13 to 10^13: inside and just outside the digit and exponent bounds
// of the one-operation conversion of short answers. Outside them the
// digits or the power of ten are no longer exact in a float, and rounding
// twice goes wrong in a fraction of these cases.
TEST(Conversion, ShortDecimalsRoundLikeFromCharsOnBothSidesOfTheOneOperationBounds) {
  std::vector<std::string> texts;
  std::uint64_t state = 12345;
  const auto next_random = [&state] {
    state = state * 6364136223846793005U + 1442695040888963407U;
    return state >> 33;
  };
  for (int digits = 1; digits <= 9; ++digits) {
    std::uint64_t low = 1;
    for (int k = 1; k < digits; ++k) {
      low *= 10;
    }
    for (int sample = 0; sample < 300; ++sample) {
      const std::uint64_t n = sample == 0   ? low
                              : sample == 1 ? 10 * low - 1
                                            : low + next_random() % (9 * low);
      std::string mantissa = std::to_string(n);
      if (sample % 2 == 1) {
        const std::size_t point = next_random() % (mantissa.size() + 1);
        mantissa = mantissa.substr(0, point) + "." + mantissa.substr(point);
      }
      for (int exponent = -13; exponent <= 13; ++exponent) {
        texts.push_back(mantissa + "e" + std::to_string(exponent));
      }
    }
  }
  std::string input;
  for (const std::string& text : texts) {
    input += text + "\n";
  }
  testing::in_memory_console console{input};
  std::size_t mismatches = 0;
  for (const std::string& text : texts) {
    float expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    float target = 0;
    console.reader.read_value(5, target);
    if (std::bit_cast<std::uint32_t>(target) != std::bit_cast<std::uint32_t>(expected) &&
        ++mismatches <= 20) {
      ADD_FAILURE() << text << ": got " << target << ", expected " << expected;
    }
  }
  EXPECT_EQ(mismatches, 0U) << "of " << texts.size() << " decimals";
}

}  // namespace
}  // namespace kiris::console

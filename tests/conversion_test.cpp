// Conversion of decimal text to float, against a public corpus of strings
// with their correctly rounded float32 bits, read through the whole reader.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "in_memory_console.h"

namespace kiris::console {
namespace {

struct corpus_case {
  std::uint32_t bits;
  std::string text;
};

std::vector<corpus_case> load_corpus(const std::string& path) {
  std::vector<corpus_case> cases;
  std::ifstream file(path);
  std::string hex;
  std::string text;
  while (file >> hex >> text) {
    cases.push_back({static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16)), text});
  }
  return cases;
}

TEST(Conversion, EveryCorpusStringRoundsToItsFloat32BitsWithEitherSign) {
  const std::string path = std::string(KIRIS_TESTDATA_DIR) + "/float32-cases.txt";
  const std::vector<corpus_case> corpus = load_corpus(path);
  if (corpus.empty()) {
    GTEST_SKIP() << "no conversion corpus at " << path;
  }
  // All of it as one answer per line: the text, then the text negated.
  std::string input;
  for (const corpus_case& c : corpus) {
    input += c.text + "\n-" + c.text + "\n";
  }
  testing::in_memory_console console{input};
  std::size_t mismatches = 0;
  for (const corpus_case& c : corpus) {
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

}  // namespace
}  // namespace kiris::console

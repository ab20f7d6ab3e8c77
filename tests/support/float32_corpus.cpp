// Each line is eight hexadecimal digits of the bits, one space, the text.
#include "float32_corpus.h"

#include <fstream>
#include <stdexcept>

namespace kiris::testing {

namespace {

constexpr std::size_t corpus_lines = 45'990;

[[noreturn]] void malformed(const std::string& path, std::size_t number, const std::string& line) {
  throw std::runtime_error(path + ":" + std::to_string(number) +
                           ": not bits, a space and a text: " + line);
}

}  // namespace

std::vector<corpus_case> float32_corpus() {
  const std::string path = std::string(KIRIS_TESTDATA_DIR) + "/float32-cases.txt";
  std::ifstream file(path);
  if (!file.is_open()) {
    throw std::runtime_error("no float32 corpus at " + path);
  }
  std::vector<corpus_case> cases;
  cases.reserve(corpus_lines);
  std::string line;
  while (std::getline(file, line)) {
    // A line passes only with the space at index 8, at least one text byte after it, and its first
    // non-hex byte at index 8, so the first eight bytes are all hex digits.
    if (line.size() <= 9 || line[8] != ' ' ||
        line.find_first_not_of("0123456789abcdefABCDEF") != 8) {
      // Every earlier line was pushed, so cases.size() + 1 is this line's one-based number.
      malformed(path, cases.size() + 1, line);
    }
    cases.push_back(
        {static_cast<std::uint32_t>(std::stoul(line.substr(0, 8), nullptr, 16)), line.substr(9)});
  }
  // A short count means the file was cut short.
  if (cases.size() != corpus_lines) {
    throw std::runtime_error(path + " has " + std::to_string(cases.size()) + " lines, not " +
                             std::to_string(corpus_lines));
  }
  return cases;
}

}  // namespace kiris::testing

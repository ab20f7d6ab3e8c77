// The public corpus of decimal strings with their correctly rounded float32
// bits, kept in the repository: loaded whole, or not at all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kiris::testing {

struct corpus_case {
  std::uint32_t bits;
  std::string text;
};

// Every line of the corpus. A missing file, a malformed line or a file cut
// short throws std::runtime_error naming it, so no test passes on less.
std::vector<corpus_case> float32_corpus();

}  // namespace kiris::testing

#include "typed_input.h"

#include <limits>
#include <utility>

namespace kiris::fuzzing {

typed_input typed_input_of(const std::uint8_t* data, std::size_t size) {
  typed_input input;
  std::string typed;
  // FNV-1a: any change to the bytes may change how they arrive.
  std::uint64_t hash = 14695981039346656037ULL;
  for (std::size_t k = 0; k < size; ++k) {
    hash = (hash ^ data[k]) * 1099511628211ULL;
    const char c = static_cast<char>(data[k]);
    if (c != end_of_file_key) {
      typed += c;
      continue;
    }
    if (!typed.empty()) {
      input.chunks.push_back(std::move(typed));
      typed.clear();
    }
    input.chunks.emplace_back();  // an empty chunk reports the end once
  }
  if (!typed.empty()) {
    input.chunks.push_back(std::move(typed));
  }
  input.model = testing::model_input::from_chunks(input.chunks);
  // Short reads split values and line ends between reads; the largest
  // crosses the input channel's own buffer only on long inputs.
  constexpr std::size_t read_sizes[] = {2, 3, 7, 64, 4093, std::numeric_limits<std::size_t>::max()};
  input.read_size = read_sizes[hash % std::size(read_sizes)];
  input.interactive_output = (hash >> 8) % 2 == 1;
  input.input_waits = (hash >> 9) % 2 == 1;
  return input;
}

}  // namespace kiris::fuzzing

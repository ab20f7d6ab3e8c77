#include "input/whole_stream.h"

#include <array>

namespace kiris::diagram {

bool read_whole(std::FILE* stream, std::string& text) {
  std::array<char, std::size_t{64} * 1024> buffer;
  std::size_t got = 0;
  do {
    got = std::fread(buffer.data(), 1, buffer.size(), stream);
    text.append(buffer.data(), got);
  } while (got == buffer.size());
  return std::ferror(stream) == 0;
}

}  // namespace kiris::diagram

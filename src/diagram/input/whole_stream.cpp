/*
 * Appends a stream in 64 KiB reads until one comes back short or the byte limit is spent; ferror
 * then tells an error from the end.
 */
#include "input/whole_stream.h"

#include <algorithm>
#include <array>

namespace kiris::diagram {

bool read_whole(std::FILE* stream, std::string& text, std::size_t most) {
  std::array<char, std::size_t{64} * 1024> buffer;
  std::size_t wanted = 0;
  std::size_t got = 0;
  do {
    wanted = std::min(buffer.size(), most);
    got = std::fread(buffer.data(), 1, wanted, stream);
    text.append(buffer.data(), got);
    most -= got;
  } while (got == wanted && most > 0);
  return std::ferror(stream) == 0;
}

}  // namespace kiris::diagram

#include "fake_system.h"

#include <algorithm>

namespace kiris::testing {

fake_system::fake_system(std::vector<std::string> chunks, bool interactive_output)
    : interactive(interactive_output), chunks_(std::move(chunks)) {}

std::size_t fake_system::read_input(std::span<char> into) {
  events += 'R';
  if (chunk_ >= chunks_.size()) {
    ++ends_reported;
    return 0;
  }
  const std::string& chunk = chunks_[chunk_];
  if (chunk.empty()) {
    ++chunk_;
    ++ends_reported;
    return 0;
  }
  const std::size_t n = std::min({into.size(), read_size, chunk.size() - offset_});
  std::copy_n(chunk.data() + offset_, n, into.data());
  offset_ += n;
  delivered += n;
  if (offset_ == chunk.size()) {
    ++chunk_;
    offset_ = 0;
  }
  return n;
}

bool fake_system::input_ready() {
  return !input_waits;
}

std::size_t fake_system::write_output(std::span<const char> bytes) {
  events += 'W';
  if (output_fails) {
    return 0;
  }
  const std::size_t n = std::min(bytes.size(), write_size);
  output.append(bytes.data(), n);
  return n;
}

void fake_system::write_error(std::span<const char> bytes) {
  events += 'E';
  error_writes.emplace_back(bytes.data(), bytes.size());
}

void fake_system::exit_process(int status) {
  events += 'X';
  throw process_ended{status};
}

std::string fake_system::error() const {
  std::string all;
  for (const std::string& write : error_writes) {
    all += write;
  }
  return all;
}

}  // namespace kiris::testing

/*
 * Plays the operating system from a script: reads hand out the bytes of the chunks in turn, writes
 * to standard output append to one string, each write to standard error is kept whole as its own
 * entry, and the exit throws process_ended for the test to catch. Every call appends its letter to
 * events, so a test can check the order of reads, writes and the exit. With interrupting set,
 * reads and writes share one toggle, so the call after an interrupted one goes through, whichever
 * kind it is.
 */
#include "fake_system.h"

#include <algorithm>

namespace kiris::testing {

fake_system::fake_system(std::vector<std::string> chunks, bool interactive_output)
    : interactive(interactive_output), chunks_(std::move(chunks)) {}

// Every other call is interrupted while interrupting is set.
bool fake_system::interrupt_now() {
  interrupted_last_ = interrupting && !interrupted_last_;
  return interrupted_last_;
}

console::transfer fake_system::read_input(std::span<char> into) {
  if (interrupt_now()) {
    events += 'r';
    return {0, true};
  }
  events += 'R';
  if (chunk_ >= chunks_.size()) {
    ++ends_reported;
    return {};
  }
  const std::string& chunk = chunks_[chunk_];
  // An empty chunk is stepped past as it reports the end, so the next read goes on with the chunk
  // after it.
  if (chunk.empty()) {
    ++chunk_;
    ++ends_reported;
    return {};
  }
  // A read moves the least of the caller's span, read_size and what is left of the chunk: a 5-byte
  // chunk with read_size 2 takes three reads, of 2, 2 and 1 bytes, before the next chunk starts.
  const std::size_t n = std::min({into.size(), read_size, chunk.size() - offset_});
  std::copy_n(chunk.data() + offset_, n, into.data());
  offset_ += n;
  delivered += n;
  if (offset_ == chunk.size()) {
    ++chunk_;
    offset_ = 0;
  }
  return {n, false};
}

bool fake_system::input_ready() {
  return !input_waits;
}

console::transfer fake_system::write_output(std::span<const char> bytes) {
  if (interrupt_now()) {
    events += 'w';
    return {0, true};
  }
  events += 'W';
  // A failing write moves nothing and is not marked interrupted.
  if (output_fails) {
    return {};
  }
  const std::size_t n = std::min(bytes.size(), write_size);
  output.append(bytes.data(), n);
  return {n, false};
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

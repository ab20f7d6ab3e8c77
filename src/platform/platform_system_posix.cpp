// The POSIX implementation of the system seam.
#include "platform/platform_system.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace kiris::console {

namespace {

// A byte count, or none for a failed transfer; the callers above the seam
// take an interrupted one again.
transfer transferred(ssize_t n) {
  if (n < 0) {
    return {0, errno == EINTR};
  }
  return {static_cast<std::size_t>(n), false};
}

}  // namespace

platform_system::platform_system() {
  // A closed pipe on standard output is a failed write, to be ignored like
  // any other; the default action of the signal would end the process.
  std::signal(SIGPIPE, SIG_IGN);
}

transfer platform_system::read_input(std::span<char> into) {
  return transferred(::read(STDIN_FILENO, into.data(), into.size()));
}

bool platform_system::input_ready() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  // With no timeout the poll never waits, so no signal interrupts it. A
  // failed poll says nothing about waiting; the read itself will tell.
  return ::poll(&input, 1, 0) != 0;
}

transfer platform_system::write_output(std::span<const char> bytes) {
  return transferred(::write(STDOUT_FILENO, bytes.data(), bytes.size()));
}

void platform_system::write_error(std::span<const char> bytes) {
  [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, bytes.data(), bytes.size());
}

bool platform_system::output_is_interactive() {
  return ::isatty(STDOUT_FILENO) == 1;
}

void platform_system::exit_process(int status) {
  std::exit(status);
}

}  // namespace kiris::console

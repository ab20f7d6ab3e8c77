// The POSIX implementation of the system seam.
#include "console/platform_system.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace kiris::console {

platform_system::platform_system() {
  // A closed pipe on standard output is a failed write, to be ignored like
  // any other; the default action of the signal would end the process.
  std::signal(SIGPIPE, SIG_IGN);
}

std::size_t platform_system::read_input(std::span<char> into) {
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, into.data(), into.size());
    if (n >= 0) {
      return static_cast<std::size_t>(n);
    }
    if (errno != EINTR) {
      return 0;
    }
  }
}

bool platform_system::input_ready() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&input, 1, 0);
  } while (ready < 0 && errno == EINTR);
  // A failed poll says nothing about waiting; the read itself will tell.
  return ready != 0;
}

std::size_t platform_system::write_output(std::span<const char> bytes) {
  for (;;) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n >= 0) {
      return static_cast<std::size_t>(n);
    }
    if (errno != EINTR) {
      return 0;
    }
  }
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

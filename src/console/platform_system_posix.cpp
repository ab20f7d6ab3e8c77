// The POSIX implementation of the system seam.
#include "console/platform_system.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace kiris::console {

namespace {

// Calls the system until it is not interrupted; a failure gives -1.
template <typename Call>
auto uninterrupted(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) {
      return result;
    }
  }
}

// A byte count, or 0 for a failed transfer.
std::size_t transferred(ssize_t n) {
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

}  // namespace

platform_system::platform_system() {
  // A closed pipe on standard output is a failed write, to be ignored like
  // any other; the default action of the signal would end the process.
  std::signal(SIGPIPE, SIG_IGN);
}

std::size_t platform_system::read_input(std::span<char> into) {
  return transferred(uninterrupted([&] { return ::read(STDIN_FILENO, into.data(), into.size()); }));
}

bool platform_system::input_ready() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ready = uninterrupted([&] { return ::poll(&input, 1, 0); });
  // A failed poll says nothing about waiting; the read itself will tell.
  return ready != 0;
}

std::size_t platform_system::write_output(std::span<const char> bytes) {
  return transferred(
      uninterrupted([&] { return ::write(STDOUT_FILENO, bytes.data(), bytes.size()); }));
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

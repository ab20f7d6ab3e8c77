/*
 * Wraps the POSIX calls the process tests need: descriptors owned by unique_fd and opened
 * close-on-exec, pipes and pseudo-terminals, writes and reads that retry on EINTR, and a forked
 * child whose standard streams are remapped before exec. Reads block in poll for at most the time
 * left to a deadline, and wait_for_end polls waitpid every millisecond until the child ends or the
 * deadline passes. Setup calls that fail throw std::system_error carrying errno.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>
#include <thread>

namespace kiris::testing {

namespace {

// Reads errno, so it must run straight after the failing call, before anything else can change
// errno.
[[noreturn]] void fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Passes a non-negative result through, so a call can be wrapped inline, as in open_file.
int check(int result, const char* what) {
  if (result < 0) {
    fail(what);
  }
  return result;
}

// Milliseconds left until the deadline, for poll; 0 once it has passed.
int milliseconds_until(test_clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - test_clock::now()).count();
  // A negative count would make poll wait forever; clamping it to 0 makes poll return at once
  // instead.
  return left > 0 ? static_cast<int>(left) : 0;
}

// Waits until fd has something to read, or its end; false at the deadline.
bool wait_readable(int fd, test_clock::time_point deadline) {
  for (;;) {
    pollfd wanted{fd, POLLIN, 0};
    // POLLHUP and POLLERR are reported even though only POLLIN is asked for, so a closed writer
    // counts as readable and the following read returns 0.
    const int ready = ::poll(&wanted, 1, milliseconds_until(deadline));
    if (ready > 0) {
      return true;
    }
    // A signal restarts the wait with the timeout worked out again; a timeout or any other error
    // gives false.
    if (ready == 0 || errno != EINTR) {
      return false;
    }
  }
}

// Some bytes from fd; 0 at its end or on a read error.
std::size_t read_some(int fd, std::array<char, 4096>& chunk) {
  for (;;) {
    const ssize_t n = ::read(fd, chunk.data(), chunk.size());
    if (n >= 0) {
      return static_cast<std::size_t>(n);
    }
    // Any error but EINTR reads as the end, so callers stop as they would at end of file.
    if (errno != EINTR) {
      return 0;
    }
  }
}

std::string describe(int status) {
  // A child that called exit(2) gives "exit status 2".
  if (WIFEXITED(status)) {
    return "exit status " + std::to_string(WEXITSTATUS(status));
  }
  if (WIFSIGNALED(status)) {
    return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
           ::strsignal(WTERMSIG(status)) + ")";
  }
  return "wait status " + std::to_string(status);
}

}  // namespace

unique_fd::unique_fd(unique_fd&& other) noexcept : fd_(other.fd_) {
  // The source is left at -1, so its destructor closes nothing.
  other.fd_ = -1;
}

unique_fd& unique_fd::operator=(unique_fd&& other) noexcept {
  // Without this guard a self-move would close the descriptor and then keep its stale number.
  if (this != &other) {
    reset();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void unique_fd::reset() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

pipe_ends make_pipe() {
  std::array<int, 2> ends{};
  // Both ends are close-on-exec so a child inherits only what dup2 places in 0 to 2, since dup2
  // clears that flag on the copy.
  check(::pipe2(ends.data(), O_CLOEXEC), "pipe2");
  return {unique_fd{ends[0]}, unique_fd{ends[1]}};
}

pseudo_terminal open_pseudo_terminal(terminal_mode mode) {
  // O_NOCTTY keeps the test process from taking the terminal as its controlling terminal.
  unique_fd master{check(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC), "posix_openpt")};
  check(::grantpt(master.get()), "grantpt");
  check(::unlockpt(master.get()), "unlockpt");
  std::array<char, 128> name{};
  // ptsname_r returns its error number instead of setting errno, so it is copied there for fail.
  if (const int error = ::ptsname_r(master.get(), name.data(), name.size()); error != 0) {
    errno = error;
    fail("ptsname_r");
  }
  unique_fd slave = open_file(name.data(), O_RDWR | O_NOCTTY);

  termios settings{};
  check(::tcgetattr(slave.get(), &settings), "tcgetattr");
  if (mode == terminal_mode::raw) {
    ::cfmakeraw(&settings);
    // A read waits for at least one byte, then returns whatever is there without waiting for more.
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
  } else {
    settings.c_lflag |= ICANON;
    // Echo off, so the master reads only what the child writes, not the answers the test types.
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    settings.c_cc[VEOF] = end_of_file_key;
  }
  check(::tcsetattr(slave.get(), TCSANOW, &settings), "tcsetattr");
  return {std::move(master), std::move(slave)};
}

unique_fd open_file(const std::string& path, int flags) {
  // The 0600 mode matters only with O_CREAT; the path serves as the error text.
  return unique_fd{check(::open(path.c_str(), flags | O_CLOEXEC, 0600), path.c_str())};
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    // A write that takes nothing is a failure too, so the loop cannot spin forever.
    if (n <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string read_to_end(int fd, test_clock::time_point deadline) {
  std::string got;
  std::array<char, 4096> chunk{};
  // Returns whatever has arrived once the deadline passes, so a timeout looks the same as an early
  // end.
  while (wait_readable(fd, deadline)) {
    const std::size_t n = read_some(fd, chunk);
    if (n == 0) {
      break;
    }
    got.append(chunk.data(), n);
  }
  return got;
}

bool read_until(int fd, std::string& got, std::string_view wanted,
                test_clock::time_point deadline) {
  std::array<char, 4096> chunk{};
  // The search covers the whole of got, bytes from earlier calls included; bytes read past wanted
  // stay in got.
  while (got.find(wanted) == std::string::npos) {
    if (!wait_readable(fd, deadline)) {
      return false;
    }
    const std::size_t n = read_some(fd, chunk);
    if (n == 0) {
      return false;
    }
    got.append(chunk.data(), n);
  }
  return true;
}

child_process::child_process(const std::string& program, const std::vector<std::string>& arguments,
                             std::array<int, 3> standard_streams) {
  // Everything the child needs is made before fork: between fork and exec
  // only async-signal-safe calls are allowed.
  std::vector<std::string> words{program};
  // execv takes argv[0] as a path, so program must be a path, not a name looked up in PATH.
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  // A failed fork throws in the test process; otherwise the parent returns below with pid_ set.
  pid_ = check(::fork(), "fork");
  if (pid_ != 0) {
    return;
  }
  // The test process ignores SIGPIPE for its own writes; an ignored signal
  // would stay ignored across exec and hide how the child reacts to it.
  ::signal(SIGPIPE, SIG_DFL);
  // The signal mask survives exec, so it is cleared to start the child with nothing blocked.
  sigset_t none{};
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  // First out of the way of 0, 1 and 2, so that moving one stream into
  // place never overwrites another that is still to be moved.
  std::array<int, 3> moved{closed, closed, closed};
  for (std::size_t k = 0; k < moved.size(); ++k) {
    if (standard_streams[k] != closed) {
      // With streams {1, 0, 2}, dup2(1, 0) done first would close the 0 still needed for 1. Copies
      // at 10 or above are close-on-exec and disappear at exec.
      moved[k] = ::fcntl(standard_streams[k], F_DUPFD_CLOEXEC, 10);
      if (moved[k] < 0) {
        ::_exit(126);
      }
    }
  }
  for (int k = 0; k < 3; ++k) {
    const int from = moved[static_cast<std::size_t>(k)];
    // The slot is left free, so the child starts with that stream closed.
    if (from == closed) {
      ::close(k);
    } else if (::dup2(from, k) < 0) {
      ::_exit(126);
    }
  }
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

child_process::~child_process() {
  // The child is killed and then reaped, so no zombie is left behind.
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
}

void child_process::send_signal(int number) {
  // pid_ is -1 once the child has been reaped, so no signal goes to a pid that may have been
  // reused.
  if (pid_ > 0) {
    check(::kill(pid_, number), "kill");
  }
}

std::string child_process::wait_for_end(test_clock::time_point deadline) {
  int status = 0;
  for (;;) {
    const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
    if (ended == pid_) {
      pid_ = -1;
      return describe(status);
    }
    // A result of 0 means the child still runs; EINTR just tries again.
    if (ended < 0 && errno != EINTR) {
      fail("waitpid");
    }
    if (test_clock::now() >= deadline) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
      // The child has already been reaped, so the destructor does nothing more.
      pid_ = -1;
      return "still running at the deadline";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace kiris::testing

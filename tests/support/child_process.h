// Runs a program as a child process whose three standard streams are the
// descriptors a test chooses: files, pipes, pseudo-terminals, or nothing at
// all. Every wait has a deadline, so a child that hangs fails the test
// instead of stopping the suite.
#pragma once

#include <sys/types.h>

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace kiris::testing {

using test_clock = std::chrono::steady_clock;

// A file descriptor that closes itself.
class unique_fd {
 public:
  unique_fd() = default;
  explicit unique_fd(int fd) : fd_(fd) {}
  unique_fd(unique_fd&& other) noexcept;
  unique_fd& operator=(unique_fd&& other) noexcept;
  unique_fd(const unique_fd&) = delete;
  unique_fd& operator=(const unique_fd&) = delete;
  ~unique_fd() { reset(); }

  int get() const { return fd_; }
  void reset();

 private:
  int fd_ = -1;
};

struct pipe_ends {
  unique_fd read_end;
  unique_fd write_end;
};

pipe_ends make_pipe();

enum class terminal_mode {
  raw,        // bytes pass unchanged both ways, a read returns what is there
  canonical,  // input in lines, with the end-of-file key; no echo
};

// Ctrl-D: in canonical mode, at the start of a line, a read returns 0.
inline constexpr char end_of_file_key = '\x04';

// The slave side is what the child gets; the test works the master side.
struct pseudo_terminal {
  unique_fd master;
  unique_fd slave;
};

pseudo_terminal open_pseudo_terminal(terminal_mode mode);

// Opens a file with O_CLOEXEC added, so no other child inherits it.
unique_fd open_file(const std::string& path, int flags);

// Writes every byte; false when a write fails (the reader has gone).
bool write_all(int fd, std::string_view bytes);

// Reads until the end of file or a read error (a pseudo-terminal master
// reports EIO once no slave is open), or until the deadline.
std::string read_to_end(int fd, test_clock::time_point deadline);

// Reads into `got` until it holds `wanted`; false when input ends or the
// deadline passes first.
bool read_until(int fd, std::string& got, std::string_view wanted, test_clock::time_point deadline);

class child_process {
 public:
  // A standard stream that the child is to start without.
  static constexpr int closed = -1;

  // Starts the program with the descriptors as its standard input, output
  // and error. The caller still owns them and may close its copies.
  child_process(const std::string& program, const std::vector<std::string>& arguments,
                std::array<int, 3> standard_streams);
  child_process(const child_process&) = delete;
  child_process& operator=(const child_process&) = delete;
  // A child still running is killed, so none outlives its test.
  ~child_process();

  // How the child ended: "exit status 2", "killed by signal 13", or, when
  // the deadline passes first, "still running at the deadline" (and then it
  // has been killed).
  std::string wait_for_end(test_clock::time_point deadline);

  // Sends a signal to the child while it runs.
  void send_signal(int number);

 private:
  pid_t pid_ = -1;
};

}  // namespace kiris::testing

// The POSIX platform on real pipes in this process: what a read or a write
// that a signal interrupts, fails or completes comes back as at the seam.
#include "platform/platform_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>

namespace kiris::console {
namespace {

// One end of a fresh pipe put in place of a standard stream for the life of
// the object; the stream comes back on destruction.
class pipe_in_place_of {
 public:
  pipe_in_place_of(int stream, bool stream_reads) : stream_(stream), saved_(::dup(stream)) {
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    ::dup2(stream_reads ? ends[0] : ends[1], stream);
    ::close(stream_reads ? ends[0] : ends[1]);
    other_end_ = stream_reads ? ends[1] : ends[0];
  }
  pipe_in_place_of(const pipe_in_place_of&) = delete;
  pipe_in_place_of& operator=(const pipe_in_place_of&) = delete;
  ~pipe_in_place_of() {
    close_other_end();
    ::dup2(saved_, stream_);
    ::close(saved_);
  }

  int other_end() const { return other_end_; }
  void close_other_end() {
    if (other_end_ >= 0) {
      ::close(other_end_);
      other_end_ = -1;
    }
  }

 private:
  int stream_;
  int saved_;
  int other_end_ = -1;
};

// Fills a pipe through its write end until one more byte would wait. It
// runs with standard output in the pipe, so it asserts nothing: a pipe left
// with room shows as a write that went through.
void fill(int write_end) {
  const int flags = ::fcntl(write_end, F_GETFL);
  ::fcntl(write_end, F_SETFL, flags | O_NONBLOCK);
  const std::string chunk(4096, 'x');
  while (::write(write_end, chunk.data(), chunk.size()) > 0) {
  }
  ::fcntl(write_end, F_SETFL, flags);
}

void note_signal(int /*signal*/) {}

// SIGUSR1 with a handler that asks for no restart, for the life of the object.
class signal_without_restart {
 public:
  signal_without_restart() {
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    EXPECT_EQ(::sigaction(SIGUSR1, &action, &previous_), 0);
  }
  signal_without_restart(const signal_without_restart&) = delete;
  signal_without_restart& operator=(const signal_without_restart&) = delete;
  ~signal_without_restart() { ::sigaction(SIGUSR1, &previous_, nullptr); }

 private:
  struct sigaction previous_ {};
};

// Sends SIGUSR1 to the calling thread until the call returns: whichever
// signal finds it waiting interrupts it; those before only run the handler.
transfer interrupted_by_signal(const std::function<transfer()>& call) {
  std::atomic<bool> returned = false;
  const pthread_t caller = ::pthread_self();
  std::thread interrupter([&] {
    while (!returned) {
      ::pthread_kill(caller, SIGUSR1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  const transfer done = call();
  returned = true;
  interrupter.join();
  return done;
}

struct transfer_case {
  const char* reason;
  std::function<transfer(platform_system&)> run;
  std::size_t bytes;
  bool interrupted;
};

const transfer_case transfer_cases[] = {
    {"a read that a signal interrupts before any byte is taken again above the seam",
     [](platform_system& system) {
       const pipe_in_place_of input(STDIN_FILENO, true);
       char byte = 0;
       return interrupted_by_signal([&] { return system.read_input({&byte, 1}); });
     },
     0, true},
    {"a write that a signal interrupts while the pipe is full is taken again too",
     [](platform_system& system) {
       const pipe_in_place_of output(STDOUT_FILENO, false);
       // The test's own output is held until the stream comes back.
       fill(STDOUT_FILENO);
       const char byte = 'y';
       return interrupted_by_signal([&] { return system.write_output({&byte, 1}); });
     },
     0, true},
    {"a read of a closed standard input fails, which is the end of input",
     [](platform_system& system) {
       const int saved = ::dup(STDIN_FILENO);
       ::close(STDIN_FILENO);
       char byte = 0;
       const transfer done = system.read_input({&byte, 1});
       ::dup2(saved, STDIN_FILENO);
       ::close(saved);
       return done;
     },
     0, false},
    {"a write with the reader gone fails and leaves the process running",
     [](platform_system& system) {
       pipe_in_place_of output(STDOUT_FILENO, false);
       output.close_other_end();
       const char byte = 'y';
       return system.write_output({&byte, 1});
     },
     0, false},
    {"a read takes the bytes that are there without waiting for more",
     [](platform_system& system) {
       const pipe_in_place_of input(STDIN_FILENO, true);
       EXPECT_EQ(::write(input.other_end(), "12\n", 3), 3);
       char bytes[8] = {};
       return system.read_input(bytes);
     },
     3, false},
};

TEST(PosixPlatform, TellsAnInterruptedTransferFromAFailedOne) {
  const signal_without_restart signal;
  platform_system system;
  for (const transfer_case& each : transfer_cases) {
    SCOPED_TRACE(each.reason);
    const transfer done = each.run(system);
    EXPECT_EQ(done.bytes, each.bytes);
    EXPECT_EQ(done.interrupted, each.interrupted);
  }
}

}  // namespace
}  // namespace kiris::console

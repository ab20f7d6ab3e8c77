// The built kiris-diagram ended by a signal while it waits on its input:
// its temporary goes with it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/program_support.h"
#include "child_process.h"

namespace kiris::testing {
namespace {

// No core file for the children of one test: one would be left in the
// folder beside the temporary that must be gone.
class no_core_files {
 public:
  no_core_files() {
    ::getrlimit(RLIMIT_CORE, &before_);
    rlimit none = before_;
    none.rlim_cur = 0;
    EXPECT_EQ(::setrlimit(RLIMIT_CORE, &none), 0);
  }
  no_core_files(const no_core_files&) = delete;
  no_core_files& operator=(const no_core_files&) = delete;
  ~no_core_files() { ::setrlimit(RLIMIT_CORE, &before_); }

 private:
  rlimit before_{};
};

struct ending_signal {
  int number;
  const char* why;
};

// The program waits on a pipe with no answers yet, its temporary open; a
// signal that ends it must take the temporary along. SIGKILL cannot.
TEST_F(DiagramProgram, RemovesItsTemporaryWhenASignalEndsIt) {
  const no_core_files no_cores;
  const std::vector<ending_signal> rows{
      {SIGINT, "Ctrl-C"},
      {SIGTERM, "kill's default"},
      {SIGHUP, "the terminal closed"},
      {SIGQUIT, "Ctrl-\\, which also dumps core"},
      {SIGUSR1, "a user signal, whose default ends the program"},
      {SIGUSR2, "the other user signal"},
      {SIGALRM, "an alarm set by whoever started it"},
      {SIGXFSZ, "a file size limit reached"},
      {SIGXCPU, "a processor time limit reached"},
      {SIGSEGV, "a fault, as another process sends it"},
      {SIGABRT, "abort"},
      {SIGBUS, "a bus error"},
      {SIGFPE, "an arithmetic fault"},
      {SIGILL, "an illegal instruction"},
      {SIGTRAP, "a trap"},
      {SIGSYS, "a bad system call"},
      {SIGPIPE, "a pipe with no reader"},
      {SIGVTALRM, "a virtual timer"},
      {SIGPROF, "a profiling timer"},
      {SIGIO, "input ready, asked for by no one"},
      {SIGPWR, "the power failing"},
      {SIGSTKFLT, "a coprocessor stack fault"},
      {SIGRTMIN, "the first real-time signal"},
      {SIGRTMAX, "the last real-time signal"},
  };
  for (const ending_signal& row : rows) {
    const int number = row.number;
    SCOPED_TRACE(std::to_string(number) + ": " + row.why);
    // A folder each: a temporary one signal leaves cannot pass for the next's.
    const fs::path place = path("signal-" + std::to_string(number));
    fs::create_directory(place);
    const fs::path target = place / "out.svg";
    write_file(target, "the old drawing");
    pipe_ends input = make_pipe();
    const auto out = open_file(path("stdout").string(), O_WRONLY | O_CREAT | O_TRUNC);
    child_process child(KIRIS_DIAGRAM_BINARY, {"-o", target.string()},
                        {input.read_end.get(), out.get(), out.get()});
    input.read_end.reset();
    ASSERT_TRUE(write_all(input.write_end.get(), example));
    const auto deadline = test_clock::now() + std::chrono::seconds(30);
    while (leftovers(place, {"out.svg"}).empty() && test_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(leftovers(place, {"out.svg"}).size(), 1U) << "no temporary appeared";
    child.send_signal(number);
    EXPECT_TRUE(child.wait_for_end(test_clock::now() + std::chrono::seconds(30))
                    .starts_with("killed by signal " + std::to_string(number) + " "));
    EXPECT_EQ(leftovers(place, {"out.svg"}), std::vector<std::string>{});
    EXPECT_EQ(read_file(target), "the old drawing");
  }
}

}  // namespace
}  // namespace kiris::testing

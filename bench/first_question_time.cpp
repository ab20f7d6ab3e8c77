// How long a program takes to show its first line on a terminal: each run
// starts it on a fresh pseudo-terminal, waits for the first line end and
// stops it. Timed twice: from the fork, as a shell starts a program, and
// from the exec, which leaves out the fork of this driver. Prints the
// medians and the fastest runs in microseconds.
//
//   first_question_time RUNS PROGRAM [ARGUMENT...]
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;

[[noreturn]] void give_up(const char* what) {
  std::perror(what);
  std::exit(1);
}

// The child side: the terminal becomes its controlling terminal and all
// three standard streams.
// The child notes when it calls exec, in memory it shares with the driver.
[[noreturn]] void start_on_terminal(const char* terminal_name, char** command,
                                    clock_type::time_point* exec_called) {
  setsid();
  const int terminal = open(terminal_name, O_RDWR);
  if (terminal < 0) {
    _exit(127);
  }
  for (int stream = 0; stream < 3; ++stream) {
    dup2(terminal, stream);
  }
  *exec_called = clock_type::now();
  execv(command[0], command);
  _exit(127);
}

struct run_times {
  double from_fork;
  double from_exec;
};

run_times one_run(char** command, clock_type::time_point* exec_called) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    give_up("pseudo-terminal");
  }
  const char* terminal_name = ptsname(master);
  const auto started = clock_type::now();
  const pid_t child = fork();
  if (child < 0) {
    give_up("fork");
  }
  if (child == 0) {
    start_on_terminal(terminal_name, command, exec_called);
  }
  char bytes[256];
  bool line_seen = false;
  while (!line_seen) {
    const ssize_t n = read(master, bytes, sizeof bytes);
    if (n <= 0) {
      give_up("no line on the terminal");
    }
    line_seen = std::find(bytes, bytes + n, '\n') != bytes + n;
  }
  const auto shown = clock_type::now();
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(master);
  const auto microseconds = [shown](clock_type::time_point since) {
    return std::chrono::duration<double, std::micro>(shown - since).count();
  };
  return {microseconds(started), microseconds(*exec_called)};
}

void print_times(const char* label, std::vector<double>& times) {
  std::sort(times.begin(), times.end());
  std::printf("%s %.0f us (fastest %.0f)", label, times[times.size() / 2], times.front());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  void* shared = mmap(nullptr, sizeof(clock_type::time_point), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) {
    give_up("shared memory");
  }
  auto* exec_called = new (shared) clock_type::time_point{};
  std::vector<double> from_fork;
  std::vector<double> from_exec;
  for (int run = 0; run < runs; ++run) {
    const run_times times = one_run(argv + 2, exec_called);
    from_fork.push_back(times.from_fork);
    from_exec.push_back(times.from_exec);
  }
  std::printf("median of %d runs: first line", runs);
  print_times(" from fork", from_fork);
  print_times(", from exec", from_exec);
  std::printf("\n");
}

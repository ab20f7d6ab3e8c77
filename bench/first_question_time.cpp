// How long a program takes, from the moment it is started, to show its
// first line on a terminal: each run starts it on a fresh pseudo-terminal,
// waits for the first line end and stops it. Prints the median, the
// fastest and the slowest run in microseconds.
//
//   first_question_time RUNS PROGRAM [ARGUMENT...]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;

[[noreturn]] void give_up(const char* what) {
  std::perror(what);
  std::exit(1);
}

// The child side: the terminal becomes its controlling terminal and all
// three standard streams.
[[noreturn]] void start_on_terminal(const char* terminal_name, char** command) {
  setsid();
  const int terminal = open(terminal_name, O_RDWR);
  if (terminal < 0) {
    _exit(127);
  }
  for (int stream = 0; stream < 3; ++stream) {
    dup2(terminal, stream);
  }
  execv(command[0], command);
  _exit(127);
}

double one_run(char** command) {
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
    start_on_terminal(terminal_name, command);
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
  return std::chrono::duration<double, std::micro>(shown - started).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    times.push_back(one_run(argv + 2));
  }
  std::sort(times.begin(), times.end());
  std::printf("first line after %.0f us (median of %d; fastest %.0f, slowest %.0f)\n",
              times[times.size() / 2], runs, times.front(), times.back());
}

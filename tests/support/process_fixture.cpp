/*
 * Sets up the child's three streams from files, pipes or a pseudo-terminal in a fresh temporary
 * folder for each test, starts the binary and gathers what it wrote. The order in run matters: the
 * test closes its copies of the child's writing sides, so that reads on the test's sides see an
 * end once the child ends, then writes any piped answers, waits for the end, and only then
 * collects.
 */
#include "process_fixture.h"

#include <fcntl.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>

namespace kiris::testing {

test_clock::time_point deadline() {
  return test_clock::now() + std::chrono::seconds(5);
}

std::string name_of(source kind) {
  return kind == source::file ? "FromFile" : "FromPipe";
}

std::string name_of(sink kind) {
  constexpr std::array<const char*, 3> names{"ToFile", "ToPipe", "ToTerminal"};
  // Indexed by the enumerator's value, so names must follow sink's order: file, pipe, terminal.
  return names[static_cast<std::size_t>(kind)];
}

void PrintTo(source kind, std::ostream* to) {
  *to << name_of(kind);
}
void PrintTo(sink kind, std::ostream* to) {
  *to << name_of(kind);
}

input_end::input_end(source kind, std::string_view answers, const std::filesystem::path& file) {
  if (kind == source::file) {
    unique_fd out = open_file(file, O_WRONLY | O_CREAT | O_TRUNC);
    EXPECT_TRUE(write_all(out.get(), answers));
    // Reopened for reading, so the child reads the answers from their first byte.
    child_ = open_file(file, O_RDONLY);
  } else {
    auto ends = make_pipe();
    child_ = std::move(ends.read_end);
    test_ = std::move(ends.write_end);
    answers_ = answers;
  }
}

void input_end::deliver() {
  // Closing the test's copy of the reading side leaves the child as its only reader.
  child_.reset();
  if (test_.get() >= 0) {
    write_all(test_.get(), answers_);  // fails only once kiris has ended
    // Closing the writing side shows the child the end of its input.
    test_.reset();
  }
}

output_end::output_end(sink kind, const std::filesystem::path& file) : file_(file) {
  switch (kind) {
    case sink::file:
      child_ = open_file(file, O_WRONLY | O_CREAT | O_TRUNC);
      break;
    case sink::pipe: {
      auto ends = make_pipe();
      child_ = std::move(ends.write_end);
      test_ = std::move(ends.read_end);
      break;
    }
    case sink::terminal: {
      pseudo_terminal terminal = open_pseudo_terminal(terminal_mode::raw);
      child_ = std::move(terminal.slave);
      test_ = std::move(terminal.master);
      break;
    }
  }
}

std::string output_end::collect() {
  if (test_.get() >= 0) {
    return read_to_end(test_.get(), deadline());
  }
  // A file sink keeps no descriptor on the test side, so the file is reopened by its path.
  unique_fd written = open_file(file_, O_RDONLY);
  return read_to_end(written.get(), deadline());
}

void ProcessTest::SetUpTestSuite() {
  // A write into the pipe of a kiris that has already ended must fail, not
  // end the test.
  std::signal(SIGPIPE, SIG_IGN);
}

void ProcessTest::SetUp() {
  std::string name = (std::filesystem::temp_directory_path() / "kiris_process.XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, which is why it writes into the string's own
  // buffer.
  ASSERT_NE(::mkdtemp(name.data()), nullptr);
  folder_ = name;
}

void ProcessTest::TearDown() {
  if (!folder_.empty()) {
    std::filesystem::remove_all(folder_);
  }
}

child_process ProcessTest::start(std::array<int, 3> streams,
                                 const std::vector<std::string>& arguments) {
  return child_process{KIRIS_BINARY, arguments, streams};
}

finished_run ProcessTest::run(std::string_view answers, source from, sink to,
                              const std::vector<std::string>& arguments) {
  input_end input{from, answers, path("answers")};
  output_end output{to, path("output")};
  // Standard error always goes to a pipe, whatever the sink of standard output.
  output_end errors{sink::pipe, path("errors")};
  child_process kiris =
      start({input.child_side(), output.child_side(), errors.child_side()}, arguments);
  output.release_child_side();
  errors.release_child_side();
  // Answers go in only once the child runs, since answers too long for the pipe's buffer would
  // block the write with no reader draining it.
  input.deliver();
  finished_run result;
  result.ending = kiris.wait_for_end(deadline());
  result.output = output.collect();
  result.errors = errors.collect();
  return result;
}

}  // namespace kiris::testing

// Runs the built kiris binary for a test: its standard input from a file
// or a pipe, its output to a file, a pipe or a terminal, each in a fresh
// folder, and everything it wrote collected once it has ended.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"

namespace kiris::testing {

// Long enough for a sanitized build on a busy machine; a kiris that hangs
// is killed then and the test fails.
test_clock::time_point deadline();

enum class source { file, pipe };
enum class sink { file, pipe, terminal };

std::string name_of(source kind);
std::string name_of(sink kind);
void PrintTo(source kind, std::ostream* to);
void PrintTo(sink kind, std::ostream* to);

// Standard input for the child: a file holds the answers before the child
// starts; a pipe gets them once it runs.
class input_end {
 public:
  input_end(source kind, std::string_view answers, const std::filesystem::path& file);

  int child_side() const { return child_.get(); }

  // Once the child runs: the answers into the pipe, then its end.
  void deliver();

 private:
  unique_fd child_;
  unique_fd test_;
  std::string answers_;
};

// Standard output or standard error of the child, and how the test gets
// back what was written there.
class output_end {
 public:
  output_end(sink kind, const std::filesystem::path& file);

  int child_side() const { return child_.get(); }
  int test_side() const { return test_.get(); }

  // Once the child runs, only it may hold the writing side: then its end
  // shows as the end of a pipe, or as EIO on the master of a terminal.
  void release_child_side() { child_.reset(); }

  // Everything written, once the child has ended.
  std::string collect();

 private:
  std::filesystem::path file_;
  unique_fd child_;
  unique_fd test_;
};

struct finished_run {
  std::string output;
  std::string errors;
  std::string ending;  // as child_process::wait_for_end tells it
};

class ProcessTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path path(std::string_view name) const { return folder_ / name; }

  static child_process start(std::array<int, 3> streams,
                             const std::vector<std::string>& arguments = {});

  // Standard error goes to a pipe.
  finished_run run(std::string_view answers, source from, sink to,
                   const std::vector<std::string>& arguments = {});

 private:
  std::filesystem::path folder_;
};

}  // namespace kiris::testing

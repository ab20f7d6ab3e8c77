// kiris under standard streams that fail it: input that cannot be read or
// that trickles in a byte at a time, output that takes nothing, no
// standard error. Nothing but the fatal report ever reaches standard error.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

#include "expected_dialogue.h"
#include "process_fixture.h"

namespace kiris::testing {
namespace {

// Standard input that cannot be read: a read error is the end of input.
enum class unreadable { closed, directory, write_only_file };

std::string name_of(unreadable kind) {
  constexpr std::array<const char*, 3> names{"Closed", "Directory", "WriteOnlyFile"};
  return names[static_cast<std::size_t>(kind)];
}

void PrintTo(unreadable kind, std::ostream* to) {
  *to << name_of(kind);
}

class UnreadableInputTest : public ProcessTest, public ::testing::WithParamInterface<unreadable> {};

TEST_P(UnreadableInputTest, CountsAsTheEndOfInput) {
  unique_fd input;
  if (GetParam() == unreadable::directory) {
    std::filesystem::create_directory(path("folder"));
    input = open_file(path("folder"), O_RDONLY | O_DIRECTORY);
  } else if (GetParam() == unreadable::write_only_file) {
    input = open_file(path("answers"), O_WRONLY | O_CREAT);
  }
  output_end output{sink::pipe, path("output")};
  output_end errors{sink::pipe, path("errors")};
  child_process kiris =
      start({GetParam() == unreadable::closed ? child_process::closed : input.get(),
             output.child_side(), errors.child_side()});
  output.release_child_side();
  errors.release_child_side();
  EXPECT_EQ(kiris.wait_for_end(deadline()), "exit status 2");
  EXPECT_EQ(output.collect(), first_questions(1));
  EXPECT_EQ(errors.collect(), error_report(5, end_of_file));
}

INSTANTIATE_TEST_SUITE_P(Streams, UnreadableInputTest,
                         ::testing::Values(unreadable::closed, unreadable::directory,
                                           unreadable::write_only_file),
                         [](const auto& row) { return name_of(row.param); });

// Answers that arrive one byte per read: values, and a CR LF line end,
// split over many reads are read as if they had come in one piece.
enum class trickle { pipe, terminal };

std::string name_of(trickle kind) {
  return kind == trickle::pipe ? "SlowPipe" : "RawTerminal";
}

void PrintTo(trickle kind, std::ostream* to) {
  *to << name_of(kind);
}

class TrickleInputTest : public ProcessTest, public ::testing::WithParamInterface<trickle> {};

TEST_P(TrickleInputTest, ValuesSplitOverReadsAreReadWhole) {
  unique_fd child_input;
  unique_fd test_input;
  if (GetParam() == trickle::pipe) {
    auto ends = make_pipe();
    child_input = std::move(ends.read_end);
    test_input = std::move(ends.write_end);
  } else {
    pseudo_terminal terminal = open_pseudo_terminal(terminal_mode::raw);
    child_input = std::move(terminal.slave);
    test_input = std::move(terminal.master);
  }
  output_end output{sink::pipe, path("output")};
  output_end errors{sink::pipe, path("errors")};
  child_process kiris = start({child_input.get(), output.child_side(), errors.child_side()});
  child_input.reset();
  output.release_child_side();
  errors.release_child_side();

  // The same values as one_cycle, spelt differently.
  const std::string_view answers = "  4\r\n10\r\n2\n0\n1\n0\n.5\n1\n2e1\n1e-3\n2\n";
  for (const char byte : answers) {
    ASSERT_TRUE(write_all(test_input.get(), std::string_view(&byte, 1)));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The input ends only once kiris has taken every answer: closing the
  // master hangs the terminal up, which may drop what is still unread.
  std::string seen;
  EXPECT_TRUE(read_until(output.test_side(), seen, report_of_one_cycle(), deadline())) << seen;
  test_input.reset();
  EXPECT_EQ(kiris.wait_for_end(deadline()), "exit status 2");
  EXPECT_EQ(seen + output.collect(), dialogue_of_one_cycle());
  EXPECT_EQ(errors.collect(), error_report(174, end_of_file));
}

INSTANTIATE_TEST_SUITE_P(Streams, TrickleInputTest,
                         ::testing::Values(trickle::pipe, trickle::terminal),
                         [](const auto& row) { return name_of(row.param); });

// Standard output that takes nothing: no report, no signal; kiris reads on
// until its input ends.
enum class unwritable { closed, full_device, reader_gone };

std::string name_of(unwritable kind) {
  constexpr std::array<const char*, 3> names{"Closed", "FullDevice", "PipeWhoseReaderHasGone"};
  return names[static_cast<std::size_t>(kind)];
}

void PrintTo(unwritable kind, std::ostream* to) {
  *to << name_of(kind);
}

class UnwritableOutputTest : public ProcessTest,
                             public ::testing::WithParamInterface<unwritable> {};

TEST_P(UnwritableOutputTest, IsIgnoredAndReadingGoesOn) {
  auto answers = make_pipe();
  auto output_pipe = make_pipe();
  unique_fd full_device;
  int output = child_process::closed;
  if (GetParam() == unwritable::full_device) {
    full_device = open_file("/dev/full", O_WRONLY);
    output = full_device.get();
  } else if (GetParam() == unwritable::reader_gone) {
    output = output_pipe.write_end.get();
  }
  output_end errors{sink::pipe, path("errors")};
  child_process kiris = start({answers.read_end.get(), output, errors.child_side()});
  answers.read_end.reset();
  output_pipe.write_end.reset();
  full_device.reset();
  errors.release_child_side();

  if (GetParam() == unwritable::reader_gone) {
    std::string first;
    ASSERT_TRUE(read_until(output_pipe.read_end.get(), first, question_lines[0], deadline()));
    EXPECT_EQ(first, question_lines[0]);
  }
  output_pipe.read_end.reset();
  // Two cycles and a pause: every line of them finds standard output gone.
  ASSERT_TRUE(
      write_all(answers.write_end.get(), std::string(one_cycle) + "0\n" + std::string(one_cycle)));
  answers.write_end.reset();
  EXPECT_EQ(kiris.wait_for_end(deadline()), "exit status 2");
  EXPECT_EQ(errors.collect(), error_report(174, end_of_file));
}

INSTANTIATE_TEST_SUITE_P(Streams, UnwritableOutputTest,
                         ::testing::Values(unwritable::closed, unwritable::full_device,
                                           unwritable::reader_gone),
                         [](const auto& row) { return name_of(row.param); });

// Without standard error the report is lost; nothing else changes.
TEST_F(ProcessTest, ClosedStandardErrorLosesOnlyTheReport) {
  for (const scenario& expected : all_scenarios()) {
    SCOPED_TRACE(expected.name);
    input_end input{source::pipe, expected.answers, path("answers")};
    output_end output{sink::pipe, path("output")};
    child_process kiris = start({input.child_side(), output.child_side(), child_process::closed});
    output.release_child_side();
    input.deliver();
    EXPECT_EQ(kiris.wait_for_end(deadline()), "exit status 2");
    EXPECT_EQ(output.collect(), expected.output);
  }
}

}  // namespace
}  // namespace kiris::testing

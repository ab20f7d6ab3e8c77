// The built kiris binary as its users meet it: answers from a file, a pipe
// or a terminal, output to a file, a pipe or a terminal; exact bytes on
// standard output and standard error, and the exit status.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "expected_dialogue.h"
#include "process_fixture.h"

namespace kiris::testing {
namespace {

// The same bytes whatever the streams are, and the error report names
// the failed read.
class DialogueTest : public ProcessTest,
                     public ::testing::WithParamInterface<std::tuple<scenario, source, sink>> {};

TEST_P(DialogueTest, WritesExactlyTheDialogueAndReportsTheFailedRead) {
  const auto& [expected, from, to] = GetParam();
  const finished_run result = run(expected.answers, from, to);
  EXPECT_EQ(result.output, expected.output);
  EXPECT_EQ(result.errors, expected.errors);
  EXPECT_EQ(result.ending, "exit status 2");
}

INSTANTIATE_TEST_SUITE_P(Streams, DialogueTest,
                         ::testing::Combine(::testing::ValuesIn(all_scenarios()),
                                            ::testing::Values(source::file, source::pipe),
                                            ::testing::Values(sink::file, sink::pipe,
                                                              sink::terminal)),
                         [](const auto& row) {
                           return std::get<0>(row.param).name + "_" +
                                  name_of(std::get<1>(row.param)) + "_" +
                                  name_of(std::get<2>(row.param));
                         });

TEST_F(ProcessTest, ArgumentsAreIgnored) {
  const scenario expected = one_cycle_without_pause_value();
  const std::vector<std::vector<std::string>> argument_lists{
      {}, {"--help"}, {"-h", "--version", "two words", ""}};
  for (const auto& arguments : argument_lists) {
    std::string shown = "arguments:";
    for (const std::string& argument : arguments) {
      shown += " '" + argument + "'";
    }
    SCOPED_TRACE(shown);
    const finished_run result = run(expected.answers, source::file, sink::pipe, arguments);
    EXPECT_EQ(result.output, expected.output);
    EXPECT_EQ(result.errors, expected.errors);
    EXPECT_EQ(result.ending, "exit status 2");
  }
}

// A zero span divides by zero in the reactions and in c1. The process runs
// with every floating-point exception masked, so that is a NaN in the
// report and not a trap, and the next cycle begins.
TEST_F(ProcessTest, ZeroSpanReportsNotANumberAndAsksAgain) {
  const std::string answers = "0\n10\n2\n0\n1\n0\n0.5\n1\n20\n0.001\n2\n0\n";
  const finished_run result = run(answers, source::file, sink::pipe);
  EXPECT_EQ(result.ending, "exit status 2");
  EXPECT_EQ(result.output, first_questions(11) + report("   NaN", "   NaN", "   NaN", "   NaN") +
                               first_questions(1));
  EXPECT_EQ(result.errors, error_report(5, end_of_file));
}

// Standard output and standard error into one file or onto one terminal,
// answers from a file: buffered output comes after the report, lines on a
// terminal are there before it.
enum class order { report_first, report_last };

struct shared_sink {
  sink kind;
  order expected_order;
};

void PrintTo(const shared_sink& shown, std::ostream* to) {
  *to << name_of(shown.kind);
}

class SharedSinkTest : public ProcessTest,
                       public ::testing::WithParamInterface<std::tuple<scenario, shared_sink>> {};

TEST_P(SharedSinkTest, ReportStandsWhereBufferingPutsIt) {
  const auto& [expected, shared] = GetParam();
  input_end input{source::file, expected.answers, path("answers")};
  output_end both{shared.kind, path("output")};
  child_process kiris = start({input.child_side(), both.child_side(), both.child_side()});
  both.release_child_side();
  input.deliver();
  EXPECT_EQ(kiris.wait_for_end(deadline()), "exit status 2");
  EXPECT_EQ(both.collect(), shared.expected_order == order::report_first
                                ? expected.errors + expected.output
                                : expected.output + expected.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, SharedSinkTest,
    ::testing::Combine(::testing::Values(one_cycle_without_pause_value(),
                                         bad_answer_to_question_3()),
                       ::testing::Values(shared_sink{sink::file, order::report_first},
                                         shared_sink{sink::terminal, order::report_last})),
    [](const auto& row) {
      return std::get<0>(row.param).name + "_" + name_of(std::get<1>(row.param).kind);
    });

// A program that drives kiris waits for each question before it answers.
// On a terminal every line is written at once; into a pipe the buffer goes
// out because kiris is about to wait for the answer.
class DriverTest : public ProcessTest, public ::testing::WithParamInterface<sink> {};

TEST_P(DriverTest, EachQuestionArrivesBeforeItsAnswerIsGiven) {
  auto answers = make_pipe();
  output_end output{GetParam(), path("output")};
  output_end errors{sink::pipe, path("errors")};
  child_process kiris = start({answers.read_end.get(), output.child_side(), errors.child_side()});
  answers.read_end.reset();
  output.release_child_side();
  errors.release_child_side();

  std::string_view rest = one_cycle;
  std::string seen;
  for (std::size_t k = 0; k < question_lines.size(); ++k) {
    SCOPED_TRACE("question " + std::to_string(k + 1));
    std::string arrived;
    ASSERT_TRUE(read_until(output.test_side(), arrived, question_lines[k], deadline()))
        << "so far: " << seen + arrived;
    seen += arrived;
    const std::size_t line_end = rest.find('\n') + 1;
    ASSERT_TRUE(write_all(answers.write_end.get(), rest.substr(0, line_end)));
    rest.remove_prefix(line_end);
  }
  std::string report;
  ASSERT_TRUE(read_until(output.test_side(), report, report_of_one_cycle(), deadline()))
      << "so far: " << report;
  seen += report;
  // The pause value; the next cycle asks its first question again.
  ASSERT_TRUE(write_all(answers.write_end.get(), "0\n"));
  std::string next;
  ASSERT_TRUE(read_until(output.test_side(), next, question_lines[0], deadline()));
  seen += next;
  answers.write_end.reset();

  EXPECT_EQ(kiris.wait_for_end(deadline()), "exit status 2");
  EXPECT_EQ(seen + output.collect(), dialogue_of_one_cycle() + first_questions(1));
  EXPECT_EQ(errors.collect(), error_report(5, end_of_file));
}

INSTANTIATE_TEST_SUITE_P(Streams, DriverTest, ::testing::Values(sink::pipe, sink::terminal),
                         [](const auto& row) { return name_of(row.param); });

// The end-of-file key at the start of a line makes a terminal report the
// end of input once and then read on: kiris takes it as an empty line, and
// the next end of input fails.
TEST_F(ProcessTest, TerminalEndOfFileKeyCountsAsAnEmptyLineOnce) {
  pseudo_terminal terminal = open_pseudo_terminal(terminal_mode::canonical);
  output_end output{sink::pipe, path("output")};
  output_end errors{sink::pipe, path("errors")};
  child_process kiris = start({terminal.slave.get(), output.child_side(), errors.child_side()});
  terminal.slave.reset();
  output.release_child_side();
  errors.release_child_side();
  const std::string typed =
      std::string(1, end_of_file_key) + std::string(one_cycle) + end_of_file_key;
  ASSERT_TRUE(write_all(terminal.master.get(), typed));
  EXPECT_EQ(kiris.wait_for_end(deadline()), "exit status 2");
  EXPECT_EQ(output.collect(), dialogue_of_one_cycle());
  EXPECT_EQ(errors.collect(), error_report(174, end_of_file));
}

}  // namespace
}  // namespace kiris::testing

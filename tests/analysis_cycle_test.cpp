// The dialogue in memory: the question lines byte for byte, the report after
// them, what carries over from one cycle to the next, and how it ends.
#include "beam/analysis_cycle.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cycle_runner.h"
#include "expected_dialogue.h"

namespace kiris::beam {
namespace {

using testing::answer_lines;
using testing::report;
using testing::run_cycles;

// Returns a copy of the k-th expected question line, so tests can concatenate it with other
// expected output.
std::string question_line(std::size_t k) {
  return std::string(testing::question_lines[k]);
}

std::string all_questions() {
  return testing::first_questions(testing::question_lines.size());
}

// Builds the expected standard-error text for a failure at the given statement with the given
// message, so each test compares it byte for byte.
std::string failure(int statement, std::string_view message) {
  return testing::error_report(statement, message);
}

// The shared answers that every test copies and edits. central_report is the output they produce,
// computed once and compared against each run.
const std::vector<std::string> central_load = testing::sample_answers();
const std::string central_report = testing::report_of_one_cycle();

TEST(AnalysisCycle, WritesTheElevenQuestionsThenTheReportThenWaits) {
  const auto run = run_cycles(answer_lines(central_load));
  EXPECT_EQ(run.output, all_questions() + central_report)
      << "no banner, every line in CR LF, nothing after the y line";
  // With the pause answer missing, the read at statement 174 meets the end of input, and the run
  // ends with status 2 instead of starting another cycle.
  EXPECT_EQ(run.error, failure(174, testing::end_of_file)) << "the pause read met the end";
  EXPECT_EQ(run.status, 2);
}

TEST(AnalysisCycle, EachQuestionIsWrittenOnlyAfterThePreviousAnswerWasRead) {
  // answered counts the answers supplied. After that many answers, questions 0 to answered have
  // been written. For example, with 2 answers, questions 0, 1 and 2 are written, and the end of
  // input is met at statement 9.
  for (std::size_t answered = 0; answered < central_load.size(); ++answered) {
    const std::vector<std::string> some(
        central_load.begin(), central_load.begin() + static_cast<std::ptrdiff_t>(answered));
    const auto run = run_cycles(answer_lines(some));
    std::string expected;
    for (std::size_t k = 0; k <= answered; ++k) {
      expected += question_line(k);
    }
    SCOPED_TRACE(answered);
    EXPECT_EQ(run.output, expected);
    EXPECT_EQ(run.error, failure(2 * static_cast<int>(answered) + 5, testing::end_of_file))
        << "question k is read by statement 2k + 3";
  }
}

TEST(AnalysisCycle, MalformedAnswerEndsTheDialogueAtItsRead) {
  std::vector<std::string> answers = central_load;
  // The second point makes the text an invalid real. The failure is at statement 9, which reads
  // question 2, the same statement the loop above expects for answered = 2.
  answers[2] = std::string("2..5");
  const auto run = run_cycles(answer_lines(answers));
  EXPECT_EQ(run.output, question_line(0) + question_line(1) + question_line(2));
  EXPECT_EQ(run.error, failure(9, testing::bad_real));
  EXPECT_EQ(run.status, 2);
}

TEST(AnalysisCycle, PauseValueHasNoEffectOnTheNextCycle) {
  // Any value, a null value, or empty lines before one: none of them is kept.
  const std::string two_cycles =
      all_questions() + central_report + all_questions() + central_report;
  for (const std::string pause : {"0", "-7.5e30", "nan", ",", "3*", "\n\n  1e999"}) {
    SCOPED_TRACE("pause answer \"" + pause + "\"");
    const auto run = run_cycles(
        answer_lines(central_load).append(pause).append("\n").append(answer_lines(central_load)));
    EXPECT_EQ(run.output, two_cycles);
    EXPECT_EQ(run.error, failure(174, testing::end_of_file));
  }
}

TEST(AnalysisCycle, NullAnswerReusesThePreviousCyclesValue) {
  std::vector<std::string> second = central_load;
  // "," and "/" are null answers. The second cycle keeps the first cycle's P and x_b, which are
  // the same values, so its report is unchanged.
  second[1] = std::string(",");   // P
  second[10] = std::string("/");  // x_b
  const auto run = run_cycles(answer_lines(central_load) + "0\n" + answer_lines(second));
  EXPECT_EQ(run.output, all_questions() + central_report + all_questions() + central_report);
}

TEST(AnalysisCycle, NullAnswerInTheFirstCycleReadsZero) {
  std::vector<std::string> answers = central_load;
  answers[1] = std::string(",");  // P stays at its initial zero
  const auto run = run_cycles(answer_lines(answers));
  EXPECT_EQ(run.output, all_questions() + report("  0.00", "  0.00", "  0.00", " -0.00"))
      << "a zero sum, negated, is a negative zero";
}

TEST(AnalysisCycle, NotANumberAbscissaRepeatsThePreviousDeflection) {
  std::vector<std::string> second = central_load;
  second[10] = std::string("nan");
  const auto run = run_cycles(answer_lines(central_load) + "0\n" + answer_lines(second));
  EXPECT_EQ(run.output, all_questions() + central_report + all_questions() +
                            report("  5.00", "  5.00", std::nullopt, "  0.67"))
      << "no empty line and no c line; y as in the cycle before";
}

TEST(AnalysisCycle, ZeroSpanDoesNotStopTheCycle) {
  std::vector<std::string> answers = central_load;
  answers[0] = std::string("0");
  // The trailing "0" answers the pause. The second cycle then writes question 0, and its read at
  // statement 5 meets the end of input.
  const auto run = run_cycles(answer_lines(answers) + "0\n");
  EXPECT_EQ(run.output,
            all_questions() + report("   NaN", "   NaN", "   NaN", "   NaN") + question_line(0));
  EXPECT_EQ(run.error, failure(5, testing::end_of_file));
}

TEST(AnalysisCycle, TypedAheadAnswersOnOneLineAreNotKept) {
  // Values after the first on a line are discarded, never used for the next
  // question.
  const auto run = run_cycles("4 10 2 0 1\n");
  // The run stops at question 1, whose read at statement 7 finds no line. The four values typed
  // after "4" answered nothing.
  EXPECT_EQ(run.output, question_line(0) + question_line(1));
  EXPECT_EQ(run.error, failure(7, testing::end_of_file));
}

}  // namespace
}  // namespace kiris::beam

// The dialogue in memory: the question lines byte for byte, the report after
// them, what carries over from one cycle to the next, and how it ends.
#include "beam/analysis_cycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cycle_runner.h"
#include "report_lines.h"

namespace kiris::beam {
namespace {

using testing::answer_lines;
using testing::report;
using testing::run_cycles;

// The question lines as code page 857 bytes, with their byte counts.
struct expected_question {
  std::string line;
  std::size_t prompt_bytes;
};

const std::vector<expected_question>& expected_questions() {
  static const std::vector<expected_question> questions{
      {" Kiri\x9f boyunu girin (m) :", 24},
      {" P y\x81k\x81n\x81 girin (kN) :", 21},
      {" P y\x81k\x81n\x81n uygulama noktas\x8dn\x8d girin (m) :", 40},
      {" Mo momentini girin (kNm) :", 26},
      {" Mo momentinin uygulama noktasini girin (m) :", 44},
      {" w yay\x8dl\x8d y\x81k\x81 girin (kN/m) :", 28},
      {" w yay\x8dl\x8d y\x81k\x81n ba\x9flang\x8d\x87 noktas\x8dn\x8d girin :", 42},
      {" w yay\x8dl\x8d y\x81k\x81n uzunlu\xa7unu girin (m) :", 37},
      {" Elastisite mod\x81l\x81n\x81 girin (GPa) :", 33},
      {" Atalet momentini girin (m^4) :", 30},
      {" Deplasman\x8d hesaplanacak noktay\x8d girin (m) :", 43},
  };
  return questions;
}

std::string question_line(std::size_t k) {
  return expected_questions()[k].line + "\r\n";
}

std::string all_questions() {
  std::string lines;
  for (std::size_t k = 0; k < expected_questions().size(); ++k) {
    lines += question_line(k);
  }
  return lines;
}

std::string locus(int statement) {
  return "At line " + std::to_string(statement) +
         " of file D:\\Tavrinel - Run (unit = 5, file = 'stdin')\n";
}

std::string failure(int statement, const std::string& message) {
  return locus(statement) + "kiris runtime error: " + message + "\n";
}

const std::vector<std::string> central_load{"4",   "10", "2",  "0",     "1", "0",
                                            "0.5", "1",  "20", "0.001", "2"};
const std::string central_report = report("  5.00", "  5.00", " -0.50", "  0.67");

TEST(AnalysisCycle, QuestionLinesHaveTheirCodePageBytes) {
  for (const expected_question& q : expected_questions()) {
    EXPECT_EQ(q.line.size(), q.prompt_bytes + 1) << q.line;
    EXPECT_EQ(q.line.front(), ' ');
    EXPECT_EQ(q.line.back(), ':');
  }
  EXPECT_EQ(expected_questions()[0].line.substr(1, 5), "\x4b\x69\x72\x69\x9f");
}

TEST(AnalysisCycle, WritesTheElevenQuestionsThenTheReportThenWaits) {
  const auto run = run_cycles(answer_lines(central_load));
  EXPECT_EQ(run.output, all_questions() + central_report)
      << "no banner, every line in CR LF, nothing after the y line";
  EXPECT_EQ(run.error, failure(174, "End of file")) << "the pause read met the end";
  EXPECT_EQ(run.status, 2);
}

TEST(AnalysisCycle, EachQuestionIsWrittenOnlyAfterThePreviousAnswerWasRead) {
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
    EXPECT_EQ(run.error, failure(2 * static_cast<int>(answered) + 5, "End of file"))
        << "question k is read by statement 2k + 3";
  }
}

TEST(AnalysisCycle, MalformedAnswerEndsTheDialogueAtItsRead) {
  std::vector<std::string> answers = central_load;
  answers[2] = "2..5";
  const auto run = run_cycles(answer_lines(answers));
  EXPECT_EQ(run.output, question_line(0) + question_line(1) + question_line(2));
  EXPECT_EQ(run.error, failure(9, "Bad real number in item 1 of list input"));
  EXPECT_EQ(run.status, 2);
}

TEST(AnalysisCycle, PauseValueHasNoEffectOnTheNextCycle) {
  // Any value, a null value, or empty lines before one: none of them is kept.
  for (const std::string pause : {"0", "-7.5e30", "nan", ",", "3*", "\n\n  1e999"}) {
    SCOPED_TRACE("pause answer \"" + pause + "\"");
    const auto run =
        run_cycles(answer_lines(central_load) + pause + "\n" + answer_lines(central_load));
    EXPECT_EQ(run.output, all_questions() + central_report + all_questions() + central_report);
    EXPECT_EQ(run.error, failure(174, "End of file"));
  }
}

TEST(AnalysisCycle, NullAnswerReusesThePreviousCyclesValue) {
  std::vector<std::string> second = central_load;
  second[1] = ",";   // P
  second[10] = "/";  // x_b
  const auto run = run_cycles(answer_lines(central_load) + "0\n" + answer_lines(second));
  EXPECT_EQ(run.output, all_questions() + central_report + all_questions() + central_report);
}

TEST(AnalysisCycle, NullAnswerInTheFirstCycleReadsZero) {
  std::vector<std::string> answers = central_load;
  answers[1] = ",";  // P stays at its initial zero
  const auto run = run_cycles(answer_lines(answers));
  EXPECT_EQ(run.output, all_questions() + report("  0.00", "  0.00", "  0.00", " -0.00"))
      << "a zero sum, negated, is a negative zero";
}

TEST(AnalysisCycle, NotANumberAbscissaRepeatsThePreviousDeflection) {
  std::vector<std::string> second = central_load;
  second[10] = "nan";
  const auto run = run_cycles(answer_lines(central_load) + "0\n" + answer_lines(second));
  EXPECT_EQ(run.output, all_questions() + central_report + all_questions() +
                            report("  5.00", "  5.00", std::nullopt, "  0.67"))
      << "no empty line and no c line; y as in the cycle before";
}

TEST(AnalysisCycle, ZeroSpanDoesNotStopTheCycle) {
  std::vector<std::string> answers = central_load;
  answers[0] = "0";
  const auto run = run_cycles(answer_lines(answers) + "0\n");
  EXPECT_EQ(run.output,
            all_questions() + report("   NaN", "   NaN", "   NaN", "   NaN") + question_line(0));
  EXPECT_EQ(run.error, failure(5, "End of file"));
}

TEST(AnalysisCycle, TypedAheadAnswersOnOneLineAreNotKept) {
  // Values after the first on a line are discarded, never used for the next
  // question.
  const auto run = run_cycles("4 10 2 0 1\n");
  EXPECT_EQ(run.output, question_line(0) + question_line(1));
  EXPECT_EQ(run.error, failure(7, "End of file"));
}

}  // namespace
}  // namespace kiris::beam

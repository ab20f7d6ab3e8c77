/*
 * Builds the text the process tests expect: question lines, report lines and the error report on
 * standard error. It bundles each answer set with its expected output and errors into a named
 * scenario. The question literals, one_cycle and the error messages come from the header.
 */
#include "expected_dialogue.h"

namespace kiris::testing {

namespace {

// Guards the literals: a blank, a prompt of the listed length, CR LF.
constexpr bool question_lines_have_prompt_lengths() {
  // The first line, for example, must be 1 + 24 + 2 = 27 bytes; editing a literal to another
  // length stops the build.
  constexpr std::array<std::size_t, 11> prompt_bytes{24, 21, 40, 26, 44, 28, 42, 37, 33, 30, 43};
  for (std::size_t k = 0; k < question_lines.size(); ++k) {
    if (question_lines[k].size() != 1 + prompt_bytes[k] + 2) {
      return false;
    }
  }
  return true;
}
static_assert(question_lines_have_prompt_lengths());

}  // namespace

std::vector<std::string> sample_answers() {
  std::vector<std::string> answers;
  // Each answer is one line of one_cycle without its '\n'.
  for (std::size_t from = 0; from < one_cycle.size();) {
    const std::size_t line_end = one_cycle.find('\n', from);
    answers.emplace_back(one_cycle.substr(from, line_end - from));
    from = line_end + 1;
  }
  return answers;
}

std::string first_questions(std::size_t count) {
  std::string lines;
  // count must not exceed question_lines.size(); the index is not checked.
  for (std::size_t k = 0; k < count; ++k) {
    lines += question_lines[k];
  }
  return lines;
}

std::string r1_line(std::string_view field) {
  // Twenty-two spaces before the two-letter name put '=' in column 25, the same column the 23
  // spaces before "c" and "y" give.
  return std::string(22, ' ') + "R1 = " + std::string(field) + "\r\n";
}
std::string r2_line(std::string_view field) {
  return std::string(22, ' ') + "R2 = " + std::string(field) + "\r\n";
}
std::string c_line(std::string_view field) {
  return "\r\n" + std::string(23, ' ') + "c = " + std::string(field) + "\r\n";
}
std::string y_line(std::string_view field) {
  return std::string(23, ' ') + "y = " + std::string(field) + "\r\n";
}

std::string report(std::string_view r1, std::string_view r2,
                   const std::optional<std::string_view>& c, std::string_view y) {
  // Without c there is no c line and no empty line before it.
  return r1_line(r1) + r2_line(r2) + (c ? c_line(*c) : "") + y_line(y);
}

std::string report_of_one_cycle() {
  return report("  5.00", "  5.00", " -0.50", "  0.67");
}

std::string dialogue_of_one_cycle() {
  // The whole output when input ends after one cycle: all eleven questions, then the report.
  return first_questions(11) + report_of_one_cycle();
}

std::string locus_line(int statement) {
  // Ends in LF alone, unlike the CR LF of standard output.
  return "At line " + std::to_string(statement) +
         " of file D:\\Tavrinel - Run (unit = 5, file = 'stdin')\n";
}

std::string message_line(std::string_view message) {
  return "kiris runtime error: " + std::string(message) + "\n";
}

std::string error_report(int statement, std::string_view message) {
  return locus_line(statement) + message_line(message);
}

void PrintTo(const scenario& shown, std::ostream* to) {
  *to << shown.name;
}

scenario empty_input() {
  // Only the first question appears before reading its answer fails at statement 5.
  return {"EmptyInput", "", first_questions(1), error_report(5, end_of_file)};
}

scenario one_cycle_without_pause_value() {
  return {"OneCycleWithoutPauseValue", std::string(one_cycle), dialogue_of_one_cycle(),
          error_report(174, end_of_file)};
}

// The answers after the bad one are never asked for.
scenario bad_answer_to_question_3() {
  // "2.5.1" has two points, so reading fails at statement 9 after three questions.
  return {"BadAnswerToQuestion3", "4\n10\n2.5.1\n0\n1\n", first_questions(3),
          error_report(9, bad_real)};
}

std::vector<scenario> all_scenarios() {
  // The scenarios ClosedStandardErrorLosesOnlyTheReport runs one after another.
  return {empty_input(), one_cycle_without_pause_value(), bad_answer_to_question_3()};
}

}  // namespace kiris::testing

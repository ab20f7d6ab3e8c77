// Runs analysis cycles in memory on given answers, until input ends.
#pragma once

#include <string>
#include <vector>

#include "beam/analysis_cycle.h"
#include "expected_dialogue.h"
#include "in_memory_console.h"

namespace kiris::testing {

struct cycle_run {
  std::string output;
  std::string error;
  int status = 0;
};

// Each answer on a line of its own.
inline std::string answer_lines(const std::vector<std::string>& answers) {
  std::string input;
  for (const std::string& answer : answers) {
    input += answer + "\n";
  }
  return input;
}

inline cycle_run run_cycles(const std::string& input) {
  in_memory_console c{input};
  const auto status = exit_status_of([&] { beam::run_analysis(c.reader, c.output); });
  return {c.system.output, c.system.error(), status.value_or(0)};
}

// What one cycle writes after its eleventh question line, when the input
// holds its eleven answers and nothing more.
inline std::string report_of(const std::vector<std::string>& answers) {
  const cycle_run run = run_cycles(answer_lines(answers));
  const std::string_view last_question = question_lines.back();
  const std::size_t eleventh = run.output.rfind(last_question);
  if (eleventh == std::string::npos) {
    return "no eleventh question in: " + run.output;
  }
  return run.output.substr(eleventh + last_question.size());
}

}  // namespace kiris::testing

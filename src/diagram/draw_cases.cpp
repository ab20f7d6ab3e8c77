// Reading stops at the first bad answer: what follows it can no longer be
// matched to its questions. A case that is no beam is skipped alone.
#include "diagram/draw_cases.h"

#include <string>

#include "diagram/beam_extrema.h"
#include "diagram/beam_solution.h"

namespace kiris::diagram {

namespace {

// The line goes out with fwrite by its size and then gets its own newline, so every report takes
// exactly one line of `errors`.
void report(std::FILE* errors, const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), errors);
  std::fputc('\n', errors);
}

}  // namespace

// Draws every case when `only_case` is 0, else only that one. Returns status_case_skipped after
// bad input, a case that fails check_load_case or a requested case that never came, and
// status_all_drawn otherwise.
int draw_cases(case_source& cases, case_writer& writer, int only_case, std::FILE* errors) {
  int status = status_all_drawn;
  load_case beam;
  writer.begin();
  int number = 0;
  bool found = only_case == 0;
  // With `only_case` set, reading stops as soon as that case is reached, so no input after it is
  // read or checked.
  while (only_case == 0 || number < only_case) {
    const next_case next = cases.read_case(beam);
    if (next.outcome == case_outcome::ended) {
      break;
    }
    if (next.outcome == case_outcome::bad) {
      report(errors, next.message);
      status = status_case_skipped;
      break;
    }
    ++number;
    // Cases before the requested one are still read, which keeps the input's place, but they are
    // neither checked nor drawn.
    if (only_case != 0 && number != only_case) {
      continue;
    }
    found = true;
    const auto problems = check_load_case(beam);
    if (!problems.empty()) {
      for (const case_problem& problem : problems) {
        report(errors, cases.name() + ": case " + std::to_string(number) + ", answer " +
                           std::to_string(problem.answer) + " (" +
                           std::string{answer_name(problem.answer)} + "): " + problem.message +
                           "; case skipped");
      }
      status = status_case_skipped;
      continue;
    }
    const beam_solution solution(beam);
    const beam_summary summary = summarize(solution, beam.x_b);
    writer.write_case({number, beam, solution, summary});
  }
  // `found` stays false only when the input ended before case `only_case`. After bad input the
  // status is already set, and that message is the only one given.
  if (!found && status == status_all_drawn) {
    report(errors, cases.name() + ": there is no case " + std::to_string(only_case) +
                       ", the input holds " + std::to_string(number));
    status = status_case_skipped;
  }
  return status;
}

}  // namespace kiris::diagram

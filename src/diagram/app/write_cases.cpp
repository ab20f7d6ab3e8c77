// Bad input is reported and reading goes on with the next input, if any; a
// case that is no beam, or that its supports cannot hold, is skipped alone.
#include "app/write_cases.h"

#include <string>
#include <string_view>

#include "analysis/beam_extrema.h"
#include "analysis/beam_solution.h"
#include "analysis/solve_beam.h"
#include "text/messages.h"

namespace kiris::diagram {

namespace {

// Writes the line and then a newline, since no message is built with one of its own.
void report(std::FILE* errors, const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), errors);
  std::fputc('\n', errors);
}

// "beam.toml: case 2: no support holds the beam; case skipped"
std::string skipped(const std::string& name, int number, std::string_view problem) {
  return say(message::then_case_skipped,
             {say(message::at_case, {name, std::to_string(number), problem})});
}

}  // namespace

run_outcome write_cases(case_source& cases, case_writer& writer, int only_case, std::FILE* errors) {
  int status = status_all_written;
  int drawn = 0;
  beam b;
  writer.begin();
  int number = 0;
  // With every case wanted there is nothing to miss, so the report after the loop can only come
  // for a chosen case.
  bool found = only_case == 0;
  // With only_case set, the loop stops once that number is reached, so no input after it is read.
  while (only_case == 0 || number < only_case) {
    const next_case next = cases.read_case(b);
    if (next.outcome == case_outcome::ended) {
      break;
    }
    if (next.outcome == case_outcome::bad) {
      status = status_case_skipped;
      // A bad outcome that takes no number is reported as it stands and leaves the numbering where
      // it was.
      if (!next.takes_number) {
        report(errors, next.message);
        continue;
      }
      ++number;
      if (only_case == 0 || number == only_case) {
        found = true;
        const std::string case_number = std::to_string(number);
        const auto skipped = [&](std::string_view line) {
          return say(message::then_case_number_skipped, {line, case_number});
        };
        // Each line of a message gets the case number; "a\nb" gives two reports, and the last line
        // is the one left after the loop.
        std::size_t begin = 0;
        for (std::size_t end; (end = next.message.find('\n', begin)) != std::string::npos;
             begin = end + 1) {
          report(errors, skipped(std::string_view{next.message}.substr(begin, end - begin)));
        }
        report(errors, skipped(std::string_view{next.message}.substr(begin)));
      }
      continue;
    }
    ++number;
    if (only_case != 0 && number != only_case) {
      continue;
    }
    found = true;
    bool drawable = true;
    // Every problem is reported before the case is skipped, not only the first.
    if (b.answers) {
      for (const case_problem& problem : check_load_case(*b.answers)) {
        report(errors,
               say(message::then_case_skipped,
                   {say(message::at_answer,
                        {cases.name(), std::to_string(number), std::to_string(problem.answer),
                         answer_name(problem.answer), problem.message})}));
        drawable = false;
      }
    } else {
      for (const std::string& problem : check_beam(b)) {
        report(errors, skipped(cases.name(), number, problem));
        drawable = false;
      }
    }
    if (!drawable) {
      status = status_case_skipped;
      continue;
    }
    const solve_outcome solved = solve_beam(b);
    if (!solved.solution) {
      report(errors, skipped(cases.name(), number, solved.problem));
      status = status_case_skipped;
      continue;
    }
    const beam_summary summary = summarize(*solved.solution, b.x_b);
    writer.write_case({number, b, *solved.solution, summary});
    ++drawn;
  }
  // Only when the input ended before case only_case and nothing else was reported; number is then
  // the count of cases it held.
  if (!found && status == status_all_written) {
    report(errors, say(message::no_such_case,
                       {cases.name(), std::to_string(only_case), std::to_string(number)}));
    status = status_case_skipped;
  }
  // drawn counts only cases handed to the writer; begin() was called even when none were.
  return {status, drawn};
}

}  // namespace kiris::diagram

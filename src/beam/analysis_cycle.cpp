#include "beam/analysis_cycle.h"

#include <cstddef>
#include <utility>

#include "beam/elastic_curve.h"
#include "beam/question_table.h"
#include "beam/result_report.h"

namespace kiris::beam {

namespace {

// The questions one after another, each written as the constant it is: a
// line of known length is copied into the output buffer in a few moves,
// where a loop over the table would copy each through a library call.
template <std::size_t... k>
void ask_questions(analysis_variables& v, console::value_reader& reader,
                   console::output_stream& output, std::index_sequence<k...> /*unused*/) {
  ((output.write_output_line(questions[k].line),
    reader.read_value(questions[k].read_statement, v.*questions[k].answer)),
   ...);
}

}  // namespace

void run_analysis_cycle(analysis_variables& v, console::value_reader& reader,
                        console::output_stream& output) {
  ask_questions(v, reader, output, std::make_index_sequence<questions.size()>{});
  compute_reactions(v);
  write_report_line(output, report_line::r1, v.r1);
  write_report_line(output, report_line::r2, v.r2);
  // With no combination, c1 and y keep the values of an earlier cycle.
  if (const auto active = find_load_combination(v)) {
    compute_c1(v);
    write_report_line(output, report_line::c, v.c1);
    compute_deflection(v, *active);
  }
  write_report_line(output, report_line::y, v.y);
  reader.read_value(pause_statement, v.dur);
}

void run_analysis(console::value_reader& reader, console::output_stream& output) {
  analysis_variables v;
  for (;;) {
    run_analysis_cycle(v, reader, output);
  }
}

}  // namespace kiris::beam

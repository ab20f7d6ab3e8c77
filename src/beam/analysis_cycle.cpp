#include "beam/analysis_cycle.h"

#include "beam/elastic_curve.h"
#include "beam/question_table.h"
#include "beam/result_report.h"

namespace kiris::beam {

void run_analysis_cycle(analysis_variables& v, console::value_reader& reader,
                        console::output_stream& output) {
  for (const question& q : questions) {
    output.write_output_line(q.line);
    reader.read_value(q.read_statement, v.*q.answer);
  }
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

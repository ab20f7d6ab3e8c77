// Rows of case, x and the four quantities, each number in its shortest
// round-trip form; a row holds the right side of a jump, the inside one at
// the right support.
#include "diagram/csv_writer.h"

#include "diagram/number_text.h"

namespace kiris::diagram {

double row_abscissa(double span, int k, int points) {
  return k == points - 1 ? span : span * k / (points - 1);
}

side row_side(double x, double span) {
  return x < span ? side::right : side::left;
}

void csv_writer::begin() {
  out_.write("case,x_m,shear_kN,moment_kNm,slope_mrad,deflection_mm\n");
}

void csv_writer::write_case(const drawn_case& drawn) {
  const double span = drawn.solution.span();
  std::string case_text = std::to_string(drawn.number);
  for (int k = 0; k < points_; ++k) {
    const double x = row_abscissa(span, k, points_);
    const side from = row_side(x, span);
    line_.assign(case_text);
    line_ += ',';
    append_shortest(line_, x);
    for (quantity q : {quantity::shear, quantity::moment, quantity::slope, quantity::deflection}) {
      line_ += ',';
      append_shortest(line_, drawn.solution.value(q, x, from));
    }
    line_ += '\n';
    out_.write(line_);
  }
}

}  // namespace kiris::diagram

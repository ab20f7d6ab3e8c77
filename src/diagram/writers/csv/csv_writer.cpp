// Rows of case, x and the four quantities, each number in its shortest
// round-trip form; a row holds the right side of a jump, the inside one at the
// far end. A beam of segments gets a row at each end of one between the
// evenly spaced rows, where the curvature changes and the curves bend anew.
#include "writers/csv/csv_writer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "text/number_text.h"

namespace kiris::diagram {

namespace {

// The abscissa of row k of `points`: both ends exactly, the others evenly
// between them.
double row_abscissa(double span, int k, int points) {
  return k == points - 1 ? span : span * k / (points - 1);
}

// At a load's own abscissa a row holds the value just right of it, as the
// bracket counts the load there; at the far end, the value just left of it,
// on the beam.
side row_side(double x, double span) {
  return x < span ? side::right : side::left;
}

// The ends of the beam's segments inside it, in order, each once: V, M, θ
// and y go on through them without a jump, so one row each.
std::vector<double> segment_ends(const beam& b) {
  std::vector<double> ends;
  for (const stiffness_segment& g : b.segments) {
    for (const double x : {g.from, g.to}) {
      if (x > 0 && x < b.length) {
        ends.push_back(x);
      }
    }
  }
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  return ends;
}

}  // namespace

void csv_writer::begin() {
  std::string header = "case,x_m,shear_kN,moment_kNm,slope_mrad,deflection_mm\n";
  std::replace(header.begin(), header.end(), ',', marks_.separator);
  out_.write(header);
}

void csv_writer::append_number(double value) {
  const std::size_t start = rows_.size();
  append_shortest(rows_, value);
  std::replace(rows_.begin() + static_cast<std::ptrdiff_t>(start), rows_.end(), '.',
               marks_.decimal_mark);
}

void csv_writer::append_row(const drawn_case& drawn, const std::string& case_text, double x) {
  const side from = row_side(x, drawn.solution.span());
  rows_ += case_text;
  rows_ += marks_.separator;
  append_number(x);
  for (quantity q : {quantity::shear, quantity::moment, quantity::slope, quantity::deflection}) {
    rows_ += marks_.separator;
    append_number(drawn.solution.value(q, x, from));
  }
  rows_ += '\n';
  // Rows go out in pieces of some 64 KiB, however many points are asked.
  if (rows_.size() >= std::size_t{64} * 1024) {
    out_.write(rows_);
    rows_.clear();
  }
}

void csv_writer::write_case(const drawn_case& drawn) {
  const double span = drawn.solution.span();
  const std::string case_text = std::to_string(drawn.number);
  const std::vector<double> ends = segment_ends(drawn.beam);
  auto end = ends.begin();
  rows_.clear();
  for (int k = 0; k < points_; ++k) {
    const double x = row_abscissa(span, k, points_);
    // A segment's end between the even rows, once: not again where one falls.
    for (; end != ends.end() && *end <= x; ++end) {
      if (*end < x) {
        append_row(drawn, case_text, *end);
      }
    }
    append_row(drawn, case_text, x);
  }
  out_.write(rows_);
}

}  // namespace kiris::diagram

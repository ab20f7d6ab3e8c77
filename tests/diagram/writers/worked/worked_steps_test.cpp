// Small beams worked by hand, as a student reads their worked solution:
// the lines each must show, in order, and the lines it must not. A line is
// an equation's pieces or a sentence as the text document writes them,
// before wrapping, with the sentences' no-break spaces read as spaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/beam_solution.h"
#include "analysis/solve_beam.h"
#include "model/beam.h"
#include "worked/worked_solution.h"
#include "writers/worked/worked_render.h"

namespace kiris::diagram {
namespace {

std::string spaced(const std::string& text) {
  const std::string_view no_break = "\u00a0";
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    if (text.compare(at, no_break.size(), no_break) == 0) {
      out += ' ';
      at += no_break.size();
    } else {
      out += text[at++];
    }
  }
  return out;
}

// A beam's data in the order a student lists them.
struct small_beam {
  double length;
  double e;
  double i;
  // The position handed to summarize with the solution; the triangle beam leaves it empty.
  std::optional<double> x_b;
  std::vector<support> supports;
  std::vector<load> loads;
};

// Builds a beam from the listed data, solves it, and works out case 1. It then flattens every
// step's items into one line each, in order. A note becomes its plain text in the given language.
// An equation becomes its pieces joined by single spaces, with no space before the first.
std::vector<std::string> lines_of(const small_beam& data, language lang) {
  beam b;
  b.length = data.length;
  b.e = data.e;
  b.i = data.i;
  b.x_b = data.x_b;
  b.supports = data.supports;
  b.loads = data.loads;
  const solve_outcome solved = solve_beam(b);
  // The failed expectation is recorded but the test goes on: the empty list then makes each
  // expected line of the row report as missing, instead of dereferencing an empty solution.
  EXPECT_TRUE(solved.solution);
  if (!solved.solution) {
    return {};
  }
  const worked_solution w = work_out(1, b, *solved.solution, summarize(*solved.solution, b.x_b));
  std::vector<std::string> lines;
  for (const step& st : w.steps) {
    for (const step_item& item : st.items) {
      // Any item that is not a note is taken as an equation; std::get throws
      // std::bad_variant_access if it holds something else.
      if (const auto* n = std::get_if<note>(&item)) {
        lines.push_back(spaced(plain_note(lang, *n)));
        continue;
      }
      std::string line;
      for (const equation_piece& piece : equation_pieces(std::get<equation>(item), false)) {
        if (!line.empty()) {
          line += ' ';
        }
        line += piece.text;
      }
      lines.push_back(spaced(line));
    }
  }
  return lines;
}

// Pin at 0, roller at 4, and a point load of 10 given as a load starting and ending at x = 2. By
// symmetry each reaction is 5, which is the 5.000 that opens M(x).
const small_beam simply_supported{4,
                                  20,
                                  0.001,
                                  2,
                                  {{0, support_kind::pin}, {4, support_kind::roller}},
                                  {{load_kind::point, 2, 2, 10, 10}}};

// A triangle rising from 0 at x = 3 to 6 kN/m at the right end.
const small_beam triangle_to_the_end{6,
                                     200,
                                     8e-5,
                                     std::nullopt,
                                     {{0, support_kind::pin}, {6, support_kind::roller}},
                                     {{load_kind::distributed, 3, 6, 0, 6}}};

// Fixed at 0 with 10 at the free end x = 2, so EI = 200·10⁶·8.356×10⁻⁵ = 16712 kN·m². The row
// checks that this value is written with all its digits.
const small_beam tip_loaded_cantilever{
    2, 200, 8.356e-5, 2, {{0, support_kind::fixed}}, {{load_kind::point, 2, 2, 10, 10}}};

// Fixed at 0, roller at 6, uniform 10 kN/m over the whole span: 60 kN in all, the right side of ΣF
// in its rows. Three rows read this beam.
const small_beam propped_cantilever{6,
                                    200,
                                    8e-5,
                                    3,
                                    {{0, support_kind::fixed}, {6, support_kind::roller}},
                                    {{load_kind::distributed, 0, 6, 10, 10}}};

// A row holds a reference to one of the beams above; those beams live at namespace scope and so
// outlive every row. Each in_order line must equal a whole line exactly and come after the
// previous match, though not necessarily right after it. No line may equal any absent line.
struct worked_row {
  const char* reason;
  const small_beam& b;
  language lang;
  std::vector<std::string> in_order;
  std::vector<std::string> absent;
};

// In the elimination row the last unknown found is R_B = 1620/72 = 22.50. Going back from it gives
// M_A = −180 + 6·22.5 = −45.00 and R_A = 60 − 22.5 = 37.50.
const worked_row rows[] = {
    {"a reaction at the right end adds nothing on the beam, nor its bracket at x_b",
     simply_supported,
     language::english,
     {"M(x) = 5.000·⟨x − 0⟩¹ − 10·⟨x − 2⟩¹ kNm", "EI·θ(x) = 5.000·⟨x − 0⟩²/2 − 10·⟨x − 2⟩²/2 + C₁",
      "EI·θ(4) = 40.00 − 20.00 − 10.00 = 10.00 kN·m²",
      "EI·v(2) = 5.000·⟨2 − 0⟩³/6 − 10·⟨2 − 2⟩³/6 + 2·C₁ + C₂ = 6.667 + 0 − 20.00 + 0 = −13.33 "
      "kN·m³"},
     {"x_b lies left of 4: the bracket of that point is zero."}},
    {"a load that starts at 0 has no square term; its slope is worked before M(x), its "
     "centroid as its formula",
     triangle_to_the_end,
     language::english,
     {"Distributed load w₁: 0 kN/m at x = 3 m to 6 kN/m at x = 6 m, linear between",
      "W₁ = (0 + 6)/2·(6 − 3) = 9.000 kN", "x̄₁ = 3 + (6 − 3)·(0 + 2·6)/(3·(0 + 6)) = 5.000 m",
      "R_B = 9.000·5.000/6 = 7.500 kN", "w′₁ = (6 − 0)/(6 − 3) = 2.000 kN/m²",
      "M(x) = 1.500·⟨x − 0⟩¹ − 2.000·⟨x − 3⟩³/6 kNm"},
     {}},
    {"EI keeps every digit the data give it, and is put in with them",
     tip_loaded_cantilever,
     language::english,
     {"EI = E·10⁶·I = 200·10⁶·8.356×10⁻⁵ = 16712 kN·m²",
      "M(x) = 10.00·⟨x − 0⟩¹ − 20.00·⟨x − 0⟩⁰ kNm", "θ(0) = 1000·C₁/EI = 1000·0/16712 = 0 mrad",
      "y(2) = −1000·(−26.67)/16712 = 1.596 mm"},
     {}},
    {"a uniform load is called uniform; the closing terms at x = L are not written",
     propped_cantilever,
     language::english,
     {"Distributed load w₁: uniform 10 kN/m from x = 0 m to x = 6 m",
      "M(x) = −10·⟨x − 0⟩²/2 + R_A·⟨x − 0⟩¹ + M_A·⟨x − 0⟩⁰ kNm",
      "EI·θ(6) = −360.0 + 675.0 − 270.0 + 0 = 45.00 kN·m²"},
     {}},
    {"the system is solved by elimination, then back from the unknown found last",
     propped_cantilever,
     language::english,
     {"Equilibrium and the boundary conditions together give the linear system:",
      "ΣF: R_A + R_B = 60.00", "ΣM(0): M_A − 6.000·R_B = −180.0", "v(x_A): C₂ = 0",
      "θ(x_A): C₁ = 0", "v(x_B): 36.00·R_A + 18.00·M_A + 6.000·C₁ + C₂ = 540.0",
      "v(x_B): 36.00·R_A + 18.00·M_A = 540.0", "ΣF: R_A = 60.00 − R_B",
      "v(x_B): 18.00·M_A − 36.00·R_B = −1620", "ΣM(0): M_A = −180.0 + 6.000·R_B",
      "v(x_B): 72.00·R_B = 1620", "R_B = 1620/72.00 = 22.50 kN",
      "M_A = −180.0 + 6.000·R_B = −180.0 + 6.000·22.50 = −45.00 kNm",
      "R_A = 60.00 − R_B = 60.00 − 22.50 = 37.50 kN", "C₁ = 0 kN·m²", "C₂ = 0 kN·m³"},
     {}},
    {"the Turkish word for the solution comes after the equations it solves",
     propped_cantilever,
     language::turkish,
     {"Denge denklemleri ve sınır koşulları birlikte doğrusal denklem sistemini verir:",
      "ΣF: R_A + R_B = 60.00", "v(x_B): 36.00·R_A + 18.00·M_A + 6.000·C₁ + C₂ = 540.0",
      "Sistemin çözümü, son bulunan bilinmeyenden geriye doğru:", "R_B = 1620/72.00 = 22.50 kN"},
     {"Denge denklemleri ve sınır koşulları birlikte doğrusal denklem sistemini verir; çözümü:"}},
};

TEST(WorkedSteps, SmallBeamsReadAsWorkedByHand) {
  for (const worked_row& row : rows) {
    SCOPED_TRACE(row.reason);
    const std::vector<std::string> lines = lines_of(row.b, row.lang);
    // Each line after the one found before it, every one missing told.
    auto from = lines.begin();
    // The search for each expected line starts just past the previous match.
    for (const std::string& expected : row.in_order) {
      const auto found = std::find(from, lines.end(), expected);
      EXPECT_NE(found, lines.end()) << "missing, or out of order: " << expected;
      // A missing line leaves the start where it was, so each later line is still looked for and
      // reported on its own.
      if (found != lines.end()) {
        from = found + 1;
      }
    }
    // The absent lines are compared whole against every line; a line that merely contains one does
    // not fail.
    for (const std::string& line : lines) {
      for (const std::string& unwanted : row.absent) {
        EXPECT_NE(line, unwanted);
      }
    }
  }
}

}  // namespace
}  // namespace kiris::diagram

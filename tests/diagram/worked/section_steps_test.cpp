// A beam of a known section worked by hand: its section's rows, σ and τ at
// the critical sections and the checks hold at their shown digits and give
// the stresses the beam reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/solve_beam.h"
#include "input/beam_file.h"
#include "section/rolled_profiles.h"
#include "section/section_shapes.h"
#include "strength/beam_strength.h"
#include "support/shown_values.h"
#include "text/significant_digits.h"
#include "worked/worked_solution.h"

namespace kiris::diagram {
namespace {

// The number a reader takes from the text; empty for a side with symbols.
std::optional<double> read(const math_node& n, int operand_digits) {
  return reader_value(n, operand_digits, {});
}

struct worked_beam {
  beam b;
  beam_solution s;
  beam_strength strength;
  worked_solution w;
};

worked_beam worked(const beam& b) {
  EXPECT_TRUE(check_beam(b).empty());
  const solve_outcome solved = solve_beam(b);
  EXPECT_TRUE(solved.solution);
  const beam_summary summary = summarize(*solved.solution, b.x_b);
  const std::optional<beam_strength> strength = strength_of(b, *solved.solution, summary);
  EXPECT_TRUE(strength);
  return {b, *solved.solution, *strength, work_out(1, b, *solved.solution, summary)};
}

// Every side of numbers only gives the shown last side to one unit of the
// last digit it shows (of the largest term when it is 0).
void expect_every_line_holds(const worked_solution& w, step_kind kind) {
  bool found = false;
  for (const step& st : w.steps) {
    if (st.kind != kind) {
      continue;
    }
    found = true;
    for (const step_item& item : st.items) {
      const auto* eq = std::get_if<equation>(&item);
      if (eq == nullptr || eq->sides.back().kind != node_kind::number) {
        continue;
      }
      const double last = *read(eq->sides.back(), eq->operand_digits);
      for (std::size_t k = 0; k + 1 < eq->sides.size(); ++k) {
        if (const std::optional<double> side = read(eq->sides[k], eq->operand_digits)) {
          const double unit = last_digit_unit(last != 0 ? last : eq->sides[k].parts[0].value,
                                              eq->sides.back().digits);
          EXPECT_LE(std::fabs(*side - last), unit) << "step " << static_cast<int>(kind);
        }
      }
    }
  }
  EXPECT_TRUE(found) << "step " << static_cast<int>(kind);
}

// The shown result of the line whose first side is the symbol `name`.
double shown(const worked_solution& w, step_kind kind, const std::string& name) {
  for (const step& st : w.steps) {
    for (const step_item& item : st.items) {
      const auto* eq = std::get_if<equation>(&item);
      if (st.kind == kind && eq != nullptr && eq->sides[0].kind == node_kind::symbol &&
          eq->sides[0].name == name && eq->sides[0].index.empty()) {
        return *read(eq->sides.back(), eq->operand_digits);
      }
    }
  }
  ADD_FAILURE() << name << " is not shown";
  return 0;
}

// A steel cantilever `length` m long of the section, P kN at its tip.
beam cantilever_of(const section::section_properties& p, double length, double force) {
  beam b;
  b.length = length;
  b.e = 210;
  b.section = beam_section{"shape", p, ""};
  b.i = p.i;
  b.supports = {{0, support_kind::fixed}};
  b.loads = {{load_kind::point, length, length, force, force}};
  return b;
}

double at_shown_digits(double v) {
  return value_of(significant(v));
}

// The column of the table headed by `key`: "A_i", "A_i·y_i", "A_i·d_i^2".
std::size_t column_of(const table& t, const std::string& key) {
  const auto key_of_header = [](const math_node& n) {
    std::string text;
    const std::vector<math_node> parts =
        n.kind == node_kind::product ? n.parts : std::vector<math_node>{n};
    for (const math_node& part : parts) {
      text += text.empty() ? "" : "·";
      text += part.kind == node_kind::power
                  ? name_of(part.parts[0]) + "^" + std::to_string(part.power)
                  : name_of(part);
    }
    return text;
  };
  for (std::size_t c = 0; c < t.header.size(); ++c) {
    if (key_of_header(t.header[c]) == key) {
      return c;
    }
  }
  ADD_FAILURE() << "no column " << key;
  return 0;
}

const table& table_of(const worked_solution& w) {
  for (const step& st : w.steps) {
    for (const step_item& item : st.items) {
      if (const auto* t = std::get_if<table>(&item)) {
        return *t;
      }
    }
  }
  ADD_FAILURE() << "no table";
  static const table none;
  return none;
}

// One unit of the last shown digit of a cell (of the larger operand when
// the cell shows 0).
double unit_of(const math_node& cell, double scale) {
  const double v = as_read(cell, 0);
  return v != 0 ? last_digit_unit(v, cell.digits) : last_digit_unit(scale, cell.digits);
}

// The table as a student checks it: each row's A_i·y_i and A_i·d_i² are
// products of its own cells, d_i = y_i − ȳ with ȳ as shown, each sum is
// its column's, and ȳ and I below the table are worked from those sums.
void expect_the_table_holds(const worked_solution& w) {
  const table& t = table_of(w);
  const std::size_t a = column_of(t, "A_i");
  const std::size_t y = column_of(t, "y_i");
  const std::size_t ay = column_of(t, "A_i·y_i");
  const std::size_t own = column_of(t, "I_i");
  const std::size_t d = column_of(t, "d_i");
  const std::size_t ad2 = column_of(t, "A_i·d_i^2");
  const double centroid = shown(w, step_kind::section, "ȳ");
  std::vector<double> sums(t.header.size());
  for (const table_row& row : t.rows) {
    SCOPED_TRACE("row " + row.index);
    const auto cell = [&](std::size_t c) { return as_read(*row.cells[c], 0); };
    const double product_ay = cell(a) * cell(y);
    EXPECT_LE(std::fabs(cell(ay) - product_ay), unit_of(*row.cells[ay], product_ay));
    const double offset = cell(y) - centroid;
    EXPECT_LE(std::fabs(cell(d) - offset), unit_of(*row.cells[d], cell(y)) / 2);
    const double product_ad2 = cell(a) * cell(d) * cell(d);
    EXPECT_LE(std::fabs(cell(ad2) - product_ad2), unit_of(*row.cells[ad2], product_ad2));
    for (const std::size_t c : {a, ay, own, ad2}) {
      sums[c] += cell(c);
    }
  }
  for (const std::size_t c : {a, ay, own, ad2}) {
    SCOPED_TRACE("the sum of column " + std::to_string(c));
    ASSERT_TRUE(t.sums[c].has_value());
    EXPECT_LE(std::fabs(as_read(*t.sums[c], 0) - sums[c]), unit_of(*t.sums[c], sums[c]));
  }
  EXPECT_FALSE(t.sums[y].has_value());
  EXPECT_FALSE(t.sums[d].has_value());
  // ȳ = ΣA_i·y_i/ΣA_i and I = ΣI_i + ΣA_i·d_i² put in the sums as shown.
  for (const step& st : w.steps) {
    for (const step_item& item : st.items) {
      const auto* eq = std::get_if<equation>(&item);
      if (st.kind != step_kind::section || eq == nullptr ||
          eq->sides[0].kind != node_kind::symbol || !eq->sides[0].index.empty()) {
        continue;
      }
      const math_node& numbers = eq->sides[2];
      if (eq->sides[0].name == "ȳ") {
        EXPECT_EQ(as_read(numbers.parts[0], 0), as_read(*t.sums[ay], 0));
        EXPECT_EQ(as_read(numbers.parts[1], 0), as_read(*t.sums[a], 0));
      } else if (eq->sides[0].name == "I") {
        EXPECT_EQ(as_read(numbers.parts[0], 0), as_read(*t.sums[own], 0));
        EXPECT_EQ(as_read(numbers.parts[1], 0), std::fabs(as_read(*t.sums[ad2], 0)));
      }
    }
  }
}

// Each part's A_i, I_i and y_i as its formulas' lines give them are its
// cells.
void expect_formulas_give_the_cells(const worked_beam& c) {
  const worked_solution& w = c.w;
  const table& t = table_of(w);
  const std::size_t a = column_of(t, "A_i");
  const std::size_t own = column_of(t, "I_i");
  const std::size_t y = column_of(t, "y_i");
  std::vector<int> given(t.rows.size());
  for (const step& st : w.steps) {
    for (const step_item& item : st.items) {
      const auto* eq = std::get_if<equation>(&item);
      if (st.kind != step_kind::section || eq == nullptr) {
        continue;
      }
      const double value = as_read(eq->sides.back(), eq->operand_digits);
      for (const math_node& side : eq->sides) {
        if (side.kind != node_kind::symbol || side.index.empty() ||
            (side.name != "A" && side.name != "I" && side.name != "y")) {
          continue;
        }
        const std::size_t k = std::stoul(side.index) - 1;
        SCOPED_TRACE(name_of(side));
        ASSERT_LT(k, t.rows.size());
        const std::size_t column = side.name == "A" ? a : side.name == "I" ? own : y;
        EXPECT_EQ(value, as_read(*t.rows[k].cells[column], 0));
        ++given[k];
      }
    }
  }
  for (std::size_t k = 0; k < t.rows.size(); ++k) {
    // A part of no formula (a tapering flange) is integrated over its outline.
    const bool outline =
        c.b.section->properties.parts[k].shape.figure == section::part_figure::outline;
    EXPECT_EQ(given[k], outline ? 0 : 3) << "row " << t.rows[k].index;
  }
}

// A rectangle b×h simply supported over L: σ = M/(bh²/6) and τ = 1.5·V/A
// with M and V of the load, I = bh³/12 about the mid-height.
struct rectangle_row {
  double b, h, length;
  load l;
  double m, v;  // the largest M and |V|, by hand
};

TEST(SectionSteps, ARectangleIsWorkedAsByHand) {
  const rectangle_row rows[] = {
      // w = 10 kN/m over 4 m: M = wL²/8 = 20 kNm, V = wL/2 = 20 kN.
      {0.2, 0.4, 4, {load_kind::distributed, 0, 4, 10, 10}, 10 * 16 / 8.0, 10 * 4 / 2.0},
      // P = 12 kN at mid-span of 6 m: M = PL/4 = 18 kNm, V = P/2 = 6 kN.
      {0.1, 0.3, 6, {load_kind::point, 3, 3, 12, 12}, 12 * 6 / 4.0, 12 / 2.0},
  };
  for (const rectangle_row& row : rows) {
    beam b;
    b.length = row.length;
    b.e = 30;
    b.section = beam_section{"rectangle", section::rectangle_section(row.b, row.h), ""};
    b.i = b.section->properties.i;
    b.supports = {{0, support_kind::pin}, {row.length, support_kind::roller}};
    b.loads = {row.l};
    const worked_beam c = worked(b);
    expect_every_line_holds(c.w, step_kind::section);
    expect_every_line_holds(c.w, step_kind::data);
    expect_every_line_holds(c.w, step_kind::stresses);
    expect_the_table_holds(c.w);
    expect_formulas_give_the_cells(c);
    EXPECT_EQ(at_shown_digits(shown(c.w, step_kind::section, "ȳ")), at_shown_digits(row.h / 2));
    EXPECT_EQ(shown(c.w, step_kind::section, "I"),
              at_shown_digits(row.b * std::pow(row.h, 3) / 12));
    EXPECT_EQ(shown(c.w, step_kind::data, "I"), shown(c.w, step_kind::section, "I"));
    // kNm over m³ is kPa, a thousandth of a MPa.
    EXPECT_EQ(shown(c.w, step_kind::stresses, "σ"),
              at_shown_digits(row.m / (row.b * row.h * row.h / 6) / 1000));
    EXPECT_EQ(shown(c.w, step_kind::stresses, "τ"),
              at_shown_digits(1.5 * row.v / (row.b * row.h) / 1000));
  }
}

// Hollow sections, their holes a negative area: I = π(D⁴ − d⁴)/64 for a
// tube, (b·h³ − b_i·h_i³)/12 for a box, ȳ at mid-height.
struct hollow_row {
  section::section_properties properties;
  double height, i;
};

TEST(SectionSteps, AHoleIsTakenAwayAsByHand) {
  const double pi = std::acos(-1.0);
  const hollow_row rows[] = {
      {section::tube_section(0.2, 0.01), 0.2, pi * (std::pow(0.2, 4) - std::pow(0.18, 4)) / 64},
      {section::box_section(0.3, 0.2, 0.01), 0.3,
       (0.2 * std::pow(0.3, 3) - 0.18 * std::pow(0.28, 3)) / 12},
  };
  for (const hollow_row& row : rows) {
    const worked_beam c = worked(cantilever_of(row.properties, 5, 4));
    expect_every_line_holds(c.w, step_kind::section);
    expect_every_line_holds(c.w, step_kind::stresses);
    expect_the_table_holds(c.w);
    expect_formulas_give_the_cells(c);
    EXPECT_EQ(at_shown_digits(shown(c.w, step_kind::section, "ȳ")),
              at_shown_digits(row.height / 2));
    EXPECT_EQ(shown(c.w, step_kind::section, "I"), at_shown_digits(row.i));
    // M = −P·L = −20 kNm at the wall: the top fibre is in tension.
    EXPECT_EQ(shown(c.w, step_kind::stresses, "σ"),
              at_shown_digits(20 * (row.height / 2) / row.i / 1000));
  }
}

// Sections of every kind of part, each worked into its table and back to
// the ȳ and I it has.
TEST(SectionSteps, EveryCellIsRedoneFromTheCellsBeforeIt) {
  struct shape_row {
    const char* reason;
    section::section_properties properties;
  };
  const shape_row rows[] = {
      {"a T's axis off its middle: d_i of both signs", section::t_section(0.3, 0.2, 0.01, 0.02)},
      {"an I of root fillets, worked by their formula",
       section::i_section(0.3, 0.15, 0.0071, 0.0107, 0.015)},
      {"tapering flanges, integrated over their outlines",
       section::profile_section(*section::profile_named("NPI 200"))},
      {"a disc less its hole", section::tube_section(0.2, 0.01)},
      {"a whole disc", section::circle_section(0.1)},
  };
  for (const shape_row& row : rows) {
    SCOPED_TRACE(row.reason);
    const worked_beam c = worked(cantilever_of(row.properties, 4, 10));
    expect_every_line_holds(c.w, step_kind::section);
    expect_the_table_holds(c.w);
    expect_formulas_give_the_cells(c);
    const section::section_properties& p = c.b.section->properties;
    EXPECT_EQ(at_shown_digits(shown(c.w, step_kind::section, "ȳ")), at_shown_digits(p.centroid));
    EXPECT_EQ(shown(c.w, step_kind::section, "I"), at_shown_digits(p.i));
  }
}

// Sections of random dimensions, in tenths of a millimetre as drawings give
// them: however many digits their table needs, every cell and line is
// redone from what it shows and gives the section's own ȳ and I.
TEST(SectionSteps, RandomSectionsHoldInEveryCell) {
  std::mt19937 random(2718);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto mm = [&](double from, double to) {
    return std::round((from + (to - from) * unit(random)) * 10) / 1e4;
  };
  for (int k = 0; k < 300; ++k) {
    const double h = mm(60, 900);
    const double b = mm(40, 400);
    const double tw = mm(3, std::min(40.0, b * 1e3));
    const double tf = mm(3, std::min(60.0, h * 1e3 / 3));
    section::section_properties p;
    switch (k % 4) {
      case 0:
        p = section::t_section(h, b, tw, tf);
        break;
      case 1: {
        const double room = std::min((b - tw) / 2, (h - 2 * tf) / 2) * 1e3;
        p = section::i_section(h, b, tw, tf, mm(0.1, std::max(0.2, room)));
        break;
      }
      case 2:
        p = section::box_section(h, b, mm(1, std::min(b, h) * 1e3 / 2 - 1));
        break;
      default:
        p = section::tube_section(h, mm(1, h * 1e3 / 2 - 1));
        break;
    }
    SCOPED_TRACE("section " + std::to_string(k));
    const worked_beam c = worked(cantilever_of(p, 3, 10));
    expect_every_line_holds(c.w, step_kind::section);
    expect_the_table_holds(c.w);
    expect_formulas_give_the_cells(c);
    // Dimensions in tenths of a millimetre put many a centroid on a midpoint
    // of four digits, where its bits decide the rounding: ȳ as the table
    // shows it is the section's to a unit of the fourth digit.
    EXPECT_LE(std::fabs(shown(c.w, step_kind::section, "ȳ") - p.centroid),
              last_digit_unit(p.centroid));
    EXPECT_EQ(shown(c.w, step_kind::section, "I"), at_shown_digits(p.i));
  }
}

TEST(SectionSteps, TheExampleBeamShowsItsReportedStressesAndChecks) {
  std::ifstream in(std::string{KIRIS_DIAGRAM_EXAMPLES} + "/ipe-section.toml");
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const beam_file_result file = read_beam_file(text, "ipe-section.toml");
  ASSERT_TRUE(file.parsed);
  const worked_beam c = worked(*file.parsed);
  for (const step_kind kind :
       {step_kind::section, step_kind::data, step_kind::stresses, step_kind::checks}) {
    expect_every_line_holds(c.w, kind);
  }
  expect_the_table_holds(c.w);
  expect_formulas_give_the_cells(c);
  const section::section_properties& p = c.b.section->properties;
  EXPECT_EQ(at_shown_digits(shown(c.w, step_kind::section, "ȳ")), at_shown_digits(p.centroid));
  EXPECT_EQ(shown(c.w, step_kind::section, "I"), at_shown_digits(p.i));
  EXPECT_EQ(shown(c.w, step_kind::data, "I"), at_shown_digits(p.i));
  EXPECT_EQ(shown(c.w, step_kind::stresses, "σ"), at_shown_digits(c.strength.bending.stress));
  EXPECT_EQ(shown(c.w, step_kind::stresses, "τ"), at_shown_digits(c.strength.shear.stress));
  // One line and one verdict per check, in the order the beam reports them.
  std::vector<double> ratios;
  std::vector<bool> verdicts;
  for (const step& st : c.w.steps) {
    if (st.kind != step_kind::checks) {
      continue;
    }
    for (const step_item& item : st.items) {
      if (const auto* eq = std::get_if<equation>(&item)) {
        ratios.push_back(*read(eq->sides.back(), eq->operand_digits));
      } else {
        verdicts.push_back(std::get<note>(item).kind == note_kind::check_holds);
      }
    }
  }
  ASSERT_TRUE(c.strength.checks);
  ASSERT_EQ(ratios.size(), c.strength.checks->size());
  ASSERT_EQ(verdicts.size(), c.strength.checks->size());
  for (std::size_t k = 0; k < ratios.size(); ++k) {
    EXPECT_EQ(ratios[k], at_shown_digits((*c.strength.checks)[k].ratio));
    EXPECT_EQ(verdicts[k], (*c.strength.checks)[k].holds);
  }
  // 90 kNm over W = 557 cm³ is just above 160 MPa: only that check fails.
  EXPECT_FALSE((*c.strength.checks)[0].holds);
}

}  // namespace
}  // namespace kiris::diagram

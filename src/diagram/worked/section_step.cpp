// The section worked from its parts as in a textbook's table: the formulas
// of each kind of part's A_i and I_i, then one row a part (A_i, y_i,
// A_i·y_i, I_i, d_i, A_i·d_i²) and a row of sums, the centroid and I from
// those sums by the parallel-axis theorem, and the section moduli.
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "text/significant_digits.h"
#include "worked/steps.h"

namespace kiris::diagram {

namespace {

using section::part_figure;
using section::section_part;
using section::section_properties;

// The columns of the table of parts, in their order.
enum column : std::size_t { area, height, moment, own, offset, transfer, column_count };

double shown(double v, int digits) {
  return significant_value(v, digits);
}

// A number of the table, or one put in from it, at the table's digits.
struct shown_at {
  int digits;
  math_node operator()(double v) const {
    math_node n = result(v);
    n.digits = digits;
    return n;
  }
};

// a − b with the digits their difference holds exactly: no finer than the
// last shown digit of the coarser of them.
math_node difference(double a, double b) {
  const double d = a - b;
  const double noise = 1e-12 * std::fmax(std::fabs(a), std::fabs(b));
  int digits = 1;
  while (digits < 17 && std::fabs(shown(d, digits) - d) > noise) {
    ++digits;
  }
  return shown_at{digits}(std::fabs(d) <= noise ? 0.0 : shown(d, digits));
}

// The table as a student fills it in at `digits` significant digits: each
// product and sum worked from the cells as shown, ȳ from the shown sums and
// each d_i from that ȳ as shown.
struct filled_table {
  table t;
  double centroid = 0;  // ȳ as shown
  double sum_own = 0;   // ΣI_i as shown
  double sum_transfer = 0;
  double i = 0;  // ΣI_i + ΣA_i·d_i² from the sums as shown
  double sum_area = 0;
  double sum_moment = 0;
};

filled_table filled(const section_properties& p, int digits) {
  const shown_at cell{digits};
  filled_table f;
  const math_node a_i = symbol("A", "i");
  const math_node d_i = symbol("d", "i");
  f.t.header = {a_i,
                symbol("y", "i"),
                product({a_i, symbol("y", "i")}),
                symbol("I", "i"),
                d_i,
                product({a_i, raised(d_i, 2)})};
  f.t.units = {"m²", "m", "m³", "m⁴", "m", "m⁴"};
  double area_total = 0;
  double moment_total = 0;
  double own_total = 0;
  std::vector<double> heights;
  for (std::size_t k = 0; k < p.parts.size(); ++k) {
    const section_part& part = p.parts[k];
    const double a = shown(part.area, digits);
    const double y = shown(part.y, digits);
    const double ay = shown(a * y, digits);
    const double i_own = shown(part.i_own, digits);
    area_total += a;
    moment_total += ay;
    own_total += i_own;
    heights.push_back(y);
    table_row row{part.kind, std::to_string(k + 1),
                  std::vector<std::optional<math_node>>(column_count)};
    row.cells[area] = cell(a);
    row.cells[height] = cell(y);
    row.cells[moment] = cell(ay);
    row.cells[own] = cell(i_own);
    f.t.rows.push_back(std::move(row));
  }
  f.sum_area = shown(area_total, digits);
  f.sum_moment = shown(moment_total, digits);
  f.sum_own = shown(own_total, digits);
  f.centroid = shown(f.sum_moment / f.sum_area, digits);
  double transfer_total = 0;
  for (std::size_t k = 0; k < f.t.rows.size(); ++k) {
    table_row& row = f.t.rows[k];
    const math_node d = difference(heights[k], f.centroid);
    const double ad2 = shown(row.cells[area]->value * d.value * d.value, digits);
    transfer_total += ad2;
    row.cells[offset] = d;
    row.cells[transfer] = cell(ad2);
  }
  f.sum_transfer = shown(transfer_total, digits);
  f.i = f.sum_own + f.sum_transfer;
  f.t.sums = std::vector<std::optional<math_node>>(column_count);
  f.t.sums[area] = cell(f.sum_area);
  f.t.sums[moment] = cell(f.sum_moment);
  f.t.sums[own] = cell(f.sum_own);
  f.t.sums[transfer] = cell(f.sum_transfer);
  return f;
}

// ȳ or I from the table as the section's own: alike at the digits the later
// steps show, or the same to the last bits, as a centroid at a midpoint of
// those digits (430.75 mm) is whichever way the bits round it.
bool gives(double from_table, double own) {
  return shown(from_table, shown_digits) == shown(own, shown_digits) ||
         std::fabs(from_table - own) <= 1e-12 * std::fabs(own);
}

// The fewest digits at which the table gives the section's own ȳ and I;
// three more than a result's at most, which keep the table readable and
// still give I to one unit of its last digit.
filled_table table_of(const section_properties& p) {
  constexpr int most = shown_digits + 3;
  for (int digits = shown_digits;; ++digits) {
    filled_table f = filled(p, digits);
    if (digits == most || (gives(f.centroid, p.centroid) && gives(f.i, p.i))) {
      return f;
    }
  }
}

// The symbols of the parts in `indices` equal, then the formula.
std::vector<math_node> named(const char* name, const std::vector<std::size_t>& indices) {
  std::vector<math_node> sides;
  sides.reserve(indices.size());
  for (const std::size_t k : indices) {
    sides.push_back(symbol(name, std::to_string(k + 1)));
  }
  return sides;
}

math_node signed_side(math_node formula, bool hole) {
  return hole ? sum({term(std::move(formula), true)}) : formula;
}

std::vector<math_node> with(std::vector<math_node> sides, std::vector<math_node> more) {
  sides.insert(sides.end(), more.begin(), more.end());
  return sides;
}

void pin_operands(math_node& node, int digits) {
  if (node.kind == node_kind::number && node.as == shown_as::operand) {
    node.as = shown_as::result;
    node.digits = digits;
  }
  for (math_node& part : node.parts) {
    pin_operands(part, digits);
  }
}

// A formula's line with its numbers at the fewest digits, from its result's,
// that give the result to the last digit it shows: the table's cells show
// more digits than the four every other line is held to.
void add_formula(worked_builder& w, std::vector<math_node> sides, const char* unit) {
  const math_node& last = sides.back();
  const double target = significant_value(last.value, last.digits);
  int digits = last.digits;
  for (bool holds = false; !holds && digits < 17;) {
    holds = true;
    for (std::size_t k = 0; k + 1 < sides.size(); ++k) {
      const std::optional<double> v = evaluate_shown(sides[k], digits, {});
      const double scale = target != 0 ? target : largest_term(sides[k], digits, {});
      holds = holds && (!v || std::fabs(*v - target) <= last_digit_unit(scale, last.digits));
    }
    digits += holds ? 0 : 1;
  }
  for (math_node& side : sides) {
    pin_operands(side, digits);
  }
  w.add_equation(std::move(sides), unit);
}

// y_i of each part of `same` from where it stands: a rectangle's or a
// disc's bottom and half its height; fillets' flange face and their
// centroid's reach e, as shown.
void height_formulas(worked_builder& w, const section_properties& p,
                     const std::vector<std::size_t>& same, int digits,
                     const std::optional<math_node>& reach = std::nullopt) {
  const shown_at cell{digits};
  for (const std::size_t k : same) {
    const section_part& part = p.parts[k];
    std::vector<math_node> sides{symbol("y", std::to_string(k + 1))};
    if (reach) {
      const bool below = part.shape.up < 0;
      sides.push_back(sum({operand(part.shape.base), term(symbol("e"), below)}));
      sides.push_back(sum({operand(part.shape.base), term(*reach, below)}));
    } else {
      const double across =
          part.shape.figure == part_figure::rectangle ? part.shape.h : part.shape.d;
      std::vector<math_node> terms;
      if (part.shape.base != 0) {
        terms.push_back(operand(part.shape.base));
      }
      terms.push_back(fraction(operand(across), data_number(2)));
      sides.push_back(sum(std::move(terms)));
    }
    sides.push_back(cell(part.y));
    add_formula(w, std::move(sides), unit_length);
  }
}

// A formula as a student writes it, then with its numbers put in.
struct formula {
  math_node symbols;
  math_node numbers;
};

// A part's A and I by its figure's formulas, with a minus sign for a hole,
// then each part's height.
void area_and_inertia(worked_builder& w, const section_properties& p,
                      const std::vector<std::size_t>& same, int digits, const formula& area,
                      const formula& inertia) {
  const shown_at cell{digits};
  const section_part& part = p.parts[same.front()];
  const bool hole = part.area < 0;
  add_formula(w,
              with(named("A", same), {signed_side(area.symbols, hole),
                                      signed_side(area.numbers, hole), cell(part.area)}),
              "m²");
  add_formula(w,
              with(named("I", same), {signed_side(inertia.symbols, hole),
                                      signed_side(inertia.numbers, hole), cell(part.i_own)}),
              "m⁴");
  height_formulas(w, p, same, digits);
}

void rectangle_formulas(worked_builder& w, const section_properties& p,
                        const std::vector<std::size_t>& same, int digits) {
  const section_part& part = p.parts[same.front()];
  const std::string i = std::to_string(same.front() + 1);
  const math_node b = operand(part.shape.b);
  const math_node h = operand(part.shape.h);
  area_and_inertia(w, p, same, digits, {product({symbol("b", i), symbol("h", i)}), product({b, h})},
                   {fraction(product({symbol("b", i), raised(symbol("h", i), 3)}), data_number(12)),
                    fraction(product({b, raised(h, 3)}), data_number(12))});
}

void disc_formulas(worked_builder& w, const section_properties& p,
                   const std::vector<std::size_t>& same, int digits) {
  const section_part& part = p.parts[same.front()];
  const std::string i = std::to_string(same.front() + 1);
  const math_node d = operand(part.shape.d);
  // π·d^power/over
  const auto of_pi = [&](int power, int over) {
    return formula{
        fraction(product({symbol("π"), raised(symbol("d", i), power)}), data_number(over)),
        fraction(product({operand(std::numbers::pi), raised(d, power)}), data_number(over))};
  };
  area_and_inertia(w, p, same, digits, of_pi(2, 4), of_pi(4, 64));
}

// n fillets at one height: A_i = n·(1 − π/4)·r², and about the part's own
// axis, e from the face, I_i = n·(1 − 5π/16)·r⁴ − A_i·e².
void fillet_formulas(worked_builder& w, const section_properties& p,
                     const std::vector<std::size_t>& same, int digits) {
  const section_part& part = p.parts[same.front()];
  const shown_at cell{digits};
  const double pi = std::numbers::pi;
  const double r = part.shape.r;
  const math_node n = data_number(part.shape.count);
  const math_node pi_sym = symbol("π");
  const auto minus_pi = [&](double whole, int times, int over) {
    return group(sum({data_number(whole),
                      term(fraction(times == 1 ? pi_sym : product({data_number(times), pi_sym}),
                                    data_number(over)),
                           true)}));
  };
  w.add_note(note_kind::fillet_parts, {n});
  add_formula(w,
              with(named("A", same),
                   {product({n, minus_pi(1, 1, 4), raised(symbol("r"), 2)}),
                    product({n, operand(1 - pi / 4), raised(operand(r), 2)}), cell(part.area)}),
              "m²");
  const double e = (10 - 3 * pi) / (12 - 3 * pi) * r;
  const math_node e_sym = symbol("e");
  add_formula(
      w,
      {e_sym,
       product({fraction(sum({data_number(10), term(product({data_number(3), pi_sym}), true)}),
                         sum({data_number(12), term(product({data_number(3), pi_sym}), true)})),
                symbol("r")}),
       product({operand((10 - 3 * pi) / (12 - 3 * pi)), operand(r)}), cell(e)},
      unit_length);
  const math_node a_sym = symbol("A", std::to_string(same.front() + 1));
  add_formula(w,
              with(named("I", same),
                   {sum({product({n, minus_pi(1, 5, 16), raised(symbol("r"), 4)}),
                         term(product({a_sym, raised(e_sym, 2)}), true)}),
                    sum({product({n, operand(1 - 5 * pi / 16), raised(operand(r), 4)}),
                         term(product({operand(part.area), raised(operand(e), 2)}), true)}),
                    cell(part.i_own)}),
              "m⁴");
  height_formulas(w, p, same, digits, cell(e));
}

// Of one figure and one size, so that one line gives both their cells: a
// flange's thickness taken as the difference of two heights is the other's
// to its last bits only, and their A and I may round apart.
bool same_figure(const section_part& a, const section_part& b, int digits) {
  const auto near = [](double u, double v) {
    return std::fabs(u - v) <= 1e-12 * std::fmax(std::fabs(u), std::fabs(v));
  };
  return a.shape.figure == b.shape.figure && near(a.shape.b, b.shape.b) &&
         near(a.shape.h, b.shape.h) && near(a.shape.d, b.shape.d) && near(a.shape.r, b.shape.r) &&
         a.shape.count == b.shape.count && shown(a.area, digits) == shown(b.area, digits) &&
         shown(a.i_own, digits) == shown(b.i_own, digits);
}

// Each figure's formulas once, for every part of that figure and size.
void part_formulas(worked_builder& w, const section_properties& p, int digits) {
  std::vector<bool> done(p.parts.size());
  bool outline = false;
  for (const part_figure figure :
       {part_figure::rectangle, part_figure::disc, part_figure::square_fillets}) {
    bool noted = false;
    for (std::size_t k = 0; k < p.parts.size(); ++k) {
      const section_part& part = p.parts[k];
      outline = outline || part.shape.figure == part_figure::outline;
      if (done[k] || part.shape.figure != figure) {
        continue;
      }
      std::vector<std::size_t> same;
      for (std::size_t j = k; j < p.parts.size(); ++j) {
        if (!done[j] && same_figure(part, p.parts[j], digits)) {
          same.push_back(j);
          done[j] = true;
        }
      }
      if (figure == part_figure::rectangle) {
        if (!noted) {
          w.add_note(note_kind::rectangle_parts, {});
        }
        rectangle_formulas(w, p, same, digits);
      } else if (figure == part_figure::disc) {
        if (!noted) {
          w.add_note(note_kind::disc_parts, {});
        }
        disc_formulas(w, p, same, digits);
      } else {
        fillet_formulas(w, p, same, digits);
      }
      noted = true;
    }
  }
  if (outline) {
    w.add_note(note_kind::outline_parts, {});
  }
}

}  // namespace

void section_step(worked_builder& w) {
  if (!w.b.section) {
    return;
  }
  const section_properties& p = w.b.section->properties;
  w.begin(step_kind::section);
  const filled_table f = table_of(p);
  const int digits = f.t.rows.front().cells[area]->digits;
  const shown_at cell{digits};
  part_formulas(w, p, digits);
  w.add_note(note_kind::section_parts, {});
  w.out.steps.back().items.emplace_back(f.t);
  const math_node centroid = symbol("ȳ");
  const math_node sum_a = symbol("ΣA", "i");
  w.add_equation({centroid, fraction(product({sum_a, symbol("y", "i")}), sum_a),
                  fraction(cell(f.sum_moment), cell(f.sum_area)), cell(f.centroid)},
                 unit_length);
  w.i_shown = result(p.i);
  math_node transfers = cell(std::fabs(f.sum_transfer));
  transfers.minus = f.sum_transfer < 0;
  w.add_equation(
      {symbol("I"), sum({symbol("ΣI", "i"), product({sum_a, raised(symbol("d", "i"), 2)})}),
       sum({cell(f.sum_own), transfers}), w.i_shown},
      "m⁴");
  w.add_equation({symbol("W", "t"), fraction(symbol("I"), sum({symbol("h"), term(centroid, true)})),
                  fraction(operand(p.i), sum({operand(p.height), term(operand(p.centroid), true)})),
                  result(p.w_top)},
                 "m³");
  w.add_equation({symbol("W", "b"), fraction(symbol("I"), centroid),
                  fraction(operand(p.i), operand(p.centroid)), result(p.w_bottom)},
                 "m³");
}

}  // namespace kiris::diagram

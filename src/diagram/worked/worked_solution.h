// The hand calculation of a solved beam as data, step by step: what a
// student writes, each equation with its numbers put in, built from the beam
// and its solution (never solved again); the html and text writers render it.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/beam_solution.h"
#include "model/beam.h"
#include "section/section_properties.h"
#include "text/units.h"
#include "worked/math_expression.h"

namespace kiris::diagram {

enum class step_kind {
  convention,      // the signs and units
  data,            // the beam, its loads and EI
  free_body,       // the unknown reactions, the distributed loads' resultants
  equilibrium,     // ΣF = 0, ΣM = 0, the reactions when statics decides them
  bending_moment,  // M(x) in singularity brackets
  integration,     // EI·θ(x) and EI·v(x)
  boundary,        // the conditions at the supports and what they give
  constants,       // C1, C2, the slopes at the ends
  deflection,      // y at x_b
  extremes,        // where V = 0 and θ = 0
  results,         // the table
  section,         // the section's parts, its centroid, I and W
  stresses,        // σ and τ where they are largest
  checks,          // each limit against what the beam carries
  hinged_parts,    // a determinate hinged beam taken apart at its hinges
};

// Sentences the writers word in each language; `args` fill them in order.
enum class note_kind {
  sign_convention,
  support,              // args: x; `support` says which kind, `name` its letter
  point_load,           // args: P, x; name: its symbol's index
  moment_load,          // args: M, x
  distributed_load,     // args: w at the start, w at the end, from, to
  unknowns,             // args: the unknown reactions' symbols
  resultant,            // the distributed loads stand for their resultants
  determinate,          // the reactions follow from statics
  indeterminate,        // args: the degree; the redundants stay unknown
  bracket_rule,         // ⟨x − a⟩ⁿ is zero left of a
  integration_rule,     // each bracket integrated on its own
  conditions,           // v = 0 at each support, θ = 0 at each fixed one
  system,               // the whole linear system follows
  kiris_c,              // c of kiris is the value above
  kiris_y,              // y of kiris is the value above
  zero_bracket,         // args: the one point right of x_b, whose bracket is 0
  zero_brackets,        // args: the points right of x_b, whose brackets are 0
  x_b_outside,          // args: x_b
  shear_zero,           // args: x, M, segment from, to
  moment_at_point,      // args: x, M: an extreme at a support, a load or an end
  slope_zero,           // args: x, y, segment from, to
  deflection_at_point,  // args: x, y: at an end or a breakpoint
  uniform_load,         // args: w, from, to
  elimination,          // each unknown solved for and put into the other rows
  system_solution,      // the unknowns, the last found first
  section_parts,        // each part's A, y, I, d and A·d², measured from the bottom
  rectangle_parts,      // A = b·h and I = b·h³/12 of the rectangles after it
  disc_parts,           // A = πd²/4 and I = πd⁴/64 of the discs after it
  fillet_parts,         // args: how many fillets a part has; a fillet's A, e and I
  outline_parts,        // the parts of no formula are worked from their outlines
  critical_bottom,      // args: x, M: |σ| is largest there, at the bottom fibre
  critical_top,         // args: x, M: the same at the top fibre
  critical_shear,       // args: x, V: |τ| is largest there, at the centroidal axis
  check_holds,          // args: the ratio, at most 1, and the x it is largest at
  check_fails,          // args: the ratio, above 1, and x
  hinge,                // args: x, the jump's symbol
  spring_stiffness,     // args: k's symbol, k; name: the support's letter
  rotational_spring,    // args: k_θ's symbol, k_θ; name: the same
  settlement,           // args: δ's symbol, δ; name: the same
  hinged_determinate,   // statics with the hinges' conditions decides the reactions
  hinge_conditions,     // M = 0 at each hinge, summed from the left
  hinge_jump_rule,      // a hinge's jump enters EI·θ and EI·v as its own bracket
  spring_condition,     // args: R's symbol, k's; name: the support's letter
  settled_condition,    // args: δ's symbol; name: the same
  rotation_condition,   // args: M's symbol, k_θ's; name: the same
  hinged_parts_rule,    // the parts and the forces H their hinges pass
  hinged_part,          // args: from, to
  segment_stiffness,    // args: from, to, E, I: a segment's own, the beam's where it gives none
  factor_rule,          // each segment's curvature as f = EI₀/EI times M
  curvature_rule,       // EI₀·κ = f·M term by term, re-expanded where f changes
  factor_change,        // args: x, f left of it, f right of it, the change
  curvature_integral,   // EI₀·v″ = EI₀·κ integrated term by term
  stepped_hinge_jump,   // hinge_jump_rule with the reference EI₀ of a beam of segments
};

struct note {
  note_kind kind = note_kind::sign_convention;
  std::vector<math_node> args;
  std::string name;
  support_kind support = support_kind::pin;
};

// sides[0] = sides[1] = ...; the last side, when a number, is the result in
// `unit`. Operands show `operand_digits` significant digits, as many as the
// equation needs to hold when redone from its shown numbers.
struct equation {
  std::optional<math_node> label;  // what the equation states: ΣF, v(x_B) = 0
  std::vector<math_node> sides;
  std::string unit;
  int operand_digits = 4;
};

// A row of a table: the part it stands for, its index i and a number or
// nothing in each column.
struct table_row {
  section::part_kind part = section::part_kind::rectangle;
  std::string index;
  std::vector<std::optional<math_node>> cells;
};

// Numbers in columns, each headed by its symbol and unit, the rows' cells
// as shown and a last row of the sums of the columns that have one. Every
// number is a result at its own digits.
struct table {
  std::vector<math_node> header;
  std::vector<std::string> units;
  std::vector<table_row> rows;
  std::vector<std::optional<math_node>> sums;
};

using step_item = std::variant<note, equation, table>;

struct step {
  step_kind kind = step_kind::convention;
  std::vector<step_item> items;
};

enum class result_kind {
  reaction_force,   // name: the support's letter
  reaction_moment,  // the same
  slope_left,
  slope_right,
  deflection_at_x_b,
  max_deflection,
  max_moment,
  min_moment,
  max_shear,
  hinge_deflection,  // at a hinge, x its place
  hinge_slope_left,
  hinge_slope_right,
};

struct result_row {
  result_kind kind = result_kind::reaction_force;
  std::string name;
  double x = 0;
  double value = 0;
};

struct worked_solution {
  int number = 0;  // the case's place in the input, from 1
  std::string title;
  bool from_answers = false;
  std::vector<step> steps;
  std::vector<result_row> results;
  // Every unknown the calculation names, with its value: what a reader puts
  // in once the step that finds it is done.
  symbol_values knowns;
};

worked_solution work_out(int number, const beam& b, const beam_solution& s,
                         const beam_summary& summary);

// The symbol of support k's letter: A, B, ..., Z, then S27, S28.
std::string support_letter(std::size_t k);

// The units of the results, as both languages write them.
inline constexpr const char* unit_force = units::force;
inline constexpr const char* unit_moment = units::moment;
inline constexpr const char* unit_stiffness = units::stiffness;
inline constexpr const char* unit_length = units::length;
inline constexpr const char* unit_slope = units::slope;
inline constexpr const char* unit_deflection = units::deflection;
inline constexpr const char* unit_spring = units::spring;
inline constexpr const char* unit_rotational_spring = units::rotational_spring;

}  // namespace kiris::diagram

// A line too long for the room beside the plots breaks after its value,
// and its x goes on an indented line of its own.
#include "writers/svg/svg_table.h"

#include <cmath>
#include <optional>
#include <string>

#include "analysis/hinge_values.h"
#include "strength/beam_strength.h"
#include "text/number_text.h"
#include "text/significant_digits.h"
#include "text/support_names.h"
#include "text/units.h"
#include "writers/svg/label_placement.h"
#include "writers/svg/svg_layout.h"

namespace kiris::diagram {

namespace {

// This must match the font-size="12" that draw_table writes, or text_width measures the lines at
// the wrong size.
constexpr double table_font = 12;
constexpr double line_pitch = 17;
constexpr double group_gap = 10;
constexpr double row_indent = 8;

// draw_table breaks long lines by searching for this exact ", x = " text. Changing the text here
// means changing the search there too.
std::string at_x(double x) {
  return ", x = " + significant_text(x) + " m";
}

std::string value_with_unit(std::string_view symbol, double value, std::string_view unit) {
  std::string text{symbol};
  text += " = ";
  text += significant_text(value);
  text += ' ';
  text += unit;
  return text;
}

// "|σ| = 161.6 ≤ 160.0 MPa: does not hold": the condition, and whether the
// beam meets it; its x is the extreme's in the rows above.
std::string check_text(const limit_check& c, const page_words& words) {
  // The symbol is |y| unless the check is of bending or shear stress. Only a deflection check uses
  // the deflection unit; both stress checks use the stress unit.
  const bool deflection = c.what == check_kind::deflection;
  const char* unit = deflection ? units::deflection : units::stress;
  std::string_view symbol = "|y|";
  if (c.what == check_kind::bending_stress) {
    symbol = "|σ|";
  } else if (c.what == check_kind::shear_stress) {
    symbol = "|τ|";
  }
  std::string text{symbol};
  text += " = ";
  text += significant_text(c.value);
  text += " ≤ ";
  text += significant_text(c.allowed);
  text += ' ';
  text += unit;
  text += ": ";
  text += c.holds ? words.holds : words.does_not_hold;
  return text;
}

}  // namespace

std::string reaction_text(std::size_t k, double force) {
  return value_with_unit(support_symbol("R", k), force, units::force);
}

std::string couple_text(std::size_t k, double moment, const page_words& words) {
  // The couple is written as its magnitude, and its sign is carried only by the sense in words.
  // When couple_sense gives no words, nothing is appended after the unit, not even a space.
  std::string text = value_with_unit(support_symbol("M", k), std::fabs(moment), units::moment);
  const std::string_view sense = couple_sense(moment, words);
  if (!sense.empty()) {
    text += ' ';
    text += sense;
  }
  return text;
}

std::string extreme_text(std::string_view words, const located_value& v, named_unit name) {
  std::string text{words};
  text += ": ";
  text += value_with_unit(name.symbol, v.value, name.unit);
  text += at_x(v.x);
  return text;
}

// The groups come in a fixed order: reactions, slopes, deflection, hinges, moment, shear and
// checks. The hinges group appears only when the solution has hinge values. The checks group
// appears only when strength_of returns checks.
std::vector<table_line> table_lines(const drawn_case& drawn, const page_words& words) {
  const beam_summary& s = drawn.summary;
  const std::string largest{words.largest};
  const std::string smallest{words.smallest};
  std::vector<table_line> lines;
  auto heading = [&](std::string_view text) { lines.push_back({std::string{text}, true}); };
  auto row = [&](std::string text) { lines.push_back({std::move(text), false}); };
  heading(words.reactions);
  const auto& reactions = drawn.solution.reactions;
  for (std::size_t k = 0; k < reactions.size(); ++k) {
    row(reaction_text(k, reactions[k].force) + at_x(reactions[k].x));
    if (reactions[k].moment) {
      row(couple_text(k, *reactions[k].moment, words) + at_x(reactions[k].x));
    }
  }
  heading(words.slope);
  row(value_with_unit("θ(0)", s.slope_left, units::slope));
  row(value_with_unit("θ(L)", s.slope_right, units::slope));
  heading(words.deflection);
  // y at x_b is listed only when the summary holds it. When it does not, the deflection group
  // holds only its largest value.
  if (s.at_x_b) {
    row(value_with_unit("y(x_b = " + significant_text(s.at_x_b->x) + " m)", s.at_x_b->value,
                        units::deflection));
  }
  row(extreme_text(largest + " |y|", s.max_deflection, {"y", units::deflection}));
  const std::vector<hinge_values> hinges = values_at_hinges(drawn.solution);
  if (!hinges.empty()) {
    heading(words.hinges);
    for (const hinge_values& h : hinges) {
      row(value_with_unit("y", h.y, units::deflection) + at_x(h.x));
      row(value_with_unit("θ " + std::string{words.left}, h.slope_left, units::slope));
      row(value_with_unit("θ " + std::string{words.right}, h.slope_right, units::slope));
    }
  }
  heading(words.moment);
  row(extreme_text(largest + " M", s.max_moment, {"M", units::moment}));
  row(extreme_text(smallest + " M", s.min_moment, {"M", units::moment}));
  heading(words.shear);
  // A magnitude has no sign: the shear's sign says only which way it acts.
  row(value_with_unit(largest + " |V|", std::fabs(s.max_shear.value), units::force) +
      at_x(s.max_shear.x));
  const std::optional<beam_strength> strength = strength_of(drawn.beam, drawn.solution, s);
  if (strength && strength->checks) {
    heading(words.checks);
    for (const limit_check& c : *strength->checks) {
      row(check_text(c, words));
    }
  }
  return lines;
}

void draw_table(svg_elements& svg, const drawn_case& drawn, const page_words& words) {
  // The room for a row runs from its indent to the panel's margin: 960 − 4 − 680 − 8 = 268 px.
  const double room = panel_width - panel_margin - table_left - row_indent;
  double y = first_plot_top;
  bool first = true;
  for (const table_line& line : table_lines(drawn, words)) {
    if (line.heading) {
      // Each heading after the first is set off from the group before it by an extra 10 px.
      if (!first) {
        y += group_gap;
      }
      svg.text({table_left, y}, line.text, anchor::start, "font-size=\"12\" font-weight=\"bold\"");
      y += line_pitch;
      first = false;
      continue;
    }
    // The line is cut at its last ", x = ". For "R_A = 37.50 kN, x = 0 m" the first line keeps the
    // comma, giving "R_A = 37.50 kN,". The second line skips the comma and space, giving "x = 0
    // m", and is drawn 24 px in from table_left.
    const std::size_t cut = line.text.rfind(", x = ");
    // A line with no x is written whole even when it is wider than the room.
    if (text_width(line.text, table_font) <= room || cut == std::string::npos) {
      svg.text({table_left + row_indent, y}, line.text, anchor::start, "font-size=\"12\"");
    } else {
      svg.text({table_left + row_indent, y}, line.text.substr(0, cut + 1), anchor::start,
               "font-size=\"12\"");
      y += line_pitch;
      svg.text({table_left + 3 * row_indent, y}, line.text.substr(cut + 2), anchor::start,
               "font-size=\"12\"");
    }
    y += line_pitch;
  }
}

}  // namespace kiris::diagram

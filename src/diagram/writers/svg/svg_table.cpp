// A line too long for the room beside the plots breaks after its value,
// and its x goes on an indented line of its own.
#include "writers/svg/svg_table.h"

#include "text/number_text.h"
#include "writers/svg/label_placement.h"
#include "writers/svg/svg_layout.h"

namespace kiris::diagram {

namespace {

constexpr double table_font = 12;
constexpr double line_pitch = 17;
constexpr double group_gap = 10;
constexpr double row_indent = 8;

std::string value_text(double value) {
  std::string text;
  append_label_number(text, value, table_digits);
  return text;
}

std::string at_x(double x) {
  return ", x = " + value_text(x) + " m";
}

std::string value_with_unit(std::string_view symbol, double value, std::string_view unit) {
  std::string text{symbol};
  text += " = ";
  text += value_text(value);
  text += ' ';
  text += unit;
  return text;
}

}  // namespace

std::string extreme_text(std::string_view words, const located_value& v, named_unit name) {
  std::string text{words};
  text += ": ";
  text += value_with_unit(name.symbol, v.value, name.unit);
  text += at_x(v.x);
  return text;
}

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
    const std::string number = std::to_string(k + 1);
    row(value_with_unit("R" + number, reactions[k].force, "kN") + at_x(reactions[k].x));
    if (reactions[k].moment) {
      row(value_with_unit("M" + number, *reactions[k].moment, "kNm") + at_x(reactions[k].x));
    }
  }
  heading(words.slope);
  row(value_with_unit("θ(0)", s.slope_left, "mrad"));
  row(value_with_unit("θ(L)", s.slope_right, "mrad"));
  heading(words.deflection);
  if (s.at_x_b) {
    row(value_with_unit("y(x_b = " + value_text(s.at_x_b->x) + " m)", s.at_x_b->value, "mm"));
  }
  row(extreme_text(largest + " |y|", s.max_deflection, {"y", "mm"}));
  heading(words.moment);
  row(extreme_text(largest + " M", s.max_moment, {"M", "kNm"}));
  row(extreme_text(smallest + " M", s.min_moment, {"M", "kNm"}));
  heading(words.shear);
  row(extreme_text(largest + " |V|", s.max_shear, {"V", "kN"}));
  return lines;
}

void draw_table(svg_elements& svg, const drawn_case& drawn, const page_words& words) {
  const double room = panel_width - panel_margin - table_left - row_indent;
  double y = first_plot_top;
  bool first = true;
  for (const table_line& line : table_lines(drawn, words)) {
    if (line.heading) {
      if (!first) {
        y += group_gap;
      }
      svg.text({table_left, y}, line.text, anchor::start, "font-size=\"12\" font-weight=\"bold\"");
      y += line_pitch;
      first = false;
      continue;
    }
    const std::size_t cut = line.text.rfind(", x = ");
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

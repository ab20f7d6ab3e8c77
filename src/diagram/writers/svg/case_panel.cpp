// One case's panel: the title line, the sketch, the four plots on one x
// axis and the table, stacked, then a known section and its stresses; and the svg element that
// holds panels.
#include "writers/svg/case_panel.h"

#include <array>
#include <optional>

#include "text/number_text.h"
#include "text/units.h"
#include "text/utf8_text.h"
#include "writers/svg/label_placement.h"
#include "writers/svg/notable_points.h"
#include "writers/svg/plot_panel.h"
#include "writers/svg/section_panel.h"
#include "writers/svg/svg_elements.h"
#include "writers/svg/svg_layout.h"
#include "writers/svg/svg_sketch.h"
#include "writers/svg/svg_table.h"

namespace kiris::diagram {

namespace {

// Both ends count as on the beam, so an x_b of exactly 0 or of the length is marked on the plots.
bool on_beam(const beam& b, double x) {
  return x >= 0 && x <= b.length;
}

// The data line gives the given values: x_b only when it is set, with the page's off-beam word in
// parentheses when it lies outside [0, L].
std::string data_line(const beam& b, const page_words& words) {
  // A section's I is computed, not given: it is shown at the digits the
  // worked solution and the table give a result.
  const std::string i = b.section ? significant_text(b.i) : typeset_answer(b.i);
  std::string data = "L = " + typeset_answer(b.length) + " m, E = " + typeset_answer(b.e) +
                     " GPa, I = " + i + " m⁴";
  if (b.x_b) {
    data += ", x_b = " + typeset_answer(*b.x_b) + " m";
    if (!on_beam(b, *b.x_b)) {
      data += " (";
      data += words.off_beam;
      data += ')';
    }
  }
  return data;
}

}  // namespace

// Every coordinate below is relative to the group opened at `top_y`, which the closing end_group
// pairs with, so one panel can be stacked at any height.
void draw_case_panel(std::string& out, const drawn_case& drawn, const page_words& words,
                     double top_y) {
  svg_elements svg(out);
  svg.begin_group(top_y);
  const beam& b = drawn.beam;
  std::string title{words.load_case};
  title += ' ';
  title += std::to_string(drawn.number);
  if (!b.title.empty()) {
    title += ": ";
    title += utf8::displayable(b.title);  // measured as it will be shown
  }
  svg.text({20, 30}, title, anchor::start, "font-size=\"17\" font-weight=\"bold\"");
  // The data follow the title on its line, or under it when it is long.
  const double title_end = 20 + text_width(title, 17, true);
  // A 120-pixel title ends at 140, and 140 + 16 ≤ 180, so the data sit at (180, 30). A 150-pixel
  // title ends at 170, and 186 > 180, so the data drop to (20, 48). The sketch then starts 6
  // pixels under the data baseline.
  const point data_at = title_end + 16 <= 180 ? point{180, 30} : point{20, 48};
  svg.text(data_at, data_line(b, words), anchor::start, "font-size=\"12\" fill=\"#555\"");
  // The sketch, all four plots, their ticks and the one x axis share this scale, so a given x
  // lines up in every part of the panel.
  const x_scale xs(drawn.solution.span());
  draw_sketch(svg, drawn, xs, words, data_at.y + 6);

  const axis_ticks x_ticks = choose_x_ticks(xs);
  const beam_summary& s = drawn.summary;
  const std::array<plot_style, 4> plots{{
      {quantity::shear, words.shear, "#b26a00", "fill=\"#e6911e\" fill-opacity=\"0.18\"", true,
       false},
      {quantity::moment, words.moment, "#1565c0", "fill=\"#1565c0\" fill-opacity=\"0.15\"", true,
       false},
      {quantity::slope, words.slope, "#2e7d32", "fill=\"none\"", false, false},
      {quantity::deflection, words.deflection, "#c0392b", "fill=\"#c0392b\" fill-opacity=\"0.12\"",
       true, true},
  }};
  const std::string largest{words.largest};
  for (std::size_t k = 0; k < plots.size(); ++k) {
    // Plot k lies k pitches below the first. The deflection plot, at k = 3, lies at first_plot_top
    // + 3·plot_pitch.
    const double top = first_plot_top + plot_pitch * static_cast<double>(k);
    const plot_panel panel(xs, top, plots[k], sample_curve(drawn.solution, plots[k].q));
    plot_marks marks;
    // An x_b off the beam is not marked on the plots; only the data line reports it.
    if (b.x_b && on_beam(b, *b.x_b)) {
      marks.x_b = *b.x_b;
    }
    // Only the first plot, shear, names x_b, so the name appears once per panel.
    marks.name_x_b = k == 0;
    if (plots[k].q == quantity::moment) {
      marks.marked = largest_moment_magnitude(s);
      marks.marked_text = extreme_text(largest + " |M|", *marks.marked, {"M", units::moment});
    } else if (plots[k].q == quantity::deflection) {
      marks.marked = s.max_deflection;
      marks.marked_text =
          extreme_text(largest + " |y|", s.max_deflection, {"y", units::deflection});
    }
    panel.draw(svg, x_ticks, notable_points(drawn.solution, plots[k].q), marks);
    // Only after the last plot is the shared x axis drawn, 15 pixels below that plot's bottom.
    if (k + 1 == plots.size()) {
      draw_x_axis(svg, x_ticks, xs, top + plot_height + 15, words.abscissa);
    }
  }
  const std::optional<beam_strength> strength = strength_of(b, drawn.solution, s);
  draw_table(svg, drawn, words);
  // The section and its stresses are drawn only when strength_of gives a strength.
  if (strength) {
    draw_section_panel(svg, *b.section, *strength, words, panel_height);
  }
  // The rule sits one pixel above the panel's bottom, whose height includes the section's room, so
  // stacked panels stay separated.
  const double height = panel_height_of(b);
  svg.line({0, height - 1}, {panel_width, height - 1}, "stroke=\"#bbb\" stroke-width=\"1\"");
  svg.end_group();
}

double panel_height_of(const beam& b) {
  return panel_height + section_room(b);
}

// The tag's attributes are written first and then closed by the ">"; the element itself stays open
// for the caller's panels.
void open_svg_element(std::string& out, double height) {
  svg_elements svg(out);
  std::string view_box{"0 0 "};
  append_coordinate(view_box, panel_width);
  view_box += ' ';
  append_coordinate(view_box, height);
  svg.open("svg")
      .attribute("xmlns", "http://www.w3.org/2000/svg")
      .attribute("version", "1.1")
      .attribute("width", panel_width)
      .attribute("height", height)
      .attribute("viewBox", view_box)
      .attribute("font-family", "DejaVu Sans, Verdana, sans-serif");
  out += ">\n";
  svg.open("rect").attribute("width", "100%").attribute("height", "100%").close("fill=\"white\"");
}

// One case at the top, in an element exactly its own height.
std::string svg_drawing(const drawn_case& drawn, language lang) {
  std::string out;
  open_svg_element(out, panel_height_of(drawn.beam));
  draw_case_panel(out, drawn, words_for(lang), 0);
  out += "</svg>\n";
  return out;
}

}  // namespace kiris::diagram

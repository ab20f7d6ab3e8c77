// The loads are drawn first, so the beam is drawn over their arrow tips;
// their labels stand above the arrows, where no other load's arrows are.
#include "diagram/svg_sketch.h"

#include <array>
#include <string>

#include "diagram/label_placement.h"
#include "diagram/number_text.h"

namespace kiris::diagram {

namespace {

// Used only to measure R1's text when choosing where it fits.
constexpr double sketch_font = 11;

std::string answer_text(double value) {
  std::string text;
  append_answer(text, value);
  return text;
}

// The result has the name, " = ", the value's answer text passed through append_with_minus_sign, a
// space and the unit, as in "P = … kN".
std::string with_unit(std::string_view name, double value, std::string_view unit) {
  std::string text{name};
  text += " = ";
  append_with_minus_sign(text, answer_text(value));
  text += ' ';
  text += unit;
  return text;
}

// The shaft stops 8 px short of the tip, on the tail's side, and the triangle fills the rest, so
// one routine draws arrows pointing down or up. With tail 95 and tip 121, the line ends at 113 and
// the head runs from 113 to 121.
void draw_arrow(svg_elements& svg, double x, double tail, double tip, std::string_view colour) {
  std::string style{"stroke=\""};
  style += colour;
  style += "\" stroke-width=\"2\"";
  const double head = tip > tail ? tip - 8 : tip + 8;
  svg.line({x, tail}, {x, head}, style);
  std::string fill{"fill=\""};
  fill += colour;
  fill += '"';
  const std::array<point, 3> triangle{{{x, tip}, {x - 5, head}, {x + 5, head}}};
  svg.polygon(triangle, fill);
}

}  // namespace

void draw_sketch(svg_elements& svg, const drawn_case& drawn, const x_scale& xs,
                 const labels& words) {
  const load_case& b = drawn.beam;
  const beam_summary& s = drawn.summary;
  const double end_of_w = w_end(b);
  // A distributed load is drawn only when it is nonzero and ends past where it starts.
  if (b.w != 0 && end_of_w > b.x_w1) {
    const double x0 = xs.px(b.x_w1);
    const double x1 = xs.px(end_of_w);
    svg.line({x0, 95}, {x1, 95}, "stroke=\"#2e7d32\" stroke-width=\"1.5\"");
    // There is about one arrow per 22 px, both ends included, and never fewer than two. A 110 px
    // stretch gives 110/22 + 1 = 6 arrows, 22 px apart.
    const int arrows = std::max(2, static_cast<int>((x1 - x0) / 22) + 1);
    for (int k = 0; k < arrows; ++k) {
      const double x = x0 + (x1 - x0) * k / (arrows - 1);
      // Page y grows downward, so a positive w points from the line at 95 down onto the beam's
      // top.
      if (b.w > 0) {
        draw_arrow(svg, x, 95, beam_top, "#2e7d32");
      } else {
        draw_arrow(svg, x, beam_top, 95, "#2e7d32");
      }
    }
    svg.text({(x0 + x1) / 2, 89}, with_unit("w", b.w, "kN/m"), anchor::middle,
             "font-size=\"11\" fill=\"#2e7d32\"");
  }
  if (b.t_y != 0) {
    const double x = xs.px(b.x_p);
    if (b.t_y > 0) {
      draw_arrow(svg, x, 66, beam_top, "#c0392b");
    } else {
      draw_arrow(svg, x, beam_top, 66, "#c0392b");
    }
    // Within 40 px of a plot edge, the label is anchored so that it runs away from that edge
    // instead of past it.
    const anchor a = x < plot_left + 40    ? anchor::start
                     : x > plot_right - 40 ? anchor::end
                                           : anchor::middle;
    svg.text({x, 60}, with_unit("P", b.t_y, "kN"), a, "font-size=\"11\" fill=\"#c0392b\"");
  }
  svg.rect({plot_left, beam_top, plot_right, beam_bottom},
           "fill=\"#b0bec5\" stroke=\"#222\" stroke-width=\"1\"");
  if (b.mo != 0) {
    // A positive Mo turns clockwise on the page, as it raises R2.
    const double x = xs.px(b.x_mo);
    const double r = 17;
    const double y = (beam_top + beam_bottom) / 2;
    svg.path(path_data{}.move_to({x - r, y}).arc_to({x + r, y}, r, true),
             "fill=\"none\" stroke=\"#1565c0\" stroke-width=\"2\"");
    // The arrowhead sits at the end of the arc that the moment turns towards: the right end for a
    // positive Mo.
    const double tip_x = b.mo > 0 ? x + r : x - r;
    const std::array<point, 3> head{{{tip_x, y + 6}, {tip_x - 5, y - 4}, {tip_x + 5, y - 4}}};
    svg.polygon(head, "fill=\"#1565c0\"");
    svg.text({x + r + 4, y - 16}, with_unit("Mo", b.mo, "kNm"), anchor::start,
             "font-size=\"11\" fill=\"#1565c0\"");
  }
  // Both ends get a pin triangle. The left one then gets a ground line, and the right one gets two
  // rollers and a lower ground line.
  for (double x : {plot_left, plot_right}) {
    const std::array<point, 3> pin{
        {{x, beam_bottom}, {x - 10, beam_bottom + 17}, {x + 10, beam_bottom + 17}}};
    svg.polygon(pin, "fill=\"white\" stroke=\"#222\" stroke-width=\"1.5\"");
  }
  svg.line({plot_left - 14, beam_bottom + 19}, {plot_left + 14, beam_bottom + 19},
           "stroke=\"#222\" stroke-width=\"2\"");
  svg.circle({plot_right - 5, beam_bottom + 21}, 3, "fill=\"white\" stroke=\"#222\"");
  svg.circle({plot_right + 5, beam_bottom + 21}, 3, "fill=\"white\" stroke=\"#222\"");
  svg.line({plot_right - 14, beam_bottom + 25}, {plot_right + 14, beam_bottom + 25},
           "stroke=\"#222\" stroke-width=\"2\"");
  std::string r1 = "R1 = ";
  append_label_number(r1, s.r1, 4);
  r1 += " kN";
  std::string r2 = "R2 = ";
  append_label_number(r2, s.r2, 4);
  r2 += " kN";
  // R1 reads leftward from its support, or under it when the margin is too
  // narrow for it.
  const double r1_width = text_width(r1, sketch_font);
  // R1 goes left of its support only if its text still ends at least panel_margin from the panel's
  // left edge.
  if (plot_left - 16 - r1_width >= panel_margin) {
    svg.text({plot_left - 16, beam_bottom + 14}, r1, anchor::end, "font-size=\"11\"");
  } else {
    svg.text({panel_margin, beam_bottom + 38}, r1, anchor::start, "font-size=\"11\"");
  }
  svg.text({plot_right + 16, beam_bottom + 14}, r2, anchor::start, "font-size=\"11\"");
  // The x_b mark is drawn only for a position on the span, so a negative x_b hides it.
  if (b.x_b >= 0 && b.x_b <= b.k_b) {
    const double x = xs.px(b.x_b);
    const std::array<point, 3> mark{
        {{x, beam_bottom + 2}, {x - 4, beam_bottom + 9}, {x + 4, beam_bottom + 9}}};
    svg.polygon(mark, "fill=\"#7a4fb0\"");
    svg.text({x, beam_bottom + 21}, "x_b", anchor::middle, "font-size=\"10\" fill=\"#7a4fb0\"");
  }
  // The dimension line always runs from plot_left to plot_right with end ticks, since the sketch
  // is drawn to the plots' scale whatever the length.
  const double dim_y = 172;
  svg.line({plot_left, dim_y}, {plot_right, dim_y}, "stroke=\"#666\" stroke-width=\"1\"");
  svg.line({plot_left, dim_y - 4}, {plot_left, dim_y + 4}, "stroke=\"#666\" stroke-width=\"1\"");
  svg.line({plot_right, dim_y - 4}, {plot_right, dim_y + 4}, "stroke=\"#666\" stroke-width=\"1\"");
  std::string span_text{words.span};
  span_text += " L = " + answer_text(b.k_b) + " m";
  svg.text({(plot_left + plot_right) / 2, dim_y + 14}, span_text, anchor::middle,
           "font-size=\"11\" fill=\"#444\"");
}

}  // namespace kiris::diagram

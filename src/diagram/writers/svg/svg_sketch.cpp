// The loads are drawn first, so the beam is drawn over their arrow tips;
// every label is placed after all the arrows are known, so none sits on a
// load's arrows, a support or another label.
#include "writers/svg/svg_sketch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "text/number_text.h"
#include "text/units.h"
#include "writers/svg/label_placement.h"
#include "writers/svg/sketch_segments.h"
#include "writers/svg/sketch_supports.h"
#include "writers/svg/svg_table.h"

namespace kiris::diagram {

namespace {

constexpr double sketch_font = 11;
constexpr double point_load_tail = beam_top - 55;
constexpr double block_height = 48;  // the arrows of the largest w
constexpr double reaction_tail = support_foot + 34;
constexpr double dimension_y = reaction_tail + 14;

constexpr std::string_view point_colour = "#c0392b";
constexpr std::string_view moment_colour = "#1565c0";
constexpr std::string_view spread_colour = "#2e7d32";
constexpr std::string_view reaction_colour = "#5d4037";

std::string fill_of(std::string_view colour) {
  std::string text{"fill=\""};
  text += colour;
  text += '"';
  return text;
}

std::string stroke_of(std::string_view colour) {
  std::string text{"stroke=\""};
  text += colour;
  text += '"';
  return text;
}

// A point a label stands beside, and the order its four places are tried in.
struct anchor_point {
  point at;
  placement_order order;
};

// What the sketch has drawn that its labels must keep clear of, and the
// labels waiting for a place, each with the point it belongs to and maybe a
// second one it may stand beside instead.
class sketch_labels {
 public:
  explicit sketch_labels(box area) : placer_(area) {}
  label_placer& placer() { return placer_; }

  void want(point at, std::string text, std::string_view colour, placement_order order,
            std::optional<anchor_point> also = std::nullopt) {
    wanted_.push_back({{at, order}, std::move(text), std::string{colour}, also});
  }

  void write(svg_elements& svg) {
    for (const auto& w : wanted_) {
      const double width = text_width(w.text, sketch_font);
      // Beside its first point, else beside its second, else further out.
      anchor_point by = w.first;
      std::optional<box> b = placer_.place_near(by.at, width, sketch_font, by.order);
      if (!b && w.also) {
        by = *w.also;
        b = placer_.place_near(by.at, width, sketch_font, by.order);
      }
      if (!b) {
        by = w.first;
        b = placer_.place_near(by.at, width, sketch_font, by.order, true);
      }
      if (b) {
        std::string presentation = "font-size=\"11\" ";
        presentation += fill_of(w.colour);
        svg.text(baseline_of(*b, sketch_font), w.text, anchor::start, presentation);
        // A label that found room only away from what it names is tied to
        // it by a thin leader, which the later labels keep clear of.
        const point near{std::clamp(by.at.x, b->x0, b->x1), std::clamp(by.at.y, b->y0, b->y1)};
        if (std::hypot(near.x - by.at.x, near.y - by.at.y) > 14) {
          std::string stroke = stroke_of(w.colour);
          stroke += " stroke-width=\"0.6\"";
          svg.line(by.at, near, stroke);
          placer_.avoid_segment(by.at, near);
        }
      }
    }
  }

 private:
  struct wanted_label {
    anchor_point first;
    std::string text;
    std::string colour;
    std::optional<anchor_point> also;
  };
  label_placer placer_;
  std::vector<wanted_label> wanted_;
};

// An arrow from `tail` to `tip`, either way up; the labels keep off it.
void draw_arrow(svg_elements& svg, sketch_labels& labels, double x, double tail, double tip,
                std::string_view colour, double width = 2) {
  const double length = std::fabs(tip - tail);
  std::string stroke = stroke_of(colour);
  stroke += " stroke-width=\"";
  append_label_number(stroke, width, 3);
  stroke += '"';
  labels.placer().avoid_segment({x, tail}, {x, tip});
  if (length < 9) {
    // Too short for a head: the line alone shows where the load is small.
    if (length > 0) {
      svg.line({x, tail}, {x, tip}, stroke);
    }
    return;
  }
  const double head = tip > tail ? tip - 8 : tip + 8;
  svg.line({x, tail}, {x, head}, stroke);
  const std::array<point, 3> triangle{{{x, tip}, {x - 5, head}, {x + 5, head}}};
  svg.polygon(triangle, fill_of(colour));
  labels.placer().avoid({x - 5, std::min(tip, head), x + 5, std::max(tip, head)});
}

// A curved arrow around (x, beam_middle), clockwise on the page when
// `clockwise`, as a positive couple turns.
void draw_couple(svg_elements& svg, sketch_labels& labels, double x, double r, bool clockwise,
                 std::string_view colour) {
  std::string stroke = "fill=\"none\" ";
  stroke += stroke_of(colour);
  stroke += " stroke-width=\"2\"";
  svg.path(path_data{}.move_to({x - r, beam_middle}).arc_to({x + r, beam_middle}, r, true), stroke);
  const double tip_x = clockwise ? x + r : x - r;
  const std::array<point, 3> head{
      {{tip_x, beam_middle + 6}, {tip_x - 5, beam_middle - 4}, {tip_x + 5, beam_middle - 4}}};
  svg.polygon(head, fill_of(colour));
  labels.placer().avoid({x - r - 5, beam_middle - r, x + r + 5, beam_middle + 6});
}

double largest_intensity(const beam& b) {
  double largest = 0;
  for (const load& l : b.loads) {
    if (l.kind == load_kind::distributed) {
      largest = std::max({largest, std::fabs(l.value), std::fabs(l.value_to)});
    }
  }
  return largest;
}

// A block of arrows whose length follows |w|, pointing down where w is
// downward; its outline joins the arrows' far ends.
void draw_spread(svg_elements& svg, sketch_labels& labels, const x_scale& xs, const load& l,
                 double largest) {
  const double x0 = xs.px(l.x);
  const double x1 = xs.px(l.to);
  auto intensity = [&](double t) { return l.value + (l.value_to - l.value) * t; };
  auto reach = [&](double w) { return beam_top - block_height * std::fabs(w) / largest; };
  const int arrows = std::max(2, static_cast<int>((x1 - x0) / 22) + 1);
  std::vector<point> outline;
  for (int k = 0; k < arrows; ++k) {
    const double t = static_cast<double>(k) / (arrows - 1);
    const double x = x0 + (x1 - x0) * t;
    const double w = intensity(t);
    const double far = reach(w);
    if (w > 0) {
      draw_arrow(svg, labels, x, far, beam_top, spread_colour, 1.5);
    } else {
      draw_arrow(svg, labels, x, beam_top, far, spread_colour, 1.5);
    }
    // Where w changes sign, the outline comes down to the beam.
    if (k > 0) {
      const double before = intensity(static_cast<double>(k - 1) / (arrows - 1));
      if ((before < 0 && w > 0) || (before > 0 && w < 0)) {
        const double t0 = l.value / (l.value - l.value_to);
        outline.push_back({x0 + (x1 - x0) * t0, beam_top});
      }
    }
    outline.push_back({x, far});
  }
  path_data d;
  d.move_to(outline.front());
  for (std::size_t k = 1; k < outline.size(); ++k) {
    d.line_to(outline[k]);
  }
  svg.path(d, "fill=\"none\" stroke=\"#2e7d32\" stroke-width=\"1.5\"");
  labels.placer().avoid_polyline(outline);
  const std::string_view name = "w";
  if (l.value == l.value_to) {
    labels.want({(x0 + x1) / 2, std::min(outline.front().y, beam_top) - 2},
                with_unit(name, typeset_answer(l.value), "kN/m"), spread_colour,
                {.above_first = true, .left_first = true});
    return;
  }
  labels.want({x0, std::min(outline.front().y, beam_top) - 2},
              with_unit(name, typeset_answer(l.value), "kN/m"), spread_colour,
              {.above_first = true, .left_first = true});
  labels.want({x1, std::min(outline.back().y, beam_top) - 2},
              with_unit(name, typeset_answer(l.value_to), "kN/m"), spread_colour,
              {.above_first = true, .left_first = false});
}

void draw_load(svg_elements& svg, sketch_labels& labels, const x_scale& xs, const load& l,
               double largest, bool answers) {
  const double x = xs.px(l.x);
  switch (l.kind) {
    case load_kind::point:
      if (l.value > 0) {
        draw_arrow(svg, labels, x, point_load_tail, beam_top, point_colour);
      } else {
        draw_arrow(svg, labels, x, beam_top, point_load_tail, point_colour);
      }
      labels.want({x, point_load_tail}, with_unit("P", typeset_answer(l.value), units::force),
                  point_colour, {.above_first = true});
      return;
    case load_kind::moment:
      draw_couple(svg, labels, x, 17, l.value > 0, moment_colour);
      labels.want({x + 17, beam_middle - 17},
                  with_unit(answers ? "Mo" : "M", typeset_answer(l.value), units::moment),
                  moment_colour, {.above_first = true});
      return;
    case load_kind::distributed:
      draw_spread(svg, labels, xs, l, largest);
      return;
  }
}

}  // namespace

void draw_sketch(svg_elements& svg, const drawn_case& drawn, const x_scale& xs,
                 const page_words& words, double free_from) {
  const beam& b = drawn.beam;
  const bool answers = b.origin == beam_origin::answers;
  sketch_labels labels({panel_margin, free_from, panel_width - panel_margin, dimension_y - 3});
  const double largest = largest_intensity(b);
  for (const load& l : b.loads) {
    if (l.kind == load_kind::distributed) {
      draw_load(svg, labels, xs, l, largest, answers);
    }
  }
  for (const load& l : b.loads) {
    if (l.kind == load_kind::point) {
      draw_load(svg, labels, xs, l, largest, answers);
    }
  }
  const box beam_box{plot_left, beam_top, plot_right, beam_bottom};
  svg.rect(beam_box, "fill=\"#b0bec5\" stroke=\"#222\" stroke-width=\"1\"");
  labels.placer().avoid(beam_box);
  std::vector<support_label> segment_labels;
  draw_segments(svg, b, xs, segment_labels);
  for (const load& l : b.loads) {
    if (l.kind == load_kind::moment) {
      draw_load(svg, labels, xs, l, largest, answers);
    }
  }
  std::vector<support_label> support_labels;
  for (std::size_t k = 0; k < b.supports.size(); ++k) {
    const support& s = b.supports[k];
    draw_support(svg, labels.placer(), s, xs.px(s.x), s.x < b.length / 2, support_labels);
  }
  for (const hinge& h : b.hinges) {
    draw_hinge(svg, labels.placer(), xs.px(h.x));
  }
  for (support_label& l : support_labels) {
    labels.want(l.at, std::move(l.text), support_label_colour, l.order);
  }
  for (support_label& l : segment_labels) {
    labels.want(l.at, std::move(l.text), support_label_colour, l.order);
  }
  // The reactions as they act on the beam, in the order of the supports.
  const auto& reactions = drawn.solution.reactions;
  for (std::size_t k = 0; k < reactions.size(); ++k) {
    const reaction& r = reactions[k];
    const double x = xs.px(r.x);
    const double top = reaction_tip(b.supports[k]);
    if (r.force > 0) {
      draw_arrow(svg, labels, x, reaction_tail, top, reaction_colour);
    } else if (r.force < 0) {
      draw_arrow(svg, labels, x, top, reaction_tail, reaction_colour);
    }
    labels.want({x, reaction_tail - 6}, reaction_text(k, r.force), reaction_colour,
                {.above_first = false, .left_first = r.x > b.length / 2});
    if (r.moment) {
      const double radius = 26;
      const double centre = r.x < b.length / 2 ? x + 4 : x - 4;
      if (*r.moment != 0) {
        draw_couple(svg, labels, centre, radius, *r.moment > 0, reaction_colour);
      }
      // Where loads crowd the arc's top, the couple is named under the beam,
      // beside its support and its force, rather than far off.
      const bool right_end = r.x > b.length / 2;
      labels.want(
          {centre, beam_middle - radius}, couple_text(k, *r.moment, words), reaction_colour,
          {.above_first = true, .left_first = right_end},
          anchor_point{{centre, beam_bottom}, {.above_first = false, .left_first = right_end}});
    }
  }
  if (b.x_b && *b.x_b >= 0 && *b.x_b <= b.length) {
    const double x = xs.px(*b.x_b);
    const std::array<point, 3> mark{
        {{x, beam_bottom + 2}, {x - 4, beam_bottom + 9}, {x + 4, beam_bottom + 9}}};
    svg.polygon(mark, "fill=\"#7a4fb0\"");
    labels.placer().avoid({x - 4, beam_bottom + 2, x + 4, beam_bottom + 9});
    labels.want({x, beam_bottom + 9}, "x_b", "#7a4fb0", {.above_first = false});
  }
  svg.line({plot_left, dimension_y}, {plot_right, dimension_y},
           "stroke=\"#666\" stroke-width=\"1\"");
  svg.line({plot_left, dimension_y - 4}, {plot_left, dimension_y + 4},
           "stroke=\"#666\" stroke-width=\"1\"");
  svg.line({plot_right, dimension_y - 4}, {plot_right, dimension_y + 4},
           "stroke=\"#666\" stroke-width=\"1\"");
  std::string span_text{words.span};
  span_text += " L = " + typeset_answer(b.length) + " m";
  svg.text({(plot_left + plot_right) / 2, dimension_y + 14}, span_text, anchor::middle,
           "font-size=\"11\" fill=\"#444\"");
  labels.write(svg);
}

}  // namespace kiris::diagram

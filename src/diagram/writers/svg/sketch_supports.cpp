// A settled support is drawn a fixed few pixels lower whatever its δ: the
// sketch is not to the scale of the deflection, and δ is written beside it.
#include "writers/svg/sketch_supports.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "text/number_text.h"
#include "text/units.h"

namespace kiris::diagram {

namespace {

constexpr std::string_view support_style = "fill=\"white\" stroke=\"#222\" stroke-width=\"1.5\"";
constexpr std::string_view ground_style = "stroke=\"#222\" stroke-width=\"2\"";
constexpr std::string_view thin_style = "fill=\"none\" stroke=\"#222\" stroke-width=\"1.2\"";
constexpr double settled_drop = 8;

// Only a positive settlement sinks the drawing; a negative one is labelled but drawn at the beam.
double drop_of(const support& s) {
  return s.settlement > 0 ? settled_drop : 0;
}

// The ground line reaches 16 px past the beam's top and bottom, and the hatching leans away from
// the beam, to the left when the wall is on the left.
void draw_wall(svg_elements& svg, label_placer& placer, const support& s, double x,
               bool wall_on_left) {
  const double drop = drop_of(s);
  const double top = beam_top - 16 + drop;
  const double bottom = beam_bottom + 16 + drop;
  const double out = wall_on_left ? -1 : 1;
  svg.line({x, top}, {x, bottom}, ground_style);
  // Each stroke runs from 6 px lower at the wall up to 7 px out, so the last one may end below the
  // wall's bottom.
  for (double y = top; y < bottom; y += 6) {
    svg.line({x, y + 6}, {x + out * 7, y}, "stroke=\"#222\" stroke-width=\"1\"");
  }
  // The placer's box is 8 px wide on the hatched side, a pixel past the strokes.
  placer.avoid({std::min(x, x + out * 8), top, std::max(x, x + out * 8), bottom});
}

// A zig-zag from the beam down to its ground line, as a spring is drawn.
double draw_spring(svg_elements& svg, double x) {
  // The spring is not lowered by a settlement. Six half-waves lie between from and to, 16 px
  // apart; each corner sits mid-way along its half-wave, alternately 6 px right and left.
  const double ground = beam_bottom + 25;
  const double from = beam_bottom + 4;
  const double to = ground - 5;
  constexpr int half_waves = 6;
  path_data d;
  d.move_to({x, beam_bottom}).line_to({x, from});
  for (int k = 0; k < half_waves; ++k) {
    const double y = from + (to - from) * (k + 0.5) / half_waves;
    d.line_to({k % 2 == 0 ? x + 6 : x - 6, y});
  }
  d.line_to({x, to}).line_to({x, ground});
  svg.path(d, thin_style);
  return ground;
}

// A pin's triangle, on wheels for a roller; its ground line's height.
double draw_triangle(svg_elements& svg, const support& s, double x) {
  // For a pin the ground line is 2 px under the base. For a roller the wheels' centres are 21 px
  // down and their radius 3, so the line at 25 runs just under them.
  const double apex = beam_bottom + drop_of(s);
  const std::array<point, 3> triangle{{{x, apex}, {x - 10, apex + 17}, {x + 10, apex + 17}}};
  svg.polygon(triangle, support_style);
  if (s.kind != support_kind::roller) {
    return apex + 19;
  }
  svg.circle({x - 5, apex + 21}, 3, "fill=\"white\" stroke=\"#222\"");
  svg.circle({x + 5, apex + 21}, 3, "fill=\"white\" stroke=\"#222\"");
  return apex + 25;
}

// A coil about the beam's axis at x, its outer end tied to the ground.
void draw_coil(svg_elements& svg, label_placer& placer, double x, double ground) {
  constexpr int steps = 40;
  constexpr double turns = 2;
  constexpr double inner = 2;
  constexpr double outer = 14;
  // The start is set so that after two turns the spiral ends at π/4 and radius 14, about 9.9 px
  // right of x and below the axis. From there its tail runs down to the ground line.
  const double start = std::numbers::pi / 4 - turns * 2 * std::numbers::pi;
  path_data d;
  point end{};
  for (int k = 0; k <= steps; ++k) {
    const double t = static_cast<double>(k) / steps;
    const double angle = start + t * turns * 2 * std::numbers::pi;
    const double r = inner + (outer - inner) * t;
    end = {x + r * std::cos(angle), beam_middle + r * std::sin(angle)};
    if (k == 0) {
      d.move_to(end);
    } else {
      d.line_to(end);
    }
  }
  d.line_to({x + 14, ground});
  svg.path(d, "fill=\"none\" stroke=\"#222\" stroke-width=\"1.5\"");
  placer.avoid({x - outer, beam_middle - outer, x + outer, ground});
}

}  // namespace

std::string with_unit(std::string_view name, const std::string& value, std::string_view unit) {
  std::string text{name};
  text += " = ";
  text += value;
  text += ' ';
  text += unit;
  return text;
}

void draw_support(svg_elements& svg, label_placer& placer, const support& s, double x,
                  bool wall_on_left, std::vector<support_label>& labels) {
  const double drop = drop_of(s);
  if (drop > 0) {
    // The gap the support sank by, between the beam and where it now holds.
    svg.line({x, beam_bottom}, {x, beam_bottom + drop},
             "stroke=\"#222\" stroke-width=\"1\" stroke-dasharray=\"2,2\"");
  }
  // Any nonzero δ is labelled, its value scaled by 1000.
  if (s.settlement != 0) {
    labels.push_back({{x - 12, beam_bottom + drop + 8},
                      with_unit("δ", typeset_answer(s.settlement * 1000), units::deflection),
                      {.above_first = false, .left_first = true}});
  }
  // A wall ends the drawing here, with no ground line and no coil, even when k_rotation is set.
  if (s.kind == support_kind::fixed) {
    draw_wall(svg, placer, s, x, wall_on_left);
    return;
  }
  double ground = 0;
  if (s.kind == support_kind::spring) {
    ground = draw_spring(svg, x);
    labels.push_back({{x + 7, beam_bottom + 13},
                      with_unit("k", typeset_answer(s.k), units::spring),
                      {.above_first = false, .left_first = false}});
  } else {
    ground = draw_triangle(svg, s, x);
  }
  svg.line({x - 14, ground}, {x + 14, ground}, ground_style);
  // The box starts at the beam's bottom, so it also covers the gap of a sunk support.
  placer.avoid({x - 14, beam_bottom, x + 14, ground + 1});
  if (s.k_rotation) {
    // The coil comes after the ground is known, since its tail ends on that line.
    draw_coil(svg, placer, x, ground);
    labels.push_back({{x + 14, beam_top - 6},
                      with_unit("k_θ", typeset_answer(*s.k_rotation), units::rotational_spring),
                      {.above_first = true, .left_first = false}});
  }
}

double reaction_tip(const support& s) {
  // For a wall this is 2 px under its bottom (beam_bottom + 16); either way it moves down with the
  // support's drop.
  const double foot = s.kind == support_kind::fixed ? beam_bottom + 18 : support_foot + 2;
  return foot + drop_of(s);
}

void draw_hinge(svg_elements& svg, label_placer& placer, double x) {
  constexpr double r = 4.5;
  svg.circle({x, beam_middle}, r, "fill=\"white\" stroke=\"#222\" stroke-width=\"1.5\"");
  placer.avoid({x - r - 1, beam_middle - r - 1, x + r + 1, beam_middle + r + 1});
}

}  // namespace kiris::diagram

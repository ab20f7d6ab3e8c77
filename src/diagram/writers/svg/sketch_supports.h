// The supports and hinges of the sketch as engineers draw them: a pin's
// triangle, a roller's wheels, a fixed end's wall, a spring's zig-zag, a
// rotational spring's coil, a settled support drawn lower, a hinge's open
// circle; each keeps the labels clear of it and asks for the labels it needs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/beam.h"
#include "writers/svg/label_placement.h"
#include "writers/svg/svg_elements.h"
#include "writers/svg/svg_layout.h"

namespace kiris::diagram {

inline constexpr double beam_middle = (beam_top + beam_bottom) / 2;
inline constexpr double support_foot = beam_bottom + 26;

// A sketch's label: "k = 2000 kN/m".
std::string with_unit(std::string_view name, const std::string& value, std::string_view unit);

// A label a support asks for, placed once every arrow is drawn.
struct support_label {
  point at;
  std::string text;
  placement_order order;
};

inline constexpr std::string_view support_label_colour = "#222";

// Support `s` at x on the page; a fixed end's wall is hatched on the left
// when `wall_on_left`.
void draw_support(svg_elements& svg, label_placer& placer, const support& s, double x,
                  bool wall_on_left, std::vector<support_label>& labels);

// Where a support's reaction arrow ends: under its foot, lower when the
// support has settled.
double reaction_tip(const support& s);

// A hinge's open circle on the beam, drawn over it.
void draw_hinge(svg_elements& svg, label_placer& placer, double x);

}  // namespace kiris::diagram

// One plot of a quantity along the beam: its frame, round ticks, zero line
// and curve, the x_b line, the marked extreme and the values worth reading,
// each label where it covers nothing; and the x axis under the plots.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/beam_extrema.h"
#include "writers/svg/axis_ticks.h"
#include "writers/svg/curve_samples.h"
#include "writers/svg/drawing_geometry.h"
#include "writers/svg/notable_points.h"
#include "writers/svg/svg_elements.h"
#include "writers/svg/svg_layout.h"

namespace kiris::diagram {

struct plot_style {
  quantity q;
  std::string_view title;
  std::string_view stroke;
  std::string_view fill;  // the attributes of the area under the curve
  bool filled;
  bool downward;  // the deflection is drawn as the beam bends, downward
};

// The values of one plot on the page: the ticks' range fills its height,
// growing upward, or downward for the deflection.
class value_scale {
 public:
  value_scale(const axis_ticks& ticks, double top, bool downward)
      : ticks_(ticks), top_(top), downward_(downward) {}
  double py(double v) const;
  const axis_ticks& ticks() const { return ticks_; }

 private:
  axis_ticks ticks_;
  double top_;
  bool downward_;
};

struct plot_marks {
  std::optional<double> x_b;            // the dashed line, when x_b lies on the beam
  bool name_x_b = false;                // the line's name, written on the first plot
  std::optional<located_value> marked;  // the dot and its label
  std::string marked_text;
};

class plot_panel {
 public:
  plot_panel(const x_scale& xs, double top, const plot_style& style, std::vector<sample> samples);

  const value_scale& values() const { return values_; }
  const std::vector<point>& curve() const { return curve_; }  // the samples on the page
  box frame() const { return {plot_left, top_, plot_right, top_ + plot_height}; }

  void draw(svg_elements& svg, const axis_ticks& x_ticks, std::span<const notable_point> notable,
            const plot_marks& marks) const;

 private:
  const x_scale& xs_;
  double top_;
  const plot_style& style_;
  std::vector<sample> samples_;
  value_scale values_;
  std::vector<point> curve_;
};

// Round x ticks over the beam, about eight, fewer where their labels would
// not stand apart under the plots.
axis_ticks choose_x_ticks(const x_scale& xs);
// The boxes of the x ticks' labels on `baseline`, centred under their ticks.
std::vector<box> x_tick_label_boxes(const axis_ticks& ticks, const x_scale& xs, double baseline);
void draw_x_axis(svg_elements& svg, const axis_ticks& ticks, const x_scale& xs, double baseline,
                 std::string_view name);

// A label's text written in the box the placer gave it.
void write_label(svg_elements& svg, const box& b, std::string_view content, double font_size,
                 std::string_view presentation);

}  // namespace kiris::diagram

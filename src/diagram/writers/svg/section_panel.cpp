// The section's pieces are painted in their order, material grey and holes
// or rounded-off corners white, so each takes away what it covers.
#include "writers/svg/section_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "section/section_stress.h"
#include "text/number_text.h"
#include "text/units.h"

namespace kiris::diagram {

namespace {

constexpr double room = 300;
constexpr double drawn_height = 200;  // the tallest the section is drawn
constexpr double drawn_width = 160;   // the widest, leaving room for the height
constexpr double drawing_centre = 190;
constexpr double sigma_axis = 450;
constexpr double tau_axis = 720;
constexpr double stress_reach = 100;  // the largest stress's length
constexpr int tau_samples = 240;
constexpr int refine_samples = 32;
constexpr int arc_steps = 24;
constexpr std::string_view small_text = "font-size=\"11\"";

struct extent {
  double left = 0;
  double right = 0;
};

extent extent_of(const section::section_properties& p) {
  extent e;
  for (const section::section_part& part : p.parts) {
    for (const section::piece& each : part.pieces) {
      if (const auto* poly = std::get_if<section::polygon>(&each.figure)) {
        for (const section::point& v : poly->vertices) {
          e.left = std::min(e.left, v.x);
          e.right = std::max(e.right, v.x);
        }
      } else {
        const auto& s = std::get<section::sector>(each.figure);
        e.left = std::min(e.left, s.centre.x - s.radius);
        e.right = std::max(e.right, s.centre.x + s.radius);
      }
    }
  }
  return e;
}

// A sector as the polygon of its centre and points along its arc.
std::vector<section::point> outline_of(const section::piece& each) {
  if (const auto* poly = std::get_if<section::polygon>(&each.figure)) {
    return poly->vertices;
  }
  const auto& s = std::get<section::sector>(each.figure);
  std::vector<section::point> points;
  const bool whole = s.to - s.from >= 2 * std::numbers::pi - 1e-12;
  if (!whole) {
    points.push_back(s.centre);
  }
  for (int k = 0; k <= arc_steps; ++k) {
    const double a = s.from + (s.to - s.from) * k / arc_steps;
    points.push_back({s.centre.x + s.radius * std::cos(a), s.centre.y + s.radius * std::sin(a)});
  }
  return points;
}

std::string mm_text(double metres) {
  return significant_text(metres * 1e3) + " mm";
}

std::string stress_text(std::string_view symbol, double mpa) {
  std::string text{symbol};
  text += " = ";
  text += significant_text(mpa);
  text += ' ';
  text += units::stress;
  return text;
}

void draw_section(svg_elements& svg, const section::section_properties& p, section_scale at) {
  const extent e = extent_of(p);
  const auto page = [&](section::point v) {
    return point{drawing_centre + at.scale * v.x, at.px(v.y)};
  };
  for (const section::section_part& part : p.parts) {
    for (const section::piece& each : part.pieces) {
      std::vector<point> corners;
      for (const section::point& v : outline_of(each)) {
        corners.push_back(page(v));
      }
      // Each piece is outlined in its own colour, so touching pieces leave
      // no seam and a white one wipes the outline of what it takes away.
      svg.polygon(corners, each.sign > 0
                               ? "fill=\"#8d9aa6\" stroke=\"#8d9aa6\" stroke-width=\"0.6\""
                               : "fill=\"white\" stroke=\"white\" stroke-width=\"0.6\"");
    }
  }
  const double left = drawing_centre + at.scale * e.left;
  const double right = drawing_centre + at.scale * e.right;
  const double top = at.px(p.height);
  const double bottom = at.px(0);
  // The height on the left, the width underneath.
  const double dim_x = left - 16;
  svg.line({dim_x, top}, {dim_x, bottom}, "stroke=\"#333\" stroke-width=\"1\"");
  svg.line({dim_x - 4, top}, {left - 2, top}, "stroke=\"#333\" stroke-width=\"1\"");
  svg.line({dim_x - 4, bottom}, {left - 2, bottom}, "stroke=\"#333\" stroke-width=\"1\"");
  svg.text({dim_x - 6, (top + bottom) / 2 + 4}, "h = " + mm_text(p.height), anchor::end,
           small_text);
  const double dim_y = bottom + 14;
  svg.line({left, dim_y}, {right, dim_y}, "stroke=\"#333\" stroke-width=\"1\"");
  svg.line({left, bottom + 2}, {left, dim_y + 4}, "stroke=\"#333\" stroke-width=\"1\"");
  svg.line({right, bottom + 2}, {right, dim_y + 4}, "stroke=\"#333\" stroke-width=\"1\"");
  svg.text({drawing_centre, dim_y + 14}, "b = " + mm_text(e.right - e.left), anchor::middle,
           small_text);
}

// The centroidal axis through the drawing and both plots.
void draw_centroid(svg_elements& svg, const section::section_properties& p, section_scale at) {
  const double y = at.px(p.centroid);
  const extent e = extent_of(p);
  const double right = drawing_centre + at.scale * e.right;
  svg.line({drawing_centre + at.scale * e.left - 6, y}, {tau_axis + stress_reach + 10, y},
           "stroke=\"#c0392b\" stroke-width=\"1\" stroke-dasharray=\"5,3\"");
  svg.text({right + 6, y - 4}, "ȳ = " + mm_text(p.centroid), anchor::start,
           "font-size=\"11\" fill=\"#c0392b\"");
}

void draw_stress_axis(svg_elements& svg, double axis, section_scale at, double height,
                      std::string_view title, double x) {
  svg.line({axis, at.px(height) - 6}, {axis, at.px(0) + 6}, "stroke=\"#333\" stroke-width=\"1\"");
  std::string text{title};
  text += ", x = ";
  text += significant_text(x);
  text += " m";
  svg.text({axis, at.px(height) - 24}, text, anchor::middle,
           "font-size=\"12\" font-weight=\"bold\"");
}

// σ is linear in the height and zero at the centroid: its largest value
// fixes the line.
void draw_bending(svg_elements& svg, const section::section_properties& p, section_scale at,
                  const bending_peak& peak, const page_words& words) {
  draw_stress_axis(svg, sigma_axis, at, p.height, words.bending_stress, peak.x);
  const double fibre_y = peak.at == fibre::top ? p.height : 0;
  const auto sigma = [&](double y) {
    return peak.stress * (y - p.centroid) / (fibre_y - p.centroid);
  };
  const double per_mpa = peak.stress == 0 ? 0 : stress_reach / std::fabs(peak.stress);
  const std::vector<point> shape{{sigma_axis, at.px(0)},
                                 {sigma_axis + per_mpa * sigma(0), at.px(0)},
                                 {sigma_axis + per_mpa * sigma(p.height), at.px(p.height)},
                                 {sigma_axis, at.px(p.height)}};
  svg.polygon(shape, "fill=\"#1565c0\" fill-opacity=\"0.15\" stroke=\"#1565c0\"");
  for (const double y : {0.0, p.height}) {
    const double value = y == fibre_y ? peak.stress : sigma(y);
    const double end = sigma_axis + per_mpa * value;
    const bool right = value >= 0;
    svg.text({right ? end + 4 : end - 4, at.px(y) + (y == 0 ? 12 : -3)}, stress_text("σ", value),
             right ? anchor::start : anchor::end, small_text);
  }
}

// The height of τ's largest value when that is off the centroidal axis and
// larger than there: a T whose axis lies in its flange has it in the web,
// just under the flange, where the width narrows. Found between the samples
// next to the largest one, closer each round, since it may stand at a step
// of the width.
std::optional<double> off_axis_peak(const section::section_properties& p,
                                    const std::vector<double>& tau, double at_axis) {
  std::size_t best = 0;
  for (std::size_t k = 1; k < tau.size(); ++k) {
    best = std::fabs(tau[k]) > std::fabs(tau[best]) ? k : best;
  }
  const double step = p.height / tau_samples;
  double y = step * static_cast<double>(best);
  double reach = step;
  double largest = std::fabs(section::shear_stress_at(p, 1, y));
  for (int round = 0; round < 4; ++round) {
    const double from = std::max(0.0, y - reach);
    const double to = std::min(p.height, y + reach);
    for (int k = 0; k <= refine_samples; ++k) {
      const double at = from + (to - from) * k / refine_samples;
      const double v = std::fabs(section::shear_stress_at(p, 1, at));
      if (v > largest) {
        largest = v;
        y = at;
      }
    }
    reach = (to - from) / refine_samples;
  }
  const bool apart = std::fabs(y - p.centroid) > 2 * step;
  if (!apart || largest <= std::fabs(at_axis) * (1 + 1e-3)) {
    return std::nullopt;
  }
  return y;
}

// τ = V·Q(y)/(I·b(y)) at heights close enough to read as its curve, with
// its value at the centroidal axis written there, and its largest value
// too where that stands elsewhere.
void draw_shear(svg_elements& svg, const section::section_properties& p, section_scale at,
                const shear_peak& peak, const page_words& words) {
  draw_stress_axis(svg, tau_axis, at, p.height, words.shear_stress, peak.x);
  const double at_axis = section::centroid_shear_stress(p, 1);
  std::vector<double> tau;
  double largest = 0;
  for (int k = 0; k <= tau_samples; ++k) {
    const double y = p.height * k / tau_samples;
    tau.push_back(peak.stress * section::shear_stress_at(p, 1, y) / at_axis);
    largest = std::max(largest, std::fabs(tau.back()));
  }
  const double per_mpa = largest == 0 ? 0 : stress_reach / largest;
  std::vector<point> shape{{tau_axis, at.px(0)}};
  for (int k = 0; k <= tau_samples; ++k) {
    const double y = p.height * k / tau_samples;
    shape.push_back({tau_axis + per_mpa * tau[static_cast<std::size_t>(k)], at.px(y)});
  }
  shape.push_back({tau_axis, at.px(p.height)});
  svg.polygon(shape, "fill=\"#e6911e\" fill-opacity=\"0.18\" stroke=\"#b26a00\"");
  const double end = tau_axis + per_mpa * peak.stress;
  const bool right = peak.stress >= 0;
  svg.circle({end, at.px(p.centroid)}, 2.5, "fill=\"#b26a00\"");
  svg.text({right ? end + 6 : end - 6, at.px(p.centroid) + 14}, stress_text("τ", peak.stress),
           right ? anchor::start : anchor::end, small_text);
  const std::optional<double> off_axis = off_axis_peak(p, tau, at_axis);
  if (off_axis) {
    const double value = peak.stress * section::shear_stress_at(p, 1, *off_axis) / at_axis;
    const double x = tau_axis + per_mpa * value;
    svg.circle({x, at.px(*off_axis)}, 2.5, "fill=\"#b26a00\"");
    // Written above the point towards the axis: beyond the curve's reach
    // lies the panel's edge.
    svg.text({value >= 0 ? x - 6 : x + 6, at.px(*off_axis) - 6},
             stress_text("τ", value) + ", y = " + mm_text(*off_axis),
             value >= 0 ? anchor::end : anchor::start, small_text);
  }
}

}  // namespace

double section_room(const beam& b) {
  return b.section ? room : 0;
}

section_scale section_scale_of(const section::section_properties& p, double top) {
  const extent e = extent_of(p);
  const double scale = std::min(drawn_height / p.height, drawn_width / (e.right - e.left));
  // Centred in the room under its heading, with its width's dimension below.
  const double middle = top + 30 + (drawn_height + 20) / 2;
  return {middle + scale * p.height / 2, scale};
}

void draw_section_panel(svg_elements& svg, const beam_section& section,
                        const beam_strength& strength, const page_words& words, double top) {
  const section::section_properties& p = section.properties;
  std::string heading{words.cross_section};
  heading += ": ";
  heading += section.shape;
  svg.text({20, top + 20}, heading, anchor::start, "font-size=\"12\" font-weight=\"bold\"");
  const section_scale at = section_scale_of(p, top);
  draw_section(svg, p, at);
  draw_bending(svg, p, at, strength.bending, words);
  draw_shear(svg, p, at, strength.shear, words);
  draw_centroid(svg, p, at);
}

}  // namespace kiris::diagram

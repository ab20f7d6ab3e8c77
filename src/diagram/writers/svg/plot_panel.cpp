// The curve is drawn before its labels are placed, and the labels avoid
// it: a label never hides the part of the curve it explains.
#include "writers/svg/plot_panel.h"

#include <algorithm>
#include <cmath>

#include "text/number_text.h"
#include "writers/svg/label_placement.h"

namespace kiris::diagram {

namespace {

constexpr double value_font = 11;
constexpr double tick_font = 10;
constexpr int curve_label_digits = 3;

axis_ticks value_ticks(const std::vector<sample>& samples) {
  double lo = 0;
  double hi = 0;
  for (const auto& s : samples) {
    lo = std::min(lo, s.value);
    hi = std::max(hi, s.value);
  }
  return choose_ticks(lo, hi, 4, true);
}

// The x ticks up to the end of the beam: the last round tick may lie past it.
int ticks_on_beam(const axis_ticks& ticks, const x_scale& xs) {
  int count = 0;
  while (count < ticks.count && ticks.at(count) <= xs.length() + ticks.step * 1e-6) {
    ++count;
  }
  return count;
}

}  // namespace

double value_scale::py(double v) const {
  const double t = (v - ticks_.first) / (ticks_.last() - ticks_.first);
  return downward_ ? top_ + plot_height * t : top_ + plot_height * (1 - t);
}

plot_panel::plot_panel(const x_scale& xs, double top, const plot_style& style,
                       std::vector<sample> samples)
    : xs_(xs),
      top_(top),
      style_(style),
      samples_(std::move(samples)),
      values_(value_ticks(samples_), top, style.downward) {
  curve_.reserve(samples_.size());
  for (const auto& s : samples_) {
    curve_.push_back({xs_.px(s.x), values_.py(s.value)});
  }
}

void plot_panel::draw(svg_elements& svg, const axis_ticks& x_ticks,
                      std::span<const notable_point> notable, const plot_marks& marks) const {
  svg.text({plot_left, top_ - 8}, style_.title, anchor::start,
           "font-size=\"12\" font-weight=\"bold\"");
  const axis_ticks& ticks = values_.ticks();
  for (int k = 0; k < ticks.count; ++k) {
    const double y = values_.py(ticks.at(k));
    svg.line({plot_left, y}, {plot_right, y}, "stroke=\"#e3e3e3\" stroke-width=\"1\"");
    svg.text({plot_left - 6, y + 4}, ticks.label(k), anchor::end, "font-size=\"10\" fill=\"#444\"");
  }
  for (int k = 0; k < ticks_on_beam(x_ticks, xs_); ++k) {
    const double x = xs_.px(x_ticks.at(k));
    svg.line({x, top_}, {x, top_ + plot_height}, "stroke=\"#e3e3e3\" stroke-width=\"1\"");
  }
  svg.rect(frame(), "fill=\"none\" stroke=\"#888\" stroke-width=\"1\"");
  const double zero_y = values_.py(0);
  svg.line({plot_left, zero_y}, {plot_right, zero_y}, "stroke=\"#222\" stroke-width=\"1\"");

  // One path: a filled area closes along the zero line, whose own line is
  // drawn over it; the slope is drawn as a line alone.
  path_data d;
  for (std::size_t k = 0; k < curve_.size(); ++k) {
    if (k == 0) {
      d.move_to(curve_[k]);
    } else {
      d.line_to(curve_[k]);
    }
  }
  if (style_.filled) {
    d.line_to({plot_right, zero_y}).line_to({plot_left, zero_y}).close();
  }
  std::string presentation{style_.fill};
  presentation += " stroke=\"";
  presentation += style_.stroke;
  presentation += "\" stroke-width=\"2\" stroke-linejoin=\"round\"";
  svg.path(d, presentation);

  const box f = frame();
  label_placer placer({f.x0 + 1, f.y0 + 1, f.x1 - 1, f.y1 - 1});
  placer.avoid_polyline(curve_);
  // A filled area's outline runs back along the zero line in the curve's
  // stroke: a label there would be struck through as if by the curve.
  if (style_.filled) {
    placer.avoid_segment({plot_left, zero_y}, {plot_right, zero_y});
  }
  // The x_b line is drawn first and kept clear of by the values, but not by
  // the marked extreme, whose label has a ground of its own.
  const bool has_x_b = marks.x_b.has_value();
  const double x_b_px = has_x_b ? xs_.px(*marks.x_b) : 0;
  if (has_x_b) {
    svg.line({x_b_px, top_}, {x_b_px, top_ + plot_height},
             "stroke=\"#7a4fb0\" stroke-width=\"1\" stroke-dasharray=\"5,3\"");
  }
  // The ends and supports first, then the extremes, then the load points:
  // where labels compete for room, the earlier ones win.
  auto rank = [](notable_kind kind) {
    return kind == notable_kind::end || kind == notable_kind::support ? 0
           : kind == notable_kind::extreme                            ? 1
                                                                      : 2;
  };
  std::vector<notable_point> ordered(notable.begin(), notable.end());
  std::stable_sort(
      ordered.begin(), ordered.end(),
      [&](const notable_point& a, const notable_point& b) { return rank(a.kind) < rank(b.kind); });
  const auto is_marked = [&](point at) {
    return marks.marked &&
           std::hypot(at.x - xs_.px(marks.marked->x), at.y - values_.py(marks.marked->value)) < 1;
  };
  // Three digits, so labels of four (37.50) do not crowd each other out:
  // the table beside the plots holds the digits to check against.
  const auto value_text = [](const notable_point& n) {
    return label_number(n.value, curve_label_digits);
  };
  const auto place_value = [&](label_placer& p, const notable_point& n) {
    const point at{xs_.px(n.x), values_.py(n.value)};
    return p.place_near(at, text_width(value_text(n), value_font), value_font,
                        {.above_first = at.y <= zero_y,
                         .left_first = n.from == side::left,
                         // A value at the frame's edge or corner is kept
                         // beside its point.
                         .moved_in = true});
  };
  const auto place_x_b = [&](label_placer& p) {
    std::optional<box> name;
    if (has_x_b) {
      p.avoid_segment({x_b_px, top_}, {x_b_px, top_ + plot_height});
      if (marks.name_x_b) {
        name = p.place_near({x_b_px, top_ + 2}, text_width("x_b", value_font), value_font,
                            {.above_first = false}, true);
      }
    }
    return name;
  };
  // A marked label that finds no room by its dot goes further out, but not
  // onto the places the values at the ends and supports would take without
  // it: those are kept for them, and they are written there.
  std::vector<std::optional<box>> kept(ordered.size());
  if (marks.marked) {
    const point at{xs_.px(marks.marked->x), values_.py(marks.marked->value)};
    svg.circle(at, 4, "fill=\"#c0392b\" stroke=\"white\" stroke-width=\"1\"");
    placer.avoid({at.x - 5, at.y - 5, at.x + 5, at.y + 5});
    const double width = text_width(marks.marked_text, value_font, true);
    const placement_order order{.above_first = at.y < zero_y, .moved_in = true};
    auto b = placer.place_near(at, width, value_font, order);
    if (!b) {
      label_placer without(placer);
      place_x_b(without);
      std::vector<box> kept_boxes;
      for (std::size_t k = 0; k < ordered.size() && rank(ordered[k].kind) == 0; ++k) {
        if (!is_marked({xs_.px(ordered[k].x), values_.py(ordered[k].value)})) {
          kept[k] = place_value(without, ordered[k]);
          if (kept[k]) {
            kept_boxes.push_back(*kept[k]);
          }
        }
      }
      b = placer.place_near(at, width, value_font, order, true, kept_boxes);
      if (b) {
        for (const box& k : kept_boxes) {
          placer.avoid(k);
        }
      } else {
        // No room that leaves theirs: they take what the label leaves them.
        std::fill(kept.begin(), kept.end(), std::nullopt);
        b = placer.place_near(at, width, value_font, order, true);
      }
    }
    if (b) {
      // A label that found room only away from its dot is tied to it by a
      // leader, which the later labels keep clear of.
      const point near{std::clamp(at.x, b->x0, b->x1), std::clamp(at.y, b->y0, b->y1)};
      if (std::hypot(near.x - at.x, near.y - at.y) > 12) {
        svg.line(at, near, "stroke=\"#c0392b\" stroke-width=\"0.8\"");
        placer.avoid_segment(at, near);
      }
      // The marked value is read first: the grid passes behind it.
      svg.rect({b->x0 - 2, b->y0, b->x1 + 2, b->y1 + 1}, "fill=\"white\" fill-opacity=\"0.8\"");
      write_label(svg, *b, marks.marked_text, value_font, "fill=\"#c0392b\" font-weight=\"bold\"");
    } else {
      // A plot with no room for it inside: the label goes on the title's
      // line, at its right end, which the title never reaches.
      write_label(svg, text_box({plot_right - width, top_ - 8}, width, value_font),
                  marks.marked_text, value_font, "fill=\"#c0392b\" font-weight=\"bold\"");
    }
  }
  if (const auto name = place_x_b(placer)) {
    write_label(svg, *name, "x_b", value_font, "fill=\"#7a4fb0\"");
  }
  for (std::size_t k = 0; k < ordered.size(); ++k) {
    const notable_point& n = ordered[k];
    // The marked extreme is written once, by its dot.
    if (is_marked({xs_.px(n.x), values_.py(n.value)})) {
      continue;
    }
    if (const auto b = kept[k] ? kept[k] : place_value(placer, n)) {
      write_label(svg, *b, value_text(n), value_font, "");
    }
  }
}

void write_label(svg_elements& svg, const box& b, std::string_view content, double font_size,
                 std::string_view presentation) {
  std::string style{"font-size=\""};
  append_label_number(style, font_size, 3);
  style += '"';
  if (!presentation.empty()) {
    style += ' ';
    style += presentation;
  }
  svg.text(baseline_of(b, font_size), content, anchor::start, style);
}

std::vector<box> x_tick_label_boxes(const axis_ticks& ticks, const x_scale& xs, double baseline) {
  std::vector<box> boxes;
  for (int k = 0; k < ticks_on_beam(ticks, xs); ++k) {
    const double width = text_width(ticks.label(k), tick_font);
    const double x = xs.px(ticks.at(k));
    boxes.push_back(text_box({x - width / 2, baseline}, width, tick_font));
  }
  return boxes;
}

axis_ticks choose_x_ticks(const x_scale& xs) {
  constexpr double gap = 8;
  axis_ticks ticks;
  for (int wanted = 8; wanted >= 1; --wanted) {
    ticks = choose_ticks(0, xs.length(), wanted, false);
    const auto boxes = x_tick_label_boxes(ticks, xs, 0);
    bool apart = true;
    for (std::size_t k = 0; k + 1 < boxes.size(); ++k) {
      apart = apart && boxes[k].x1 + gap <= boxes[k + 1].x0;
    }
    if (apart) {
      break;
    }
  }
  return ticks;
}

void draw_x_axis(svg_elements& svg, const axis_ticks& ticks, const x_scale& xs, double baseline,
                 std::string_view name) {
  for (int k = 0; k < ticks_on_beam(ticks, xs); ++k) {
    svg.text({xs.px(ticks.at(k)), baseline}, ticks.label(k), anchor::middle,
             "font-size=\"10\" fill=\"#444\"");
  }
  svg.text({xs.right(), baseline + 17}, name, anchor::end, "font-size=\"11\"");
}

}  // namespace kiris::diagram

// Panels of a fixed size, drawn in pixels: the sketch of the beam with its
// loads to scale, four plots with round ticks and the values that matter
// written beside the curves where they do not cover one another, and a
// table. The panels are spooled and follow the header once their count is
// known.
#include "diagram/svg_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "diagram/axis_ticks.h"
#include "diagram/number_text.h"

namespace kiris::diagram {

namespace {

// The panel's size in pixels: write_case places panel n at y = 930·n, and finish sizes the
// document from the panel count.
constexpr double panel_width = 960;
constexpr double panel_height = 930;
// The sketch and all four plots span these pixels horizontally.
constexpr double plot_left = 110;
constexpr double plot_right = 640;
// The beam's band in the sketch is 8 px high, and the load arrows end at its top.
constexpr double beam_top = 121;
constexpr double beam_bottom = 129;
// Plot k's top is 220 + 172·k. The fourth plot starts at 736 and ends at 858, which leaves room
// for its x tick labels at 873 and the axis name at 890 within the 930 px panel.
constexpr double first_plot_top = 220;
constexpr double plot_pitch = 172;
constexpr double plot_height = 122;
// The table column starts right of the plot area, and its first heading is level with the first
// plot's top.
constexpr double table_left = 680;
constexpr double font_size = 11;
// DejaVu Sans at 11 px averages a little over 6 px a character; a label's
// box is estimated from it to keep labels apart.
constexpr double character_width = 6.6;
// Bold labels are measured wider so that their boxes cover the heavier glyphs.
constexpr double bold_character_width = 7.4;
// This is the number of samples for the whole span, shared out among the stretches by their
// length.
constexpr int samples_per_span = 240;

// The comparisons are strict, so boxes that only touch along an edge do not overlap.
struct box {
  double x0, y0, x1, y1;
  bool overlaps(const box& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
  }
};

// Code points are counted by skipping UTF-8 continuation bytes (10xxxxxx), so "θ(0)" is five bytes
// but four characters.
std::size_t characters_of(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string number_label(double value) {
  std::string text;
  append_label_number(text, value);
  return text;
}

std::string answer_label(double value) {
  std::string text;
  append_answer(text, value);
  return text;
}

// A coordinate with one decimal, finer than any screen, through integer
// to_chars: a panel holds thousands of them, and fixed-point formatting of
// a double costs several times more.
void append_tenths(std::string& out, double v) {
  // The value is rounded to tenths first. −3.26 becomes −33 and is written "-3.3"; 12.04 becomes
  // 120 and is written "12", with no decimal. A value that rounds to 0 gets no minus sign.
  const long long tenths = std::llround(v * 10);
  // The magnitude is negated in unsigned arithmetic, which is defined for every negative count.
  const unsigned long long magnitude = tenths < 0 ? 0ULL - static_cast<unsigned long long>(tenths)
                                                  : static_cast<unsigned long long>(tenths);
  if (tenths < 0) {
    out += '-';
  }
  std::array<char, 24> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude / 10);
  out.append(buffer.data(), result.ptr);
  if (magnitude % 10 != 0) {
    out += '.';
    out += static_cast<char>('0' + magnitude % 10);
  }
}

// Appends SVG elements.
class svg_builder {
 public:
  // The builder holds a reference, so the string must outlive it; every element is appended
  // straight into that string.
  explicit svg_builder(std::string& out) : out_(out) {}

  void number(double v) { append_tenths(out_, v); }

  void text(double x, double y, std::string_view content, std::string_view anchor = "start",
            std::string_view extra = "") {
    out_ += "<text x=\"";
    number(x);
    out_ += "\" y=\"";
    number(y);
    out_ += '"';
    // "start" is SVG's default anchor, so it is left out of the element.
    if (anchor != "start") {
      out_ += " text-anchor=\"";
      out_ += anchor;
      out_ += '"';
    }
    if (!extra.empty()) {
      out_ += ' ';
      out_ += extra;
    }
    out_ += '>';
    out_ += content;  // the program's own texts and numbers: nothing to escape
    out_ += "</text>\n";
  }

  void line(double x1, double y1, double x2, double y2, std::string_view style) {
    out_ += "<line x1=\"";
    number(x1);
    out_ += "\" y1=\"";
    number(y1);
    out_ += "\" x2=\"";
    number(x2);
    out_ += "\" y2=\"";
    number(y2);
    out_ += "\" ";
    out_ += style;
    out_ += "/>\n";
  }

  // Points are written as "x,y" pairs separated by spaces, in the order given.
  void polygon(std::initializer_list<std::array<double, 2>> points, std::string_view style) {
    out_ += "<polygon points=\"";
    bool first = true;
    for (const auto& p : points) {
      if (!first) {
        out_ += ' ';
      }
      first = false;
      number(p[0]);
      out_ += ',';
      number(p[1]);
    }
    out_ += "\" ";
    out_ += style;
    out_ += "/>\n";
  }

  void circle(double x, double y, double r, std::string_view style) {
    out_ += "<circle cx=\"";
    number(x);
    out_ += "\" cy=\"";
    number(y);
    out_ += "\" r=\"";
    number(r);
    out_ += "\" ";
    out_ += style;
    out_ += "/>\n";
  }

  // The caller uses this for elements the builder has no method for, such as rect and path, and
  // writes their coordinates with number().
  std::string& raw() { return out_; }

 private:
  std::string& out_;
};

struct plot_style {
  quantity q;
  std::string_view title;
  std::string_view unit;
  std::string_view stroke;
  std::string_view fill;  // the attributes of the area under the curve
  bool filled;
  bool downward;  // the deflection is drawn as the beam bends, downward
};

struct sample {
  double x;
  double value;
};

// Every stretch between breakpoints sampled with its own ends, so a jump
// shows as a vertical step from the value left of it to the value right.
std::vector<sample> sample_curve(const beam_solution& beam, quantity q) {
  std::vector<sample> samples;
  const auto& points = beam.breakpoints;
  const double span = beam.span();
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    const double from = points[k];
    const double to = points[k + 1];
    // The samples are shared out by length. A 2.5 m stretch of a 10 m span gets 240·2.5/10 = 60
    // intervals; a 0.1 m stretch would get 2.4, which is truncated to 2 and raised to 8.
    const int count = std::max(8, static_cast<int>(samples_per_span * (to - from) / span));
    for (int j = 0; j <= count; ++j) {
      const double x = j == count ? to : from + (to - from) * j / count;
      // A stretch's last sample is taken from the left side of its end breakpoint, and the next
      // stretch's first sample from the right side of the same x, so a jump shows as two samples
      // at one x.
      samples.push_back({x, beam.value(q, x, j == count ? side::left : side::right)});
    }
  }
  return samples;
}

class plot_painter {
 public:
  plot_painter(svg_builder& svg, double top, const axis_ticks& x_ticks, double span)
      : svg_(svg), top_(top), span_(span), x_ticks_(x_ticks) {}

  // Maps 0..span onto the plot width: on a 10 m span, x = 5 m lands at 110 + 530·0.5 = 375.
  double px(double x) const { return plot_left + (plot_right - plot_left) * x / span_; }
  double py(double v) const {
    // t is the value's place between the first and last tick; draw sets ticks_ before anything is
    // plotted. Page y grows downward, so upward plots use 1 − t, while the deflection plot, drawn
    // as the beam bends, uses t.
    const double t = (v - ticks_.first) / (ticks_.last() - ticks_.first);
    return downward_ ? top_ + plot_height * t : top_ + plot_height * (1 - t);
  }

  void draw(const beam_solution& beam, const plot_style& style, double x_b, bool name_x_b,
            std::optional<located_value> marked, std::string_view marked_text) {
    downward_ = style.downward;
    const auto samples = sample_curve(beam, style.q);
    // The range starts at zero so that the zero line is always inside the plot, even for a curve
    // of one sign.
    double lo = 0;
    double hi = 0;
    for (const auto& s : samples) {
      lo = std::min(lo, s.value);
      hi = std::max(hi, s.value);
    }
    ticks_ = choose_ticks(lo, hi, 4, true);
    draw_frame(style.title);
    draw_curve(samples, style);
    // The dashed x_b line appears only for a position on the span. Its name is written only when
    // the caller asks for it, which write_case does for the first plot alone.
    if (x_b >= 0 && x_b <= span_) {
      svg_.line(px(x_b), top_, px(x_b), top_ + plot_height,
                "stroke=\"#7a4fb0\" stroke-width=\"1\" stroke-dasharray=\"5,3\"");
      if (name_x_b) {
        place({px(x_b), top_ + 2}, "x_b", false, "fill=\"#7a4fb0\"", true);
      }
    }
    if (marked) {
      const double mx = px(marked->x);
      const double my = py(marked->value);
      svg_.circle(mx, my, 4, "fill=\"#c0392b\" stroke=\"white\" stroke-width=\"1\"");
      // The marked label tries above first when its point lies above the zero line, which keeps it
      // away from the area under the curve.
      place({mx, my}, marked_text, my < zero_y(), "fill=\"#c0392b\" font-weight=\"bold\"", true);
    }
    // Ordinary values are placed after the marked one, so its box is already taken and they give
    // way to it.
    label_values(beam, style, marked);
  }

 private:
  struct point {
    double x, y;
  };

  double zero_y() const { return py(0); }

  void draw_frame(std::string_view title) {
    svg_.text(plot_left, top_ - 8, title, "start", "font-size=\"12\" font-weight=\"bold\"");
    // The title's box is reserved, 10% wider than its estimate, so that value labels keep clear of
    // it.
    taken_.push_back({plot_left, top_ - 22,
                      plot_left + character_width * 1.1 * static_cast<double>(characters_of(title)),
                      top_ - 4});
    for (int k = 0; k < ticks_.count; ++k) {
      const double v = ticks_.at(k);
      const double y = py(v);
      svg_.line(plot_left, y, plot_right, y, "stroke=\"#e3e3e3\" stroke-width=\"1\"");
      std::string label;
      append_fixed(label, v, ticks_.decimals);
      svg_.text(plot_left - 6, y + 4, label, "end", "font-size=\"10\" fill=\"#444\"");
    }
    for (int k = 0; k < x_ticks_.count; ++k) {
      const double x = px(x_ticks_.at(k));
      svg_.line(x, top_, x, top_ + plot_height, "stroke=\"#e3e3e3\" stroke-width=\"1\"");
    }
    std::string& out = svg_.raw();
    out += "<rect x=\"";
    svg_.number(plot_left);
    out += "\" y=\"";
    svg_.number(top_);
    out += "\" width=\"";
    svg_.number(plot_right - plot_left);
    out += "\" height=\"";
    svg_.number(plot_height);
    out += "\" fill=\"none\" stroke=\"#888\" stroke-width=\"1\"/>\n";
    svg_.line(plot_left, zero_y(), plot_right, zero_y(), "stroke=\"#222\" stroke-width=\"1\"");
  }

  // One path: for a filled area the curve closes along the zero line, whose
  // own line is drawn over it; the slope is drawn as a line alone.
  void draw_curve(const std::vector<sample>& samples, const plot_style& style) {
    std::string& out = svg_.raw();
    out += "<path d=\"";
    for (std::size_t k = 0; k < samples.size(); ++k) {
      out += k == 0 ? 'M' : 'L';
      append_tenths(out, px(samples[k].x));
      out += ',';
      append_tenths(out, py(samples[k].value));
      out += ' ';
    }
    // The filled path closes from the last sample down to the zero line at plot_right, back along
    // that line to plot_left, then to the first sample.
    if (style.filled) {
      out += 'L';
      append_tenths(out, plot_right);
      out += ',';
      append_tenths(out, zero_y());
      out += " L";
      append_tenths(out, plot_left);
      out += ',';
      append_tenths(out, zero_y());
      out += " Z";
    }
    out += "\" ";
    // style.fill holds the whole fill attribute; for the slope it is fill="none".
    out += style.fill;
    out += " stroke=\"";
    out += style.stroke;
    out += "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>\n";
  }

  // The supports, the load points (both sides where the value jumps) and
  // the interior extremes; a label that would cover another is left out.
  void label_values(const beam_solution& beam, const plot_style& style,
                    std::optional<located_value> marked) {
    struct wanted {
      double x;
      double value;
      bool left_of_jump;
    };
    std::vector<wanted> points;
    const auto& breaks = beam.breakpoints;
    for (std::size_t k = 0; k < breaks.size(); ++k) {
      const double x = breaks[k];
      const double left = beam.value(style.q, x, side::left);
      const double right = beam.value(style.q, x, side::right);
      // The last breakpoint takes its left value, since nothing lies right of the beam's end. An
      // inner breakpoint whose two sides print differently gets both values, the left one marked
      // to be placed left of the step. Every other breakpoint takes its right value.
      const bool inner = k > 0 && k + 1 < breaks.size();
      if (k + 1 == breaks.size()) {
        points.push_back({x, left, true});
      } else if (inner && !same_label(left, right)) {
        points.push_back({x, left, true});
        points.push_back({x, right, false});
      } else {
        points.push_back({x, right, false});
      }
    }
    for (const located_value& found : interior_extremes(beam, style.q)) {
      points.push_back({found.x, found.value, false});
    }
    // Supports first, then the extremes, then the load points.
    std::stable_partition(points.begin(), points.end(),
                          [&](const wanted& w) { return w.x == 0 || w.x == span_; });
    for (const auto& w : points) {
      // A value already shown by the marked label, at the same x and with the same printed text,
      // is not labelled again.
      if (marked && marked->x == w.x && same_label(marked->value, w.value)) {
        continue;
      }
      const point at{px(w.x), py(w.value)};
      // Labels for points on or above the zero line try above first, away from the filled area.
      place(at, number_label(w.value), at.y <= zero_y(), "", false, w.left_of_jump);
    }
  }

  static bool same_label(double a, double b) { return number_label(a) == number_label(b); }

  // Tries beside the point, above or below it as the curve leaves room,
  // right or left of it; a forced label takes the first that fits the width.
  void place(point at, std::string_view content, bool above_first, std::string_view extra,
             bool forced, bool left_first = false) {
    // Bold text is detected from the extra attributes and measured wider.
    const bool bold = extra.find("bold") != std::string_view::npos;
    const double width = (bold ? bold_character_width : character_width) *
                         static_cast<double>(characters_of(content));
    struct candidate {
      double dx, dy;
      bool to_left;
    };
    const double up = -6;
    const double down = font_size + 5;
    // The candidates sit 6 px right or left of the point, either above it (baseline 6 px up) or
    // below it (baseline 16 px down), with the preferred side first. left_first makes the two
    // left-hand candidates come first, for the value just left of a jump.
    std::array<candidate, 4> order{{{6, above_first ? up : down, false},
                                    {6, above_first ? down : up, false},
                                    {-6, above_first ? up : down, true},
                                    {-6, above_first ? down : up, true}}};
    if (left_first) {
      std::swap(order[0], order[2]);
      std::swap(order[1], order[3]);
    }
    std::optional<box> fallback;
    for (const auto& c : order) {
      const double x = at.x + c.dx;
      const double y = at.y + c.dy;
      // The box spans the text's height, from font_size above its baseline to 2 px below it; a
      // left-hand candidate's box ends at its x.
      const box b{c.to_left ? x - width : x, y - font_size, c.to_left ? x : x + width, y + 2};
      // A candidate may reach 4 px left of the plot and 60 px right of it; beyond that, it cannot
      // even serve as the fallback.
      if (b.x0 < plot_left - 4 || b.x1 > plot_right + 60) {
        continue;
      }
      // The fallback is the first candidate that fits the width, whatever it covers.
      if (!fallback) {
        fallback = b;
      }
      // A label is placed freely only if it lies within the plot's height and covers no box
      // already taken in this plot.
      const bool inside = b.y0 >= top_ && b.y1 <= top_ + plot_height;
      if (inside &&
          std::none_of(taken_.begin(), taken_.end(), [&](const box& t) { return t.overlaps(b); })) {
        put(b, content, c.to_left, extra);
        return;
      }
    }
    // Forced labels (x_b and the marked value) are drawn at the fallback even if they cover other
    // labels; any other label that found no free place is dropped.
    if (forced && fallback) {
      put(*fallback, content, false, extra);
    }
  }

  void put(const box& b, std::string_view content, bool to_left, std::string_view extra) {
    // The box is recorded first, so later labels avoid it.
    taken_.push_back(b);
    if (extra.find("bold") != std::string_view::npos) {
      // The marked value is read first: the curve passes behind it.
      std::string& out = svg_.raw();
      out += "<rect x=\"";
      svg_.number(b.x0 - 2);
      out += "\" y=\"";
      svg_.number(b.y0);
      out += "\" width=\"";
      svg_.number(b.x1 - b.x0 + 4);
      out += "\" height=\"";
      svg_.number(b.y1 - b.y0 + 1);
      out += "\" fill=\"white\" fill-opacity=\"0.8\"/>\n";
    }
    std::string style{"font-size=\"11\""};
    if (!extra.empty()) {
      style += ' ';
      style += extra;
    }
    // A left-hand label is anchored by its end at the box's right edge, and its baseline lands
    // back on the candidate's y.
    svg_.text(to_left ? b.x1 : b.x0, b.y1 - 2, content, to_left ? "end" : "start", style);
  }

  svg_builder& svg_;
  double top_;
  double span_;
  const axis_ticks& x_ticks_;
  axis_ticks ticks_;
  bool downward_ = false;
  std::vector<box> taken_;
};

// This is the same arrow as the sketch's: the shaft stops 8 px short of the tip, and the triangle
// fills the rest.
void draw_arrow_down(svg_builder& svg, double x, double tail, double tip, std::string_view colour) {
  std::string style{"stroke=\""};
  style += colour;
  style += "\" stroke-width=\"2\"";
  const double head = tip > tail ? tip - 8 : tip + 8;
  svg.line(x, tail, x, head, style);
  std::string fill{"fill=\""};
  fill += colour;
  fill += '"';
  svg.polygon({{x, tip}, {x - 5, head}, {x + 5, head}}, fill);
}

std::string with_unit(std::string_view name, double value, std::string_view unit) {
  std::string text{name};
  text += " = ";
  text += answer_label(value);
  text += ' ';
  text += unit;
  return text;
}

void draw_span(svg_builder& svg, double span, const labels& words);

// The data of a case in kiris's answers: a beam file's beam has no load
// among them, its sketch only the beam and its span.
load_case sketched(const beam& b) {
  if (b.answers) {
    return *b.answers;
  }
  load_case answers;
  answers.k_b = b.length;
  answers.e = b.e;
  answers.i = b.i;
  answers.x_b = b.x_b.value_or(-1);
  return answers;
}

void draw_sketch(svg_builder& svg, const drawn_case& drawn, const labels& words) {
  const load_case b = sketched(drawn.beam);
  const auto& reactions = drawn.solution.reactions;
  // Positions are scaled by the case's own length, k_b.
  auto px = [&](double x) { return plot_left + (plot_right - plot_left) * x / b.k_b; };
  // The loads first, so the beam is drawn over their arrow tips.
  if (b.w != 0 && b.x_wm > 0) {
    // The load is drawn from x_w1 to x_w1 + x_wm, and only when it has both a length and a value.
    const double x0 = px(b.x_w1);
    const double x1 = px(b.x_w1 + b.x_wm);
    svg.line(x0, 95, x1, 95, "stroke=\"#2e7d32\" stroke-width=\"1.5\"");
    const int arrows = std::max(2, static_cast<int>((x1 - x0) / 22) + 1);
    for (int k = 0; k < arrows; ++k) {
      const double x = x0 + (x1 - x0) * k / (arrows - 1);
      if (b.w > 0) {
        draw_arrow_down(svg, x, 95, beam_top, "#2e7d32");
      } else {
        draw_arrow_down(svg, x, beam_top, 95, "#2e7d32");
      }
    }
    svg.text((x0 + x1) / 2, 89, with_unit("w", b.w, "kN/m"), "middle",
             "font-size=\"11\" fill=\"#2e7d32\"");
  }
  if (b.t_y != 0) {
    const double x = px(b.x_p);
    if (b.t_y > 0) {
      draw_arrow_down(svg, x, 66, beam_top, "#c0392b");
    } else {
      draw_arrow_down(svg, x, beam_top, 66, "#c0392b");
    }
    const std::string_view anchor = x < plot_left + 40    ? "start"
                                    : x > plot_right - 40 ? "end"
                                                          : "middle";
    svg.text(x, 60, with_unit("P", b.t_y, "kN"), anchor, "font-size=\"11\" fill=\"#c0392b\"");
  }
  std::string& out = svg.raw();
  out += "<rect x=\"";
  svg.number(plot_left);
  out += "\" y=\"";
  svg.number(beam_top);
  out += "\" width=\"";
  svg.number(plot_right - plot_left);
  out += "\" height=\"";
  svg.number(beam_bottom - beam_top);
  out += "\" fill=\"#b0bec5\" stroke=\"#222\" stroke-width=\"1\"/>\n";
  if (b.mo != 0) {
    // A positive Mo turns clockwise on the page, as it raises R2.
    const double x = px(b.x_mo);
    const double r = 17;
    const double y = (beam_top + beam_bottom) / 2;
    out += "<path d=\"M";
    svg.number(x - r);
    out += ',';
    svg.number(y);
    // The arc's radius is written as 17 to match r, and its flags draw the upper half from left to
    // right.
    out += " A17,17 0 0 1 ";
    svg.number(x + r);
    out += ',';
    svg.number(y);
    out += "\" fill=\"none\" stroke=\"#1565c0\" stroke-width=\"2\"/>\n";
    const double tip_x = b.mo > 0 ? x + r : x - r;
    svg.polygon({{tip_x, y + 6}, {tip_x - 5, y - 4}, {tip_x + 5, y - 4}}, "fill=\"#1565c0\"");
    svg.text(x + r + 4, y - 16, with_unit("Mo", b.mo, "kNm"), "start",
             "font-size=\"11\" fill=\"#1565c0\"");
  }
  // A beam-file beam gets no supports or reactions in the sketch, only its span.
  if (!drawn.beam.answers) {
    draw_span(svg, b.k_b, words);
    return;
  }
  for (double x : {plot_left, plot_right}) {
    svg.polygon({{x, beam_bottom}, {x - 10, beam_bottom + 17}, {x + 10, beam_bottom + 17}},
                "fill=\"white\" stroke=\"#222\" stroke-width=\"1.5\"");
  }
  svg.line(plot_left - 14, beam_bottom + 19, plot_left + 14, beam_bottom + 19,
           "stroke=\"#222\" stroke-width=\"2\"");
  svg.circle(plot_right - 5, beam_bottom + 21, 3, "fill=\"white\" stroke=\"#222\"");
  svg.circle(plot_right + 5, beam_bottom + 21, 3, "fill=\"white\" stroke=\"#222\"");
  svg.line(plot_right - 14, beam_bottom + 25, plot_right + 14, beam_bottom + 25,
           "stroke=\"#222\" stroke-width=\"2\"");
  // R1 and R2 are the first and last reactions in the solution.
  std::string r1 = "R1 = " + number_label(reactions.front().force) + " kN";
  std::string r2 = "R2 = " + number_label(reactions.back().force) + " kN";
  svg.text(plot_left - 16, beam_bottom + 14, r1, "end", "font-size=\"11\"");
  svg.text(plot_right + 16, beam_bottom + 14, r2, "start", "font-size=\"11\"");
  if (b.x_b >= 0 && b.x_b <= b.k_b) {
    const double x = px(b.x_b);
    svg.polygon({{x, beam_bottom + 2}, {x - 4, beam_bottom + 9}, {x + 4, beam_bottom + 9}},
                "fill=\"#7a4fb0\"");
    svg.text(x, beam_bottom + 21, "x_b", "middle", "font-size=\"10\" fill=\"#7a4fb0\"");
  }
  draw_span(svg, b.k_b, words);
}

// Draws the dimension line with end ticks under the sketch, labelled with the span in the table's
// words.
void draw_span(svg_builder& svg, double span, const labels& words) {
  const double dim_y = 172;
  svg.line(plot_left, dim_y, plot_right, dim_y, "stroke=\"#666\" stroke-width=\"1\"");
  svg.line(plot_left, dim_y - 4, plot_left, dim_y + 4, "stroke=\"#666\" stroke-width=\"1\"");
  svg.line(plot_right, dim_y - 4, plot_right, dim_y + 4, "stroke=\"#666\" stroke-width=\"1\"");
  std::string span_text{words.span};
  span_text += " L = " + answer_label(span) + " m";
  svg.text((plot_left + plot_right) / 2, dim_y + 14, span_text, "middle",
           "font-size=\"11\" fill=\"#444\"");
}

// The result reads "<prefix> = value unit, x = position m".
std::string located_text(std::string_view prefix, const located_value& v, std::string_view unit) {
  std::string text{prefix};
  text += " = ";
  text += number_label(v.value);
  text += ' ';
  text += unit;
  text += ", x = ";
  text += number_label(v.x);
  text += " m";
  return text;
}

void draw_table(svg_builder& svg, const drawn_case& drawn, const labels& words) {
  const beam_summary& s = drawn.summary;
  // The table's rows run down from the first plot's top, 17 px each, with 10 px between groups.
  double y = first_plot_top;
  auto heading = [&](std::string_view text) {
    svg.text(table_left, y, text, "start", "font-size=\"12\" font-weight=\"bold\"");
    y += 17;
  };
  auto row = [&](const std::string& text) {
    svg.text(table_left + 8, y, text, "start", "font-size=\"12\"");
    y += 17;
  };
  auto gap = [&] { y += 10; };
  heading(words.reactions);
  const auto& reactions = drawn.solution.reactions;
  for (std::size_t k = 0; k < reactions.size(); ++k) {
    const std::string number = std::to_string(k + 1);
    std::string text = "R" + number + " = " + number_label(reactions[k].force) + " kN";
    // A beam file's supports can stand anywhere, so their positions are listed too.
    if (!drawn.beam.answers) {
      text += ", x = " + number_label(reactions[k].x) + " m";
    }
    row(text);
    // A moment row appears only for a reaction that carries a moment.
    if (reactions[k].moment) {
      row("M" + number + " = " + number_label(*reactions[k].moment) + " kNm");
    }
  }
  gap();
  heading(words.slope);
  row("θ(0) = " + number_label(s.slope_left) + " mrad");
  row("θ(L) = " + number_label(s.slope_right) + " mrad");
  gap();
  heading(words.deflection);
  // The deflection at x_b is listed only when the summary has one.
  if (s.at_x_b) {
    row("y(x_b = " + number_label(s.at_x_b->x) + " m) = " + number_label(s.at_x_b->value) + " mm");
  }
  row(located_text(std::string{words.largest} + " |y|", s.max_deflection, "mm"));
  gap();
  heading(words.moment);
  row(located_text(std::string{words.largest} + " M", s.max_moment, "kNm"));
  row(located_text(std::string{words.smallest} + " M", s.min_moment, "kNm"));
  gap();
  heading(words.shear);
  row(located_text(std::string{words.largest} + " |V|", s.max_shear, "kN"));
}

}  // namespace

void svg_writer::write_case(const drawn_case& drawn) {
  // text_ is reused for each panel and written to the spool, not to out_, because the header needs
  // the final panel count.
  text_.clear();
  svg_builder svg(text_);
  text_ += "<g transform=\"translate(0,";
  // Panel n is shifted down by 930·n, so the third panel (panels_ = 2) starts at 1860.
  svg.number(panel_height * panels_);
  text_ += ")\">\n";
  // This is the same load_case the sketch uses, so the header line's values match the sketch.
  const load_case b = sketched(drawn.beam);
  std::string title{words_.load_case};
  title += ' ';
  title += std::to_string(drawn.number);
  svg.text(20, 30, title, "start", "font-size=\"17\" font-weight=\"bold\"");
  std::string data = "L = " + answer_label(b.k_b) + " m, E = " + answer_label(b.e) +
                     " GPa, I = " + answer_label(b.i) + " m⁴";
  if (drawn.beam.x_b) {
    data += ", x_b = " + answer_label(b.x_b) + " m";
  }
  svg.text(180, 30, data, "start", "font-size=\"12\" fill=\"#555\"");
  draw_sketch(svg, drawn, words_);

  const double span = drawn.solution.span();
  const axis_ticks x_ticks = choose_ticks(0, span, 8, false);
  const beam_summary& s = drawn.summary;
  const located_value& largest_moment = s.max_abs_moment;
  // Shear, moment and deflection are filled, slope is drawn as a line alone, and only deflection
  // is drawn downward.
  const std::array<plot_style, 4> plots{{
      {quantity::shear, words_.shear, "kN", "#b26a00", "fill=\"#e6911e\" fill-opacity=\"0.18\"",
       true, false},
      {quantity::moment, words_.moment, "kNm", "#1565c0", "fill=\"#1565c0\" fill-opacity=\"0.15\"",
       true, false},
      {quantity::slope, words_.slope, "mrad", "#2e7d32", "fill=\"none\"", false, false},
      {quantity::deflection, words_.deflection, "mm", "#c0392b",
       "fill=\"#c0392b\" fill-opacity=\"0.12\"", true, true},
  }};
  for (std::size_t k = 0; k < plots.size(); ++k) {
    const double top = first_plot_top + plot_pitch * static_cast<double>(k);
    plot_painter painter(svg, top, x_ticks, span);
    std::optional<located_value> marked;
    std::string marked_text;
    // Only the moment and deflection plots get a marked extreme: the largest |M| and the largest
    // |y|.
    if (plots[k].q == quantity::moment) {
      marked = largest_moment;
      marked_text = located_text(std::string{words_.largest} + " |M|", largest_moment, "kNm");
    } else if (plots[k].q == quantity::deflection) {
      marked = s.max_deflection;
      marked_text = located_text(std::string{words_.largest} + " |y|", s.max_deflection, "mm");
    }
    // The name of x_b is written only on the first plot.
    painter.draw(drawn.solution, plots[k], b.x_b, k == 0, marked, marked_text);
    // The x tick labels and the axis name appear only under the last plot, since all four plots
    // share the same x ticks.
    if (k + 1 == plots.size()) {
      for (int t = 0; t < x_ticks.count; ++t) {
        std::string label;
        append_fixed(label, x_ticks.at(t), x_ticks.decimals);
        svg.text(painter.px(x_ticks.at(t)), top + plot_height + 15, label, "middle",
                 "font-size=\"10\" fill=\"#444\"");
      }
      svg.text(plot_right, top + plot_height + 32, words_.abscissa, "end", "font-size=\"11\"");
    }
  }
  draw_table(svg, drawn, words_);
  svg.line(0, panel_height - 1, panel_width, panel_height - 1,
           "stroke=\"#bbb\" stroke-width=\"1\"");
  text_ += "</g>\n";
  // The panel goes to the spool, and finish copies it out after the header.
  spool_.write(text_);
  ++panels_;
}

bool svg_writer::finish() {
  // The document's height follows the panel count: 3 panels give 2790 px, and with none, 60 px
  // holds the message.
  const double height = panels_ == 0 ? 60 : panel_height * panels_;
  text_.clear();
  svg_builder svg(text_);
  text_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  text_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
  svg.number(panel_width);
  text_ += "\" height=\"";
  svg.number(height);
  text_ += "\" viewBox=\"0 0 ";
  svg.number(panel_width);
  text_ += ' ';
  svg.number(height);
  text_ += "\" font-family=\"DejaVu Sans, Verdana, sans-serif\">\n";
  text_ += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  if (panels_ == 0) {
    svg.text(20, 35, words_.no_case, "start", "font-size=\"14\"");
  }
  // The header goes out only now, because its height depends on how many panels were spooled.
  out_.write(text_);
  // The panels come back from the spool in the order they were drawn.
  bool spooled = !spool_.failed() && std::fflush(spool_.stream()) == 0 &&
                 std::fseek(spool_.stream(), 0, SEEK_SET) == 0;
  std::array<char, 64 * 1024> buffer;
  // The copy runs only if the spool has not failed and could be flushed and rewound; flushing
  // first makes every spooled byte readable.
  while (spooled) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), spool_.stream());
    out_.write(std::string_view(buffer.data(), got));
    // A short read ends the copy, which succeeded only if the stream shows no error rather than
    // merely the end of the file.
    if (got < buffer.size()) {
      spooled = std::ferror(spool_.stream()) == 0;
      break;
    }
  }
  // The closing tag is written even when the copy failed, and the copy's result is what is
  // returned.
  out_.write("</svg>\n");
  return spooled;
}

}  // namespace kiris::diagram

// The drawing's rules: round ticks in any magnitude, x labels that stand
// apart, the digits of a value, labels that cover nothing, and the
// deflection drawn downward, as the beam bends.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/solve_beam.h"
#include "text/number_text.h"
#include "writers/svg/axis_ticks.h"
#include "writers/svg/curve_samples.h"
#include "writers/svg/label_placement.h"
#include "writers/svg/plot_panel.h"
#include "writers/svg/sketch_supports.h"
#include "writers/svg/svg_elements.h"
#include "writers/svg/svg_table.h"
#include "writers/svg/svg_writer.h"

namespace kiris::diagram {
namespace {

// The labels of the ticks, one space between them.
std::string labels_of(const axis_ticks& ticks) {
  std::string labels;
  for (int k = 0; k < ticks.count; ++k) {
    if (k > 0) {
      labels += ' ';
    }
    labels += ticks.label(k);
  }
  return labels;
}

TEST(AxisTicks, AreRoundStepsOfOneTwoOrFiveWrittenExactlyInAnyMagnitude) {
  struct row {
    const char* why;
    double lo, hi;
    int wanted;
    bool with_zero;
    const char* labels;
  };
  // clang-format off
  const std::vector<row> rows{
      {"a span of 4 m in eight: half metres, one decimal on each", 0, 4, 8, false,
       "0.0 0.5 1.0 1.5 2.0 2.5 3.0 3.5 4.0"},
      {"shear of both signs: steps of ten cover it, zero among them", -15.4, 19.6, 4, true,
       "−20 −10 0 10 20"},
      {"a data end on a tick stays there: 10 with steps of 2 is not pushed to 12", 0, 10, 5, false,
       "0 2 4 6 8 10"},
      {"all zero: the ticks of [-1, 1]", 0, 0, 4, true, "−1.0 −0.5 0.0 0.5 1.0"},
      {"loads of 10^30: scientific, and exactly round", 0, 2e30, 4, true,
       "0 5×10²⁹ 1×10³⁰ 1.5×10³⁰ 2×10³⁰"},
      {"a sag of 2·10^-30 below zero: scientific, the minus sign kept", -2e-30, 0, 4, true,
       "−2×10⁻³⁰ −1.5×10⁻³⁰ −1×10⁻³⁰ −5×10⁻³¹ 0"},
      {"a span of 10^-30 in eight", 0, 1e-30, 8, false,
       "0 2×10⁻³¹ 4×10⁻³¹ 6×10⁻³¹ 8×10⁻³¹ 1×10⁻³⁰"},
      {"ticks reaching 10^7 go scientific", 0, 1e7, 4, false, "0 5×10⁶ 1×10⁷"},
      {"ticks below 10^7 stay fixed", 0, 4e6, 4, false, "0 1000000 2000000 3000000 4000000"},
      {"steps of 10^-6 stay fixed", 0, 4e-6, 4, false,
       "0.000000 0.000001 0.000002 0.000003 0.000004"},
      {"steps below 10^-6 go scientific", 0, 4e-7, 4, false, "0 1×10⁻⁷ 2×10⁻⁷ 3×10⁻⁷ 4×10⁻⁷"},
  };
  // clang-format on
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    EXPECT_EQ(labels_of(choose_ticks(r.lo, r.hi, r.wanted, r.with_zero)), r.labels);
  }
}

TEST(XAxis, LabelsStandApartInsideTheirWidthForSpansOfAnyMagnitude) {
  struct row {
    double span;
    double width;  // of the axis on the page
  };
  std::vector<row> rows;
  for (double span : {4.0, 6.0, 3.3, 7.25, 0.0035, 7e-6, 123456.7, 9999999.0, 1e30, 1.999e30,
                      1.4e-30, 7.25e-30, 3e300}) {
    rows.push_back({span, plot_right - plot_left});
    // On a narrow axis eight labels of 10^30 would run into one another.
    rows.push_back({span, 180});
  }
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.span) + " over " + std::to_string(r.width) + " px");
    const x_scale xs(r.span, {plot_left, plot_left + r.width});
    const axis_ticks ticks = choose_x_ticks(xs);
    const auto boxes = x_tick_label_boxes(ticks, xs, 800);
    ASSERT_GE(boxes.size(), 2U);
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      const std::string label = ticks.label(static_cast<int>(k));
      EXPECT_GE(boxes[k].x0, panel_margin) << label;
      EXPECT_LE(boxes[k].x1, xs.right() + 40) << label;
      if (k + 1 < boxes.size()) {
        EXPECT_FALSE(boxes[k].overlaps(boxes[k + 1]))
            << label << " and " << ticks.label(static_cast<int>(k + 1));
      }
      // A tick past the end by a millionth of a step stands on it.
      EXPECT_LE(ticks.at(static_cast<int>(k)), r.span + ticks.step * 1e-6);
    }
  }
}

TEST(Crosses, TellsASegmentThroughABoxFromOneBesideOrAlongIt) {
  const box b{10, 10, 20, 20};
  struct row {
    const char* why;
    point from, to;
    bool crosses;
  };
  const std::vector<row> rows{
      {"through the middle", {0, 15}, {30, 15}, true},
      {"a diagonal across a corner", {8, 13}, {13, 8}, true},
      {"a diagonal touching a corner only", {8, 12}, {12, 8}, false},
      {"wholly inside", {12, 12}, {14, 14}, true},
      {"ending before it", {0, 15}, {9, 15}, false},
      {"along its edge", {10, 0}, {10, 30}, false},
      {"past a corner", {0, 9}, {9, 0}, false},
      {"vertical through it", {15, 0}, {15, 30}, true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    EXPECT_EQ(crosses(b, r.from, r.to), r.crosses);
  }
}

TEST(LabelPlacer, PutsNoLabelOnAnotherOnALineOrOutsideItsArea) {
  const box area{0, 0, 200, 100};
  label_placer placer(area);
  // A curve through the point's first place: the label goes below it.
  placer.avoid_segment({50, 40}, {120, 40});
  const auto first = placer.place_near({50, 50}, 40, 11, {.above_first = true});
  ASSERT_TRUE(first);
  EXPECT_GT(first->y0, 50);
  std::vector<box> placed{*first};
  // The other three places, then none: a label that need not show is left out.
  for (int k = 0; k < 3; ++k) {
    const auto next = placer.place_near({50, 50}, 40, 11, {.above_first = true});
    if (next) {
      placed.push_back(*next);
    }
  }
  EXPECT_FALSE(placer.place_near({50, 50}, 40, 11, {.above_first = true}));
  // One that must show goes further out.
  const auto forced = placer.place_near({50, 50}, 40, 11, {.above_first = true}, true);
  ASSERT_TRUE(forced);
  placed.push_back(*forced);
  for (std::size_t a = 0; a < placed.size(); ++a) {
    EXPECT_TRUE(area.holds(placed[a]));
    EXPECT_FALSE(crosses(placed[a], {50, 40}, {120, 40}));
    for (std::size_t b = a + 1; b < placed.size(); ++b) {
      EXPECT_FALSE(placed[a].overlaps(placed[b])) << a << " and " << b;
    }
  }
}

TEST(LabelPlacer, PutsALabelFurtherOutOffTheBoxesKeptAndOffTheWayToThem) {
  // The point is walled in below and beside, so its label goes further out;
  // the places just above the wall, the nearest, are kept for another
  // label, and so are those above them, whose way down crosses them.
  const box area{0, 0, 300, 100};
  const point at{150, 60};
  const box wall{100, 40, 200, 100};
  const box kept{110, 18, 190, 40};
  const auto walled = [&] {
    label_placer placer(area);
    placer.avoid(wall);
    return placer;
  };
  const auto free_place = walled().place_near(at, 40, 11, {}, true);
  ASSERT_TRUE(free_place);
  EXPECT_TRUE(free_place->overlaps(kept)) << "without it kept, the label would take it";
  label_placer placer = walled();
  const auto placed = placer.place_near(at, 40, 11, {}, true, std::span<const box>(&kept, 1));
  ASSERT_TRUE(placed);
  EXPECT_TRUE(area.holds(*placed));
  EXPECT_FALSE(placed->overlaps(wall));
  EXPECT_FALSE(placed->overlaps(kept));
  const point reach{std::clamp(at.x, placed->x0, placed->x1),
                    std::clamp(at.y, placed->y0, placed->y1)};
  EXPECT_FALSE(crosses(kept, at, reach)) << placed->x0 << ", " << placed->y0;
}

// The placer looks only among what is filed near a box; what it finds must
// be what a look at everything finds, for things on the buckets' edges,
// given right to left, far beyond the area or not numbers at all.
TEST(LabelPlacer, SeesEverythingABoxMeetsWhereverItLies) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  struct segment_end {
    point from;
    point to;
  };
  struct scene {
    const char* why;
    std::vector<box> boxes;
    std::vector<segment_end> segments;
  };
  std::mt19937 draw(11);
  const auto coordinate = [&](double most) {
    return static_cast<double>(draw() % 3200) * most / 3200;
  };
  scene scattered{"boxes and segments strewn over the area", {}, {}};
  for (int k = 0; k < 40; ++k) {
    const double x = coordinate(300);
    const double y = coordinate(130);
    scattered.boxes.push_back({x, y, x + coordinate(40), y + coordinate(20)});
    scattered.segments.push_back(
        {{coordinate(300), coordinate(130)}, {coordinate(300), coordinate(130)}});
  }
  const std::vector<scene> scenes{
      scattered,
      {"a box and lines that end on the buckets' edges",
       {{0, 0, 32, 32}, {64, 32, 96, 64}},
       {{{32, 0}, {32, 130}}, {{0, 64}, {300, 64}}, {{128, 96}, {160, 128}}}},
      {"a box given right to left and bottom to top",
       {{150, 60, 100, 40}},
       {{{220, 90}, {180, 50}}}},
      {"things that reach far beyond the area",
       {{-1e300, 50, 1e300, 52}, {-1e9, -1e9, -1e9 + 40, -1e9 + 40}, {290, 120, 1e9, 1e9}},
       {{{-inf, 70}, {inf, 70}}, {{250, -1e200}, {250, 1e200}}}},
      {"coordinates that are no numbers",
       {{nan, 0, 300, 130}, {0, 0, 300, nan}},
       {{{nan, 10}, {200, 10}}, {{100, nan}, {100, 120}}}},
  };
  const box area{0, 0, 300, 130};
  // Each scene alone, then behind many far-off boxes that block nothing,
  // so that the placer files what it avoids rather than looking at it all.
  std::vector<scene> crowded;
  for (scene s : scenes) {
    s.boxes.insert(s.boxes.begin(), 600, box{-1e6, -1e6, -1e6 + 1, -1e6 + 1});
    crowded.push_back(std::move(s));
  }
  for (const std::vector<scene>* group :
       std::initializer_list<const std::vector<scene>*>{&scenes, &crowded}) {
    for (const scene& s : *group) {
      SCOPED_TRACE(s.why);
      SCOPED_TRACE(group == &scenes ? "alone" : "behind many far-off boxes");
      label_placer placer(area);
      for (const box& b : s.boxes) {
        placer.avoid(b);
      }
      for (const segment_end& e : s.segments) {
        placer.avoid_segment(e.from, e.to);
      }
      const auto free_of_all = [&](const box& q) {
        return area.holds(q) &&
               std::none_of(s.boxes.begin(), s.boxes.end(),
                            [&](const box& b) { return b.overlaps(q); }) &&
               std::none_of(s.segments.begin(), s.segments.end(), [&](const segment_end& e) {
                 const box bounds{std::min(e.from.x, e.to.x), std::min(e.from.y, e.to.y),
                                  std::max(e.from.x, e.to.x), std::max(e.from.y, e.to.y)};
                 return bounds.x0 <= q.x1 && q.x0 <= bounds.x1 && bounds.y0 <= q.y1 &&
                        q.y0 <= bounds.y1 && crosses(q, e.from, e.to);
               });
      };
      int free = 0;
      for (double y = -2; y <= 130; y += 2) {
        for (double x = -4; x <= 300; x += 4) {
          for (const box& q : {box{x, y, x + 36, y + 12}, box{x + 8, y + 6, x, y}}) {
            ASSERT_EQ(placer.is_free(q), free_of_all(q))
                << q.x0 << " " << q.y0 << " " << q.x1 << " " << q.y1;
            free += placer.is_free(q) ? 1 : 0;
          }
        }
      }
      // Some places are free: a scene that blocks them all would show nothing.
      EXPECT_GT(free, 0);
    }
  }
}

// A label that must be shown and finds its four places taken goes to the
// nearest free place of the grid over the area (columns 6 apart, rows 4
// apart), the first in the grid's order among those as near; the search
// keeps, for each row, only what reaches its height, which must leave out
// nothing that meets a place: not a line along a row's edge, nor a box
// whose edge is a row's.
TEST(LabelPlacer, PutsALabelThatMustShowOnTheNearestFreePlaceOfTheGrid) {
  struct line {
    point from;
    point to;
  };
  struct scene {
    const char* why;
    std::vector<box> boxes;
    std::vector<line> lines;
  };
  std::mt19937 draw(5);
  const auto coordinate = [&](double most) {
    return static_cast<double>(draw() % 3200) * most / 3200;
  };
  scene scattered{"boxes and lines strewn over the area", {}, {}};
  for (int k = 0; k < 30; ++k) {
    const double x = coordinate(300);
    const double y = coordinate(130);
    scattered.boxes.push_back({x, y, x + coordinate(30), y + coordinate(8)});
    scattered.lines.push_back(
        {{coordinate(300), coordinate(130)}, {coordinate(300), coordinate(130)}});
  }
  const double font = 11;
  const double height = 1.05 * font;
  const std::vector<scene> scenes{
      scattered,
      {"lines along the rows' tops and bottoms, a slant across them",
       {},
       {{{0, 40}, {300, 40}}, {{0, 52 + height}, {300, 52 + height}}, {{100, 20}, {200, 110}}}},
      {"boxes whose edges are the rows' edges",
       {{0, 36, 300, 40}, {0, 56 + height, 300, 60 + height}, {120, 0, 124, 130}},
       {}},
      {"a box reaching half a pixel into the nearest row", {{0, 40, 300, 44.5}}, {}},
  };
  const box area{0, 0, 300, 130};
  const double width = 36;
  for (const scene& s : scenes) {
    for (const point at : {point{150, 48}, point{150, 20}, point{30, 20}, point{260, 100}}) {
      SCOPED_TRACE(s.why);
      SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y);
      // The four places beside the point are taken by a box around it.
      std::vector<box> boxes = s.boxes;
      boxes.push_back({at.x - 50, at.y - 24, at.x + 50, at.y + 24});
      label_placer placer(area);
      for (const box& b : boxes) {
        placer.avoid(b);
      }
      for (const line& l : s.lines) {
        placer.avoid_segment(l.from, l.to);
      }
      const auto free_of_all = [&](const box& q) {
        return std::none_of(boxes.begin(), boxes.end(),
                            [&](const box& b) { return b.overlaps(q); }) &&
               std::none_of(s.lines.begin(), s.lines.end(),
                            [&](const line& l) { return crosses(q, l.from, l.to); });
      };
      std::optional<box> nearest;
      double nearest_distance = 0;
      for (double y = area.y0; y + height <= area.y1; y += 4) {
        for (double x = area.x0; x + width <= area.x1; x += 6) {
          const box q{x, y, x + width, y + height};
          const double dx = std::max({x - at.x, at.x - q.x1, 0.0});
          const double dy = std::max({y - at.y, at.y - q.y1, 0.0});
          const double distance = dy * dy + dx * dx;
          if (free_of_all(q) && (!nearest || distance < nearest_distance)) {
            nearest = q;
            nearest_distance = distance;
          }
        }
      }
      ASSERT_TRUE(nearest) << "a scene that leaves no room tests nothing";
      const auto placed = placer.place_near(at, width, font, {}, true);
      ASSERT_TRUE(placed);
      EXPECT_EQ(placed->x0, nearest->x0);
      EXPECT_EQ(placed->y0, nearest->y0);
    }
  }
}

// A drawing of whole cases, read back as its texts and curves.
struct drawn_text {
  double x, y, size;
  std::string anchor, content;
  bool bold;
  box bounds() const {
    const double width = text_width(content, size, bold);
    const double start = anchor == "middle" ? x - width / 2 : anchor == "end" ? x - width : x;
    return text_box({start, y}, width, size);
  }
};

std::string drawing_of(const beam& b) {
  std::FILE* document = std::tmpfile();
  std::FILE* spool = std::tmpfile();
  {
    text_output out(document);
    svg_writer writer(out, spool, language::turkish);
    const solve_outcome solved = solve_beam(b);
    EXPECT_TRUE(solved.solution) << solved.problem;
    if (solved.solution) {
      const beam_summary summary = summarize(*solved.solution, b.x_b);
      writer.write_case({1, b, *solved.solution, summary});
    }
    EXPECT_TRUE(writer.finish());
  }
  std::rewind(document);
  std::string text;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, document)) > 0;) {
    text.append(buffer, got);
  }
  std::fclose(document);
  std::fclose(spool);
  return text;
}

double number_in(const std::string& text) {
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

// The value of attribute `name` in an element's opening tag, or "".
std::string attribute_of(const std::string& tag, const std::string& name) {
  const std::size_t at = tag.find(' ' + name + "=\"");
  if (at == std::string::npos) {
    return "";
  }
  const std::size_t from = at + name.size() + 3;
  return tag.substr(from, tag.find('"', from) - from);
}

std::vector<drawn_text> texts_of(const std::string& svg) {
  std::vector<drawn_text> texts;
  for (std::size_t at = svg.find("<text "); at != std::string::npos;
       at = svg.find("<text ", at + 1)) {
    const std::size_t tag_end = svg.find('>', at);
    const std::string tag = svg.substr(at, tag_end - at);
    const std::size_t content_end = svg.find("</text>", tag_end);
    const std::string anchor = attribute_of(tag, "text-anchor");
    texts.push_back({number_in(attribute_of(tag, "x")), number_in(attribute_of(tag, "y")),
                     number_in(attribute_of(tag, "font-size")), anchor.empty() ? "start" : anchor,
                     svg.substr(tag_end + 1, content_end - tag_end - 1),
                     attribute_of(tag, "font-weight") == "bold"});
  }
  return texts;
}

// The points of the curve drawn in `stroke`, on the page.
std::vector<point> curve_of(const std::string& svg, std::string_view stroke) {
  std::string d;
  for (std::size_t at = svg.find("<path "); at != std::string::npos;
       at = svg.find("<path ", at + 1)) {
    const std::string tag = svg.substr(at, svg.find('>', at) - at);
    if (attribute_of(tag, "stroke") == stroke && attribute_of(tag, "stroke-width") == "2") {
      d = attribute_of(tag, "d");
      break;
    }
  }
  EXPECT_FALSE(d.empty()) << stroke;
  std::vector<point> points;
  std::istringstream commands(d);
  for (std::string command; commands >> command;) {
    const std::size_t comma = command.find(',');
    if ((command[0] == 'M' || command[0] == 'L') && comma != std::string::npos) {
      points.push_back(
          {number_in(command.substr(1, comma - 1)), number_in(command.substr(comma + 1))});
    }
  }
  // A filled area closes along the zero line, stroked as the curve is.
  if (d.ends_with('Z') && !points.empty()) {
    points.push_back(points.front());
  }
  return points;
}

// The answers in kiris's order, as the rows spell them.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
beam beam_with(double span, double p, double x_p, double mo, double x_mo, double w, double x_w1,
               double x_wm, double x_b) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  load_case b;
  b.k_b = span;
  b.t_y = p;
  b.x_p = x_p;
  b.mo = mo;
  b.x_mo = x_mo;
  b.w = w;
  b.x_w1 = x_w1;
  b.x_wm = x_wm;
  b.e = 20;
  b.i = 0.001;
  b.x_b = x_b;
  return beam_of(b);
}

struct drawing_row {
  const char* why;
  beam drawn;
};

// A beam as a beam file gives it.
beam beam_file(double length, std::vector<support> supports, std::vector<load> loads,
               std::optional<double> x_b = std::nullopt) {
  beam b;
  b.title = "Deneme";
  b.length = length;
  b.e = 200;
  b.i = 8e-5;
  b.x_b = x_b;
  b.supports = std::move(supports);
  b.loads = std::move(loads);
  return b;
}

constexpr support_kind pin = support_kind::pin;
constexpr support_kind roller = support_kind::roller;
constexpr support_kind fixed = support_kind::fixed;

load point_load(double x, double p) {
  return {load_kind::point, x, x, p, p};
}
load couple(double x, double m) {
  return {load_kind::moment, x, x, m, m};
}
load spread(double from, double to, double w_from, double w_to) {
  return {load_kind::distributed, from, to, w_from, w_to};
}

// Beams whose supports give or that part at hinges.
beam hinged(beam b, const std::vector<double>& at) {
  for (double x : at) {
    b.hinges.push_back({x});
  }
  return b;
}
support spring_support(double x, double k) {  // NOLINT(bugprone-easily-swappable-parameters)
  support s{x, support_kind::spring};
  s.k = k;
  return s;
}
support turning_on_spring(support s, double k_rotation) {
  s.k_rotation = k_rotation;
  return s;
}
support settled(support s, double settlement) {
  s.settlement = settlement;
  return s;
}

std::vector<drawing_row> drawings() {
  return {
      {"a Gerber beam whose shear runs close to zero on both sides of a load",
       hinged(beam_file(12, {{0, pin}, {6, roller}, {12, roller}},
                        {spread(0, 12, 10, 10), point_load(10, 15)}),
              {8})},
      {"a Gerber beam of two hinges",
       hinged(beam_file(12, {{0, fixed}, {5, roller}, {9, roller}, {12, roller}},
                        {spread(0, 12, 6, 6), point_load(7, 20)}, 3),
              {3.5, 10})},
      {"a cantilever on a spring held by a rotational spring",
       beam_file(4, {turning_on_spring(spring_support(0, 3000), 5000)},
                 {point_load(4, 10), spread(0, 4, 2, 2)}, 4)},
      {"a settled continuous beam",
       beam_file(12,
                 {{0, pin}, settled({4, roller}, 0.012), {8, roller}, settled({12, roller}, 0.005)},
                 {spread(0, 12, 8, 8)}, 6)},
      {"a central point load", beam_with(4, 10, 2, 0, 0, 0, 0, 0, 2)},
      {"all three loads", beam_with(6, 20, 2, 15, 4, 5, 1, 3, 4.5)},
      {"loads of 10^30", beam_with(6, 1e30, 2, -3e30, 4, 2e30, 1, 3, 6)},
      {"loads of 10^-30 on a span of 10^-30", beam_with(1e-30, 1e-30, 3e-31, 0, 0, 0, 0, 0, 0)},
      {"a span of 10^30", beam_with(1e30, -5, 2e29, 1, 9e29, 0, 0, 0, 1e30)},
      {"a moment alone at the right support, x_b there", beam_with(5, 0, 0, -12, 5, 0, 0, 0, 5)},
      {"large reactions", beam_with(2, -123456.75, 0.1, 98765.4, 1.9, -4321.5, 0, 2, 0)},
      {"an overhang with a tip load and a triangular load",
       beam_file(7, {{0, pin}, {5, roller}}, {point_load(7, 8), couple(2.5, 4), spread(0, 5, 6, 0)},
                 7)},
      {"fixed at both ends, a load in the middle and a uniform load",
       beam_file(4.8, {{0, fixed}, {4.8, fixed}}, {point_load(2.4, 25), spread(0, 4.8, 18, 18)},
                 2.4)},
      {"a cantilever fixed at its right end, pulled up at the tip",
       beam_file(3, {{3, fixed}}, {point_load(0, -5), spread(0, 3, 2, 4)})},
      {"three supports, crowded point loads and a load that changes sign",
       beam_file(8, {{0, pin}, {4, roller}, {8, roller}},
                 {point_load(1, 10), point_load(1.2, 12), point_load(1.4, -7), point_load(1.6, 3),
                  spread(2, 7, 4, -4), couple(6, -9)},
                 1.2)},
      {"overhangs at both ends",
       beam_file(10, {{2, pin}, {8, roller}},
                 {point_load(0, 6), point_load(10, 6), spread(2, 8, 3, 3)}, 5)},
  };
}

TEST(SvgDrawing, NoTextCoversAnotherOrCrossesTheCurvesOrLeavesThePanel) {
  const std::vector<std::string> strokes{"#b26a00", "#1565c0", "#2e7d32", "#c0392b"};
  for (const drawing_row& r : drawings()) {
    SCOPED_TRACE(r.why);
    const std::string svg = drawing_of(r.drawn);
    const auto texts = texts_of(svg);
    ASSERT_GT(texts.size(), 30U);
    std::vector<std::vector<point>> curves;
    curves.reserve(strokes.size());
    for (const auto& stroke : strokes) {
      curves.push_back(curve_of(svg, stroke));
    }
    for (std::size_t a = 0; a < texts.size(); ++a) {
      const box ba = texts[a].bounds();
      EXPECT_GE(ba.x0, 0) << texts[a].content;
      EXPECT_LE(ba.x1, panel_width) << texts[a].content;
      for (std::size_t b = a + 1; b < texts.size(); ++b) {
        EXPECT_FALSE(ba.overlaps(texts[b].bounds()))
            << texts[a].content << " and " << texts[b].content;
      }
      for (const auto& curve : curves) {
        for (std::size_t k = 0; k + 1 < curve.size(); ++k) {
          ASSERT_FALSE(crosses(ba, curve[k], curve[k + 1])) << texts[a].content;
        }
      }
    }
  }
}

TEST(SvgDrawing, DrawsTheDeflectionDownwardAndTheOtherQuantitiesUpward) {
  // P = 10 kN in the middle of 4 m: from x = 0 to x = 1, y grows from 0,
  // M grows from 0 and θ rises from its most negative value.
  const std::string svg = drawing_of(beam_with(4, 10, 2, 0, 0, 0, 0, 0, 2));
  struct row {
    const char* quantity;
    std::string stroke;
    bool lower_at_one_metre;  // on the page than at x = 0
  };
  const std::vector<row> rows{
      {"deflection, growing, drawn downward", "#c0392b", true},
      {"moment, growing, drawn upward", "#1565c0", false},
      {"slope, rising, drawn upward", "#2e7d32", false},
  };
  const x_scale xs(4);
  for (const row& r : rows) {
    SCOPED_TRACE(r.quantity);
    const auto curve = curve_of(svg, r.stroke);
    ASSERT_GT(curve.size(), 8U);
    ASSERT_EQ(curve.front().x, xs.px(0));
    const auto at_one =
        std::find_if(curve.begin(), curve.end(), [&](const point& p) { return p.x >= xs.px(1); });
    ASSERT_NE(at_one, curve.end());
    EXPECT_GT(std::fabs(at_one->y - curve.front().y), 10);
    EXPECT_EQ(at_one->y > curve.front().y, r.lower_at_one_metre);
  }
}

bool holds(const std::string& svg, const std::string& part) {
  return svg.find(part) != std::string::npos;
}

std::string coordinate(double v) {
  std::string text;
  append_coordinate(text, v);
  return text;
}

// The triangle of an arrow whose tip is at (x, y), pointing down or up.
std::string arrow_head(double x, double tip, bool down) {
  const double head = down ? tip - 8 : tip + 8;
  return "<polygon points=\"" + coordinate(x) + "," + coordinate(tip) + " " + coordinate(x - 5) +
         "," + coordinate(head) + " " + coordinate(x + 5) + "," + coordinate(head) + "\"";
}

TEST(SvgSketch, DrawsEverySupportWhereItStandsAndEveryReactionTheWayItActs) {
  // An overhang of 2 m on the left, a fixed end on the right, a load pulling
  // up at that end: whatever their values, the reactions are drawn the way
  // they act, and both ways occur.
  const beam b = beam_file(10, {{2, pin}, {8, roller}, {10, fixed}},
                           {point_load(0, 6), spread(2, 8, 3, 3), point_load(10, -4)}, 5);
  const std::string svg = drawing_of(b);
  const x_scale xs(10);
  const double pin_x = xs.px(2);
  const double roller_x = xs.px(8);
  const double fixed_x = xs.px(10);
  struct row {
    const char* why;
    std::string part;
  };
  const std::vector<row> rows{
      {"the pin's triangle under the beam at 2 m", "<polygon points=\"" + coordinate(pin_x) +
                                                       ",129 " + coordinate(pin_x - 10) + ",146 " +
                                                       coordinate(pin_x + 10) + ",146\""},
      {"the roller's wheels at 8 m", "<circle cx=\"" + coordinate(roller_x - 5) + "\" cy=\"150\""},
      {"the fixed end's wall at 10 m", "<line x1=\"" + coordinate(fixed_x) + "\" y1=\"105\" x2=\"" +
                                           coordinate(fixed_x) + "\" y2=\"145\""},
      {"its hatching, away from the beam", "<line x1=\"" + coordinate(fixed_x) +
                                               "\" y1=\"111\" x2=\"" + coordinate(fixed_x + 7) +
                                               "\" y2=\"105\""},
      {"P at the left tip, pointing down onto the beam", arrow_head(xs.px(0), 121, true)},
      {"P at the right tip, pointing up from the beam", arrow_head(xs.px(10), 66, false)},
      {"the loads' values", ">P = 6 kN<"},
      {"the upward load's value", ">P = −4 kN<"},
      {"the uniform load's one value", ">w = 3 kN/m<"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    EXPECT_TRUE(holds(svg, r.part)) << r.part;
  }
  const beam_solution solution = *solve_beam(b).solution;
  for (std::size_t k = 0; k < solution.reactions.size(); ++k) {
    const reaction& r = solution.reactions[k];
    SCOPED_TRACE("reaction " + std::to_string(k + 1));
    ASSERT_NE(r.force, 0);
    const double x = xs.px(r.x);
    // An upward force pushes on the beam from below: the arrow's tip under
    // the support; a downward one points away from it.
    const double top = r.kind == support_kind::fixed ? 147 : 157;
    EXPECT_TRUE(holds(svg, r.force > 0 ? arrow_head(x, top, false) : arrow_head(x, 189, true)));
  }
  const auto up = std::count_if(solution.reactions.begin(), solution.reactions.end(),
                                [](const reaction& r) { return r.force > 0; });
  EXPECT_TRUE(up > 0 && up < 3) << "both directions drawn";
  ASSERT_TRUE(solution.reactions[2].moment);
  ASSERT_NE(*solution.reactions[2].moment, 0);
  EXPECT_TRUE(holds(svg, ">M_C = "));
  EXPECT_FALSE(holds(svg, ">M_C = −")) << "the arrow shows the sense, the label no sign";
}

TEST(SvgSketch, NamesEachReactionAsTheTableBesideItDoes) {
  // The sketch and the table of one page say the same name and the same
  // digits: R_A, not R1, and 37.50 in both, not 37.5 in one of them.
  const beam b = beam_file(6, {{0, fixed}, {6, roller}}, {spread(0, 6, 10, 10)}, 3);
  const beam_solution solution = *solve_beam(b).solution;
  const beam_summary summary = summarize(solution, b.x_b);
  const std::string svg = drawing_of(b);
  const auto lines = table_lines({1, b, solution, summary}, words_for(language::turkish));
  // R_A = 5wL/8 = 37.5, M_A = wL²/8 = 45 against the clock, R_B = 3wL/8.
  const std::vector<std::string> named{"R_A = 37.50 kN", "M_A = 45.00 kNm saat yönünün tersine",
                                       "R_B = 22.50 kN"};
  for (std::size_t k = 0; k < named.size(); ++k) {
    SCOPED_TRACE(named[k]);
    EXPECT_TRUE(holds(svg, ">" + named[k] + "<"));
    ASSERT_LT(k + 1, lines.size());
    EXPECT_TRUE(lines[k + 1].text.starts_with(named[k] + ", x = ")) << lines[k + 1].text;
  }
}

TEST(SvgDrawing, WritesTheDataLinesPowerOfTenAsTheWorkedSolutionDoes) {
  const std::string svg = drawing_of(beam_file(4, {{0, pin}, {4, roller}}, {point_load(2, 10)}));
  EXPECT_TRUE(holds(svg, "I = 8×10⁻⁵ m⁴")) << "beam_file's I = 8e-5";
  EXPECT_FALSE(holds(svg, "8e-05"));
}

TEST(SvgSketch, DrawsAVaryingLoadAsArrowsAsLongAsItsIntensityWithBothEndValues) {
  struct row {
    const char* why;
    double w_from, w_to;
    std::string outline;  // from its first arrow to its last, on the page
    std::vector<std::string> values;
  };
  // The longest arrow, of the largest |w| on the beam, is 48 px above the
  // beam's top at 121.
  const std::vector<row> rows{
      {"rising from 2 to 8", 2, 8, "d=\"M110,109 ", {">w = 2 kN/m<", ">w = 8 kN/m<"}},
      {"falling from 6 to 0", 6, 0, "d=\"M110,73 ", {">w = 6 kN/m<", ">w = 0 kN/m<"}},
      {"from 4 down to −4, upward at its end",
       4,
       -4,
       "d=\"M110,73 ",
       {">w = 4 kN/m<", ">w = −4 kN/m<"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const std::string svg =
        drawing_of(beam_file(4, {{0, pin}, {4, roller}}, {spread(0, 4, r.w_from, r.w_to)}));
    const std::size_t outline = svg.find(r.outline);
    ASSERT_NE(outline, std::string::npos) << r.outline;
    const std::string path = svg.substr(outline, svg.find('"', outline + 3) - outline);
    const std::string last_y = path.substr(path.rfind(',') + 1);
    EXPECT_EQ(number_in(last_y),
              121 - 48 * std::fabs(r.w_to) / std::max(std::fabs(r.w_from), std::fabs(r.w_to)))
        << path;
    for (const auto& value : r.values) {
      EXPECT_TRUE(holds(svg, value)) << value;
    }
  }
}

TEST(SvgDrawing, SaysAnXbOutsideTheBeamInTheTitleLineAndMarksItNowhere) {
  const std::string svg = drawing_of(beam_with(4, 10, 2, 0, 0, 0, 0, 0, 9));
  EXPECT_TRUE(holds(svg, "x_b = 9 m (kirişin dışında, işaretlenmedi)</text>"));
  EXPECT_FALSE(holds(svg, "stroke-dasharray"));
  EXPECT_FALSE(holds(svg, ">x_b<"));
  const std::string inside = drawing_of(beam_with(4, 10, 2, 0, 0, 0, 0, 0, 3));
  EXPECT_FALSE(holds(inside, "kirişin dışında"));
  EXPECT_TRUE(holds(inside, "stroke-dasharray"));
  EXPECT_TRUE(holds(inside, ">x_b<"));
}

TEST(SvgTable, WritesTheWorkedSolutionsDigitsAndTheLargestShearAsAMagnitude) {
  // P = 10 kN at a = 2 m of L = 3 m (b = 1 m), EI = 20000 kNm²: R1 = Pb/L,
  // R2 = Pa/L; θ(0) = −Pb(L²−b²)/6LEI, θ(L) = Pa(L²−a²)/6LEI; left of the
  // load y = Pbx(L²−b²−x²)/6LEI, largest at x = √((L²−b²)/3) with
  // Pb(L²−b²)^1.5/(9√3·L·EI); V is −6.667 right of the load, so the largest
  // |V| is 6.667.
  const beam b = beam_with(3, 10, 2, 0, 0, 0, 0, 0, 1);
  const beam_solution solution = *solve_beam(b).solution;
  const beam_summary summary = summarize(solution, b.x_b);
  std::vector<std::string> rows;
  for (const table_line& line :
       table_lines({1, b, solution, summary}, words_for(language::turkish))) {
    rows.push_back(line.text);
  }
  const std::vector<std::string> expected{
      "Mesnet tepkileri",
      "R_A = 3.333 kN, x = 0 m",
      "R_B = 6.667 kN, x = 3.000 m",
      "Dönme θ (mrad)",
      "θ(0) = −0.2222 mrad",
      "θ(L) = 0.2778 mrad",
      "Sehim y (mm)",
      "y(x_b = 1.000 m) = 0.1944 mm",
      "en büyük |y|: y = 0.2419 mm, x = 1.633 m",
      "Eğilme momenti M (kNm)",
      "en büyük M: M = 6.667 kNm, x = 2.000 m",
      "en küçük M: M = 0 kNm, x = 0 m",
      "Kesme kuvveti V (kN)",
      "en büyük |V| = 6.667 kN, x = 2.000 m",
  };
  EXPECT_EQ(rows, expected);
}

TEST(SvgTable, WritesAFixedSupportsCoupleAsItsMagnitudeAndItsSense) {
  // Propped cantilevers of L = 4 m under w = 8 kN/m: the fixed end's couple
  // is wL²/8 = 16 and turns against the hogging there, counter-clockwise on
  // the beam at a left fixed end and clockwise at a right one; R = 5wL/8 = 20
  // at the fixed end and 3wL/8 = 12 at the roller. Fixed at both ends with no
  // load, a couple of zero has no sense to say.
  struct row {
    const char* why;
    beam b;
    language lang;
    std::vector<std::string> reactions;
  };
  const std::vector<row> rows{
      {"fixed on the left",
       beam_file(4, {{0, fixed}, {4, roller}}, {spread(0, 4, 8, 8)}),
       language::english,
       {"R_A = 20.00 kN, x = 0 m", "M_A = 16.00 kNm counter-clockwise, x = 0 m",
        "R_B = 12.00 kN, x = 4.000 m"}},
      {"fixed on the right, in Turkish",
       beam_file(4, {{0, roller}, {4, fixed}}, {spread(0, 4, 8, 8)}),
       language::turkish,
       {"R_A = 12.00 kN, x = 0 m", "R_B = 20.00 kN, x = 4.000 m",
        "M_B = 16.00 kNm saat yönünde, x = 4.000 m"}},
      {"no load",
       beam_file(4, {{0, fixed}, {4, fixed}}, {}),
       language::english,
       {"R_A = 0 kN, x = 0 m", "M_A = 0 kNm, x = 0 m", "R_B = 0 kN, x = 4.000 m",
        "M_B = 0 kNm, x = 4.000 m"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const beam_solution solution = *solve_beam(r.b).solution;
    const beam_summary summary = summarize(solution, r.b.x_b);
    const auto lines = table_lines({1, r.b, solution, summary}, words_for(r.lang));
    ASSERT_GT(lines.size(), r.reactions.size());
    for (std::size_t k = 0; k < r.reactions.size(); ++k) {
      EXPECT_EQ(lines[k + 1].text, r.reactions[k]);
    }
  }
}

TEST(SvgSketch, DrawsHingesSpringsAndSettlementsAsEngineersDraw) {
  // A pin held by a rotational spring, a hinge, a spring and a settled
  // roller: each drawn as its own symbol, with the number that makes it.
  const beam b = hinged(beam_file(10,
                                  {turning_on_spring({0, pin}, 5000), spring_support(6, 2000),
                                   settled({10, roller}, 0.01)},
                                  {point_load(2, 10), spread(3, 10, 4, 4)}, 5),
                        {3});
  const std::string svg = drawing_of(b);
  const x_scale xs(10);
  const double hinge_x = xs.px(3);
  const double spring_x = xs.px(6);
  const double settled_x = xs.px(10);
  struct row {
    const char* why;
    std::string part;
  };
  const std::vector<row> rows{
      {"the hinge's open circle on the beam's axis",
       "<circle cx=\"" + coordinate(hinge_x) + "\" cy=\"125\" r=\"4.5\" fill=\"white\""},
      {"the spring's zig-zag from the beam", "d=\"M" + coordinate(spring_x) + ",129 L" +
                                                 coordinate(spring_x) + ",133 L" +
                                                 coordinate(spring_x + 6) + ","},
      {"its stiffness beside it", ">k = 2000 kN/m<"},
      {"the rotational spring's stiffness", ">k_θ = 5000 kNm/rad<"},
      {"the settled roller drawn lower", "<polygon points=\"" + coordinate(settled_x) + ",137 " +
                                             coordinate(settled_x - 10) + ",154 " +
                                             coordinate(settled_x + 10) + ",154\""},
      {"the gap it sank by", "<line x1=\"" + coordinate(settled_x) + "\" y1=\"129\" x2=\"" +
                                 coordinate(settled_x) + "\" y2=\"137\""},
      {"its settlement in mm", ">δ = 10 mm<"},
      {"the rotational spring's couple, named as a fixed end's", ">M_A = "},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    EXPECT_TRUE(holds(svg, r.part)) << r.part;
  }
  // The slope jumps at the hinge: two points of its curve at one x.
  const std::vector<point> slope = curve_of(svg, "#2e7d32");
  std::vector<double> at_hinge;
  for (const point& p : slope) {
    if (p.x == std::round(hinge_x * 10) / 10) {
      at_hinge.push_back(p.y);
    }
  }
  ASSERT_EQ(at_hinge.size(), 2U);
  EXPECT_GT(std::fabs(at_hinge[0] - at_hinge[1]), 5);
  // A beam on rigid supports has none of them.
  const std::string rigid =
      drawing_of(beam_file(10, {{0, pin}, {10, roller}}, {point_load(2, 10)}));
  for (const char* part : {"r=\"4.5\"", ">k = ", ">k_θ = ", ">δ = "}) {
    EXPECT_FALSE(holds(rigid, part)) << part;
  }
}

// The beam's rectangles, by where they start: x, then their height.
std::vector<std::pair<double, double>> beam_rects(const std::string& svg) {
  std::vector<std::pair<double, double>> found;
  for (std::size_t at = svg.find("<rect x=\""); at != std::string::npos;
       at = svg.find("<rect x=\"", at + 1)) {
    const std::size_t end = svg.find('>', at);
    const std::string rect = svg.substr(at, end - at);
    if (rect.find("#b0bec5") == std::string::npos && rect.find("#78909c") == std::string::npos) {
      continue;
    }
    const auto number = [&](const std::string& key) {
      const std::size_t from = rect.find(key + "=\"") + key.size() + 2;
      return std::stod(rect.substr(from, rect.find('"', from) - from));
    };
    found.emplace_back(number("x"), number("height"));
  }
  return found;
}

TEST(SvgSketch, DrawsEachSegmentAsDeepAsItsIWithWhatItGivesBesideIt) {
  beam b = beam_file(10, {{0, pin}, {10, roller}}, {point_load(5, 10)});
  b.segments = {{0, 2, std::nullopt, 8e-4}, {4, 6, 70, std::nullopt}, {8, 10, std::nullopt, 1e-5}};
  const std::string svg = drawing_of(b);
  const std::vector<std::pair<double, double>> rects = beam_rects(svg);
  ASSERT_EQ(rects.size(), 4U) << svg;
  const x_scale xs(10);
  struct row {
    const char* why;
    std::size_t rect;
    double x;
    double height;
  };
  // The beam itself 8 deep; a segment as the cube root of its I to the beam's.
  const std::vector<row> rows{
      {"the beam", 0, xs.px(0), 8},
      {"ten times its I: over twice as deep", 1, xs.px(0), 8 * std::cbrt(10.0)},
      {"its E alone: as deep as the beam", 2, xs.px(4), 8},
      {"an eighth of its I: half as deep", 3, xs.px(8), 4},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    EXPECT_NEAR(rects[r.rect].first, r.x, 0.05);
    EXPECT_NEAR(rects[r.rect].second, r.height, 0.05);
  }
  for (const char* part : {">I = 8×10⁻⁴ m⁴<", ">E = 70 GPa<", ">I = 1×10⁻⁵ m⁴<", "#78909c"}) {
    EXPECT_TRUE(holds(svg, part)) << part;
  }
  EXPECT_EQ(
      beam_rects(drawing_of(beam_file(10, {{0, pin}, {10, roller}}, {point_load(5, 10)}))).size(),
      1U);
}

TEST(SvgTable, ListsEachHingesDeflectionAndItsSlopeOnEitherSide) {
  // Fixed at 0, a hinge at 2 and a roller at 4, P = 10 kN at 3, EI = 16000
  // kNm²: the part right of the hinge hangs on it with 5 kN, which bends
  // the cantilever left of it: y = 5·2³/3EI = 0.8333 mm and θ = −5·2²/2EI =
  // −0.6250 mrad at its tip; right of the hinge the part turns by its chord
  // 0.8333/2 = 0.4167 mrad and bends by −P·2²/16EI = −0.1563 mrad.
  const beam b = hinged(beam_file(4, {{0, fixed}, {4, roller}}, {point_load(3, 10)}), {2});
  const beam_solution solution = *solve_beam(b).solution;
  const beam_summary summary = summarize(solution, b.x_b);
  std::vector<std::string> rows;
  for (const table_line& line :
       table_lines({1, b, solution, summary}, words_for(language::english))) {
    rows.push_back(line.text);
  }
  const auto heading = std::find(rows.begin(), rows.end(), "Hinges");
  ASSERT_NE(heading, rows.end());
  const std::vector<std::string> hinge_rows(heading + 1, std::min(heading + 4, rows.end()));
  const std::vector<std::string> expected{"y = 0.8333 mm, x = 2.000 m", "θ left = −0.6250 mrad",
                                          "θ right = 0.2604 mrad"};
  EXPECT_EQ(hinge_rows, expected);
}

// The distance on the page from `p` to the nearest point of `b`.
double distance_to(const box& b, point p) {
  return std::hypot(p.x - std::clamp(p.x, b.x0, b.x1), p.y - std::clamp(p.y, b.y0, b.y1));
}

TEST(SvgSketch, NamesAFixedEndsCoupleBesideItsWallWhenLoadsCoverItsArc) {
  // Fixed at x = 0: a uniform load over the whole beam fills the room
  // above the couple's arc, so its name goes under the beam by the wall,
  // not off to the panel's edge on a leader.
  struct row {
    const char* why;
    beam b;
  };
  const std::vector<row> rows{
      {"a cantilever under a uniform load", beam_file(4, {{0, fixed}}, {spread(0, 4, 5, 5)})},
      {"a cantilever propped by a spring",
       beam_file(6, {{0, fixed}, spring_support(6, 5000)}, {spread(0, 6, 12, 12)})},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const std::string svg = drawing_of(r.b);
    const auto texts = texts_of(svg);
    const auto couple = std::find_if(texts.begin(), texts.end(), [](const drawn_text& t) {
      return t.content.starts_with("M_A = ") && t.size == 11;
    });
    ASSERT_NE(couple, texts.end());
    const double wall = x_scale(r.b.length).px(0);
    // The arc spans 26 px either side of the wall above the beam's middle.
    const box arc{wall - 30, beam_middle - 26, wall + 30, beam_bottom};
    const box named = couple->bounds();
    EXPECT_LT(
        std::max({arc.x0 - named.x1, named.x0 - arc.x1, arc.y0 - named.y1, named.y0 - arc.y1}), 12)
        << couple->x << ", " << couple->y;
    EXPECT_FALSE(holds(svg, "stroke=\"#5d4037\" stroke-width=\"0.6\"")) << "no leader to it";
  }
}

TEST(SvgDrawing, WritesTheValueAtTheFarSupportBesideItWhereRoomIsLeft) {
  // A value a reader looks for at a support stands beside its point, though
  // the point lies by the frame's corner or where the largest value's long
  // label would stand.
  struct row {
    const char* why;
    beam b;
    std::size_t plot;  // shear, moment, slope, deflection
  };
  beam settled_spans =
      beam_file(10, {{0, pin}, settled({5, roller}, 0.01), {10, roller}}, {spread(0, 10, 20, 20)});
  settled_spans.e = 30;
  settled_spans.i = 4.5e-3;
  beam on_spring = beam_file(6, {{0, fixed}, spring_support(6, 5000)}, {spread(0, 6, 12, 12)});
  on_spring.e = 210;
  on_spring.i = 8.36e-5;
  const std::vector<row> rows{
      {"V at the far end of two settled spans, in the frame's lower corner", settled_spans, 0},
      {"y at the spring, where the largest |y|'s label would go", on_spring, 3},
  };
  const std::array<quantity, 4> quantities{quantity::shear, quantity::moment, quantity::slope,
                                           quantity::deflection};
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const beam_solution solution = *solve_beam(r.b).solution;
    const quantity q = quantities.at(r.plot);
    const x_scale xs(r.b.length);
    const plot_style style{q, "", "", "", true, q == quantity::deflection};
    const plot_panel panel(xs, first_plot_top + plot_pitch * static_cast<double>(r.plot), style,
                           sample_curve(solution, q));
    const double value = solution.value(q, r.b.length, side::left);
    const point at{xs.px(r.b.length), panel.values().py(value)};
    const std::string text = label_number(value, 3);
    const auto texts = texts_of(drawing_of(r.b));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [&](const drawn_text& t) {
                              return t.content == text && panel.frame().holds(t.bounds()) &&
                                     distance_to(t.bounds(), at) < 9;
                            }))
        << text << " beside " << at.x << ", " << at.y;
  }
}

}  // namespace
}  // namespace kiris::diagram

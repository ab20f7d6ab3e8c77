// Text widths come from the advances of the face the document asks for
// (DejaVu Sans): digits and most letters take some 0.64 em, a point or a
// space half that, and the mathematical signs 0.84 em.
#include "writers/svg/label_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "text/utf8_text.h"
#include "writers/svg/nearest_cells.h"

namespace kiris::diagram {

namespace {

// A byte that is no UTF-8 is shown as U+FFFD.
std::vector<std::uint32_t> code_points(std::string_view text) {
  std::vector<std::uint32_t> out;
  for (std::size_t at = 0; at < text.size();) {
    const auto point = utf8::decode(text, at);
    out.push_back(point ? point->value : 0xFFFD);
    at += point ? point->length : 1;
  }
  return out;
}

double advance_em(std::uint32_t c) {
  switch (c) {
    case ' ':
    case '.':
    case ',':
    case ':':
    case 'i':
    case 'l':
    case 'j':
    case 'I':
    case '|':
    case '(':
    case ')':
    case 'f':
    case 't':
    case 'r':
      return 0.40;
    case 'm':
    case 'M':
    case 'W':
    case 'w':
      return 0.98;
    case '=':
    case '+':
    case '-':
    case 0x2212:  // minus sign
    case 0x00D7:  // multiplication sign
    case 0x03B8:  // theta
      return 0.84;
    default:
      break;
  }
  // Superscript digits and signs are set small.
  if (c == 0x00B9 || c == 0x00B2 || c == 0x00B3 || c == 0x207B || (c >= 0x2070 && c <= 0x2079)) {
    return 0.42;
  }
  if (c >= 'A' && c <= 'Z') {
    return 0.76;
  }
  return 0.66;
}

// The places of a label along one side of the area: from `low` by `step`
// while a label of `size` still ends by `high`.
struct grid_span {
  double low;
  double high;
  double step;
  double size;
};

struct grid_line {
  std::vector<double> starts;
  std::vector<double> squared_distances;  // of each place from the point
};

grid_line grid_along(const grid_span& span, double at) {
  grid_line line;
  for (double start = span.low; start + span.size <= span.high; start += span.step) {
    const double gap = std::max({start - at, at - (start + span.size), 0.0});
    line.starts.push_back(start);
    line.squared_distances.push_back(gap * gap);
  }
  return line;
}

}  // namespace

double text_width(std::string_view utf8, double font_size, bool bold) {
  double em = 0;
  for (std::uint32_t c : code_points(utf8)) {
    em += advance_em(c);
  }
  return std::ceil(em * font_size * (bold ? 1.1 : 1.0));
}

// The face's ascent is some 0.76 em and its descent 0.24 em.
box text_box(point baseline_start, double width, double font_size) {
  return {baseline_start.x, baseline_start.y - 0.8 * font_size, baseline_start.x + width,
          baseline_start.y + 0.25 * font_size};
}

point baseline_of(const box& b, double font_size) {
  return {b.x0, b.y1 - 0.25 * font_size};
}

void label_placer::file(const box& bounds, std::size_t id) {
  constexpr std::size_t worth_filing = 512;
  if (filing_) {
    filed_.add(bounds, id);
    return;
  }
  if (boxes_.size() + segments_.size() < worth_filing) {
    return;
  }
  filing_ = true;
  for (std::size_t k = 0; k < boxes_.size(); ++k) {
    filed_.add(boxes_[k], 2 * k);
  }
  for (std::size_t k = 0; k < segments_.size(); ++k) {
    filed_.add(segments_[k].bounds, 2 * k + 1);
  }
}

void label_placer::avoid(const box& b) {
  boxes_.push_back(b);
  file(b, 2 * (boxes_.size() - 1));
}

void label_placer::avoid_segment(point from, point to) {
  const box bounds{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                   std::max(from.y, to.y)};
  segments_.push_back({from, to, bounds});
  file(bounds, 2 * (segments_.size() - 1) + 1);
}

void label_placer::avoid_polyline(std::span<const point> points) {
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    avoid_segment(points[k], points[k + 1]);
  }
}

// A segment's bounds that miss the box let the exact test be skipped; a
// vertical or horizontal segment's bounds are flat, so they are widened by
// nothing and still compared as closed ranges.
bool label_placer::crossed(const segment& s, const box& b) {
  const bool near =
      s.bounds.x0 <= b.x1 && b.x0 <= s.bounds.x1 && s.bounds.y0 <= b.y1 && b.y0 <= s.bounds.y1;
  return near && crosses(b, s.from, s.to);
}

bool label_placer::is_free(const box& b) const {
  if (!area_.holds(b)) {
    return false;
  }
  const auto covered = [&](const box& t) { return t.overlaps(b); };
  const auto crossing = [&](const segment& s) { return crossed(s, b); };
  if (filing_) {
    return !filed_.any_near(b, [&](std::size_t id) {
      return id % 2 == 0 ? covered(boxes_[id / 2]) : crossing(segments_[id / 2]);
    });
  }
  return std::none_of(boxes_.begin(), boxes_.end(), covered) &&
         std::none_of(segments_.begin(), segments_.end(), crossing);
}

// A box overlaps a place only where their heights overlap, and a segment
// crosses it only where its bounds reach the place's height: the rest is
// left out for every place of the row, gathered at its first place.
bool label_placer::is_free_in(places_by_row& places, std::size_t row, const box& b) const {
  row_of_places& r = places.rows[row];
  if (!r.gathered) {
    r.gathered = true;
    r.boxes_from = places.boxes.size();
    for (const box& t : boxes_) {
      if (t.y0 < b.y1 && b.y0 < t.y1) {
        places.boxes.push_back(t);
      }
    }
    r.boxes_to = places.boxes.size();
    r.segments_from = places.segments.size();
    for (const segment& s : segments_) {
      if (s.bounds.y0 <= b.y1 && b.y0 <= s.bounds.y1) {
        places.segments.push_back(s);
      }
    }
    r.segments_to = places.segments.size();
  }
  const auto boxes = std::span(places.boxes).subspan(r.boxes_from, r.boxes_to - r.boxes_from);
  const auto segments =
      std::span(places.segments).subspan(r.segments_from, r.segments_to - r.segments_from);
  return area_.holds(b) &&
         std::none_of(boxes.begin(), boxes.end(), [&](const box& t) { return t.overlaps(b); }) &&
         std::none_of(segments.begin(), segments.end(),
                      [&](const segment& s) { return crossed(s, b); });
}

std::optional<box> label_placer::place(std::span<const box> candidates) {
  for (const box& b : candidates) {
    if (is_free(b)) {
      avoid(b);
      return b;
    }
  }
  return std::nullopt;
}

std::optional<box> label_placer::place_near(point at, double width, double font_size,
                                            placement_order order, bool must_show,
                                            std::span<const box> kept) {
  const double gap = 6;
  const double up = at.y - gap;                      // baseline above the point
  const double down = at.y + gap + 0.8 * font_size;  // baseline below it
  const double first_y = order.above_first ? up : down;
  const double second_y = order.above_first ? down : up;
  const double right = at.x + gap;
  const double left = at.x - gap - width;
  const double first_x = order.left_first ? left : right;
  const double second_x = order.left_first ? right : left;
  const std::array<box, 4> near{text_box({first_x, first_y}, width, font_size),
                                text_box({first_x, second_y}, width, font_size),
                                text_box({second_x, first_y}, width, font_size),
                                text_box({second_x, second_y}, width, font_size)};
  if (auto placed = place(near)) {
    return placed;
  }
  if (order.moved_in) {
    // Moved in by no more than the gap, a label still covers nothing of its
    // point.
    const auto inward = [&](double low, double high, double from, double to) {
      return from < low ? low - from : to > high ? high - to : 0.0;
    };
    std::vector<box> moved;
    for (const box& b : near) {
      const double dx = inward(area_.x0, area_.x1, b.x0, b.x1);
      const double dy = inward(area_.y0, area_.y1, b.y0, b.y1);
      if ((dx != 0 || dy != 0) && std::fabs(dx) <= gap && std::fabs(dy) <= gap) {
        moved.push_back({b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy});
      }
    }
    if (auto placed = place(moved)) {
      return placed;
    }
  }
  if (!must_show) {
    return std::nullopt;
  }
  // Every place on a grid over the area, nearest the point first; a place's
  // distance is the sum of its column's and its row's.
  const double height = 1.05 * font_size;
  grid_line rows = grid_along({area_.y0, area_.y1, 4, height}, at.y);
  grid_line columns = grid_along({area_.x0, area_.x1, 6, width}, at.x);
  nearest_cells far(std::move(rows.squared_distances), std::move(columns.squared_distances));
  // The search tries many places of each row, and nothing is avoided anew
  // before it ends; filed things are looked up by where they lie instead.
  places_by_row places;
  places.rows.resize(filing_ ? 0 : rows.starts.size());
  while (const auto cell = far.next()) {
    const double x0 = columns.starts[cell->column];
    const double y0 = rows.starts[cell->row];
    const box b{x0, y0, x0 + width, y0 + height};
    const point reach{std::clamp(at.x, b.x0, b.x1), std::clamp(at.y, b.y0, b.y1)};
    const auto taken = [&](const box& k) { return k.overlaps(b) || crosses(k, at, reach); };
    const bool free = filing_ ? is_free(b) : is_free_in(places, cell->row, b);
    if (free && std::none_of(kept.begin(), kept.end(), taken)) {
      avoid(b);
      return b;
    }
  }
  return std::nullopt;
}

}  // namespace kiris::diagram

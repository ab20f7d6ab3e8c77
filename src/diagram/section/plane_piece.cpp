// Exact moments of polygons (from their vertices) and circular sectors (by
// integrating in polar form about their centre), and of the part of each
// above a horizontal line.
#include "section/plane_piece.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace kiris::diagram::section {

namespace {

constexpr double whole_turn = 2 * std::numbers::pi;

area_moments polygon_moments(const std::vector<point>& v) {
  area_moments m;
  for (std::size_t k = 0; k < v.size(); ++k) {
    const point& a = v[k];
    const point& b = v[(k + 1) % v.size()];
    const double cross = a.x * b.y - b.x * a.y;
    m.area += cross / 2;
    m.first += (a.y + b.y) * cross / 6;
    m.second += (a.y * a.y + a.y * b.y + b.y * b.y) * cross / 12;
  }
  // Clockwise vertices give every integral negated.
  if (m.area < 0) {
    m = {-m.area, -m.first, -m.second};
  }
  return m;
}

// The polygon's part with y >= cut: one edge of a clipping.
std::vector<point> clipped_above(const std::vector<point>& v, double cut) {
  std::vector<point> kept;
  for (std::size_t k = 0; k < v.size(); ++k) {
    const point& a = v[k];
    const point& b = v[(k + 1) % v.size()];
    const bool a_in = a.y >= cut;
    const bool b_in = b.y >= cut;
    if (a_in) {
      kept.push_back(a);
    }
    if (a_in != b_in) {
      const double s = (cut - a.y) / (b.y - a.y);
      kept.push_back({a.x + s * (b.x - a.x), cut});
    }
  }
  return kept;
}

area_moments sector_moments(const sector& s) {
  const double r = s.radius;
  const double cy = s.centre.y;
  const double sweep = s.to - s.from;
  const double area = r * r * sweep / 2;
  // About the centre: ∫ρ² sinφ dρ dφ and ∫ρ³ sin²φ dρ dφ.
  const double first = r * r * r / 3 * (std::cos(s.from) - std::cos(s.to));
  const double second =
      r * r * r * r / 4 * (sweep / 2 - (std::sin(2 * s.to) - std::sin(2 * s.from)) / 4);
  return {area, cy * area + first, cy * cy * area + 2 * cy * first + second};
}

bool whole_disk(const sector& s) {
  return s.to - s.from >= whole_turn;
}

// Whether the sector's arc passes the direction `angle`.
bool spans(const sector& s, double angle) {
  double past = std::fmod(angle - s.from, whole_turn);
  if (past < 0) {
    past += whole_turn;
  }
  return past < s.to - s.from;
}

// The lowest and highest y of the sector's points: its centre, the ends of
// its arc, and the arc's top and bottom where it passes them.
std::pair<double, double> sector_heights(const sector& s) {
  const double r = s.radius;
  const double low = spans(s, -std::numbers::pi / 2)
                         ? -r
                         : std::min({0.0, r * std::sin(s.from), r * std::sin(s.to)});
  const double high = spans(s, std::numbers::pi / 2)
                          ? r
                          : std::max({0.0, r * std::sin(s.from), r * std::sin(s.to)});
  return {s.centre.y + low, s.centre.y + high};
}

cut_moments sector_above(const sector& s, double cut) {
  const auto [low, high] = sector_heights(s);
  if (cut >= high) {
    return {};
  }
  if (cut <= low) {
    const area_moments m = sector_moments(s);
    return {m.area, m.first - cut * m.area};
  }
  if (!whole_disk(s)) {
    throw std::logic_error("a section's line cuts through one of its fillets");
  }
  // The disk's segment above a chord at a from the centre.
  const double r = s.radius;
  const double a = cut - s.centre.y;
  const double half_chord = std::sqrt(r * r - a * a);
  const double area = r * r * std::acos(a / r) - a * half_chord;
  const double about_centre = 2 * half_chord * half_chord * half_chord / 3;
  return {area, about_centre - a * area};
}

double polygon_width(const std::vector<point>& v, double cut) {
  double left = 0;
  double right = 0;
  bool crossed = false;
  for (std::size_t k = 0; k < v.size(); ++k) {
    const point& a = v[k];
    const point& b = v[(k + 1) % v.size()];
    if ((a.y - cut) * (b.y - cut) > 0 || a.y == b.y) {
      continue;
    }
    const double x = a.x + (cut - a.y) / (b.y - a.y) * (b.x - a.x);
    left = crossed ? std::min(left, x) : x;
    right = crossed ? std::max(right, x) : x;
    crossed = true;
  }
  return right - left;
}

double sector_width(const sector& s, double cut) {
  const auto [low, high] = sector_heights(s);
  if (cut <= low || cut >= high) {
    return 0;
  }
  if (!whole_disk(s)) {
    throw std::logic_error("a section's line cuts through one of its fillets");
  }
  const double a = cut - s.centre.y;
  return 2 * std::sqrt(s.radius * s.radius - a * a);
}

point plus(point a, point b, double times) {
  return {a.x + times * b.x, a.y + times * b.y};
}

}  // namespace

area_moments moments_of(const piece& p) {
  const area_moments m = std::holds_alternative<polygon>(p.figure)
                             ? polygon_moments(std::get<polygon>(p.figure).vertices)
                             : sector_moments(std::get<sector>(p.figure));
  return {p.sign * m.area, p.sign * m.first, p.sign * m.second};
}

cut_moments moments_above(const piece& p, double cut) {
  cut_moments m;
  if (const auto* shape = std::get_if<polygon>(&p.figure)) {
    const std::vector<point> kept = clipped_above(shape->vertices, cut);
    if (kept.size() >= 3) {
      const area_moments whole = polygon_moments(kept);
      m = {whole.area, whole.first - cut * whole.area};
    }
  } else {
    m = sector_above(std::get<sector>(p.figure), cut);
  }
  return {p.sign * m.area, p.sign * m.first};
}

double width_at(const piece& p, double cut) {
  const double width = std::holds_alternative<polygon>(p.figure)
                           ? polygon_width(std::get<polygon>(p.figure).vertices, cut)
                           : sector_width(std::get<sector>(p.figure), cut);
  return p.sign * width;
}

std::vector<piece> corner_fillet(point vertex, point along1, point along2, double radius,
                                 double sign) {
  const double angle = std::acos(along1.x * along2.x + along1.y * along2.y);
  const double tangent = radius / std::tan(angle / 2);
  const point touch1 = plus(vertex, along1, tangent);
  const point touch2 = plus(vertex, along2, tangent);
  // The centre lies a radius in from each face, on the corner's bisector.
  const point bisector{along1.x + along2.x, along1.y + along2.y};
  const double reach = radius / std::sin(angle / 2) / std::hypot(bisector.x, bisector.y);
  const point centre = plus(vertex, bisector, reach);
  double from = std::atan2(touch1.y - centre.y, touch1.x - centre.x);
  double to = std::atan2(touch2.y - centre.y, touch2.x - centre.x);
  // The arc between the tangent points is the short one, facing the vertex.
  if (std::remainder(to - from, whole_turn) < 0) {
    std::swap(from, to);
  }
  while (to < from) {
    to += whole_turn;
  }
  return {{polygon{{vertex, touch1, centre, touch2}}, sign},
          {sector{centre, radius, from, to}, -sign}};
}

}  // namespace kiris::diagram::section

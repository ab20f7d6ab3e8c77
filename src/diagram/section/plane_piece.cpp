// Exact moments of polygons (from their vertices) and circular sectors (by
// integrating in polar form about their centre), and of the part of each
// above a horizontal line.
#include "section/plane_piece.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

// Whether the sector's arc passes the direction `angle`.
bool spans(const sector& s, double angle) {
  double past = std::fmod(angle - s.from, whole_turn);
  if (past < 0) {
    past += whole_turn;
  }
  return past < s.to - s.from;
}

// Along a ray from the centre at angle φ, the part above the line lies
// between two of: the centre (ρ = 0), the arc (ρ = r) and the line
// (ρ = a/sin φ, a being the line's height above the centre).
enum class reach { centre, arc, line };

// The sector's radius and the line's height above its centre.
struct polar_cut {
  double r;
  double a;
};

// ∫ρ²/2 dφ and ∫ρ³·sin φ/3 dφ from φ0 to φ1 with ρ at one of those reaches:
// the area swept and its first moment about the centre's level.
cut_moments swept(reach to, const polar_cut& cut, double phi0, double phi1) {
  const auto [r, a] = cut;
  switch (to) {
    case reach::centre:
      return {};
    case reach::arc:
      return {r * r / 2 * (phi1 - phi0), r * r * r / 3 * (std::cos(phi0) - std::cos(phi1))};
    case reach::line: {
      // ∫csc²φ dφ = −cot φ; a line through the centre sweeps nothing.
      if (a == 0) {
        return {};
      }
      const double cot = 1 / std::tan(phi0) - 1 / std::tan(phi1);
      return {a * a / 2 * cot, a * a * a / 3 * cot};
    }
  }
  return {};
}

// The sector's part above the line, by integrating in polar form between
// the directions where the ray's reaches change: where it crosses the
// centre's level, and where the line meets the arc.
cut_moments sector_above(const sector& s, double cut) {
  const double r = s.radius;
  const double a = cut - s.centre.y;
  std::vector<double> bounds{s.from, s.to};
  std::vector<double> turns{0, std::numbers::pi};
  if (std::fabs(a) < r) {
    turns.push_back(std::asin(a / r));
    turns.push_back(std::numbers::pi - std::asin(a / r));
  }
  for (const double turn : turns) {
    for (int k = -2; k <= 2; ++k) {
      const double at = turn + k * whole_turn;
      if (at > s.from && at < s.to) {
        bounds.push_back(at);
      }
    }
  }
  std::sort(bounds.begin(), bounds.end());
  cut_moments about_centre;
  for (std::size_t k = 1; k < bounds.size(); ++k) {
    const double phi0 = bounds[k - 1];
    const double phi1 = bounds[k];
    const double sine = std::sin((phi0 + phi1) / 2);
    const double line = sine == 0 ? 0 : a / sine;
    // The ray's part with ρ·sin φ >= a, within ρ <= r.
    reach inner = reach::centre;
    reach outer = reach::arc;
    if (sine > 0) {
      inner = line >= r ? reach::arc : line > 0 ? reach::line : reach::centre;
    } else if (sine < 0) {
      outer = line < 0 ? reach::centre : line < r ? reach::line : reach::arc;
    } else if (a > 0) {
      outer = reach::centre;
    }
    const cut_moments out = swept(outer, {r, a}, phi0, phi1);
    const cut_moments in = swept(inner, {r, a}, phi0, phi1);
    about_centre.area += out.area - in.area;
    about_centre.first += out.first - in.first;
  }
  return {about_centre.area, about_centre.first - a * about_centre.area};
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

// The length of the line inside the sector: the line enters and leaves it
// where it crosses the arc or one of the two radii bounding it.
double sector_width(const sector& s, double cut) {
  const double r = s.radius;
  const double a = cut - s.centre.y;
  if (std::fabs(a) >= r) {
    return 0;
  }
  const double half_chord = std::sqrt(r * r - a * a);
  std::vector<double> xs{-half_chord, half_chord};
  for (const double side : {s.from, s.to}) {
    const double sine = std::sin(side);
    if (sine != 0 && a / sine >= 0 && a / sine <= r) {
      xs.push_back(a / sine * std::cos(side));
    }
  }
  std::sort(xs.begin(), xs.end());
  double width = 0;
  for (std::size_t k = 1; k < xs.size(); ++k) {
    const double middle = (xs[k - 1] + xs[k]) / 2;
    if (spans(s, std::atan2(a, middle))) {
      width += xs[k] - xs[k - 1];
    }
  }
  return width;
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

// The plane figures a cross-section is made of: convex polygons and circular
// sectors, each adding area or, with a negative sign, taking it away. Heights
// y are measured up from the section's bottom, x across it, in metres.
#pragma once

#include <variant>
#include <vector>

namespace kiris::diagram::section {

struct point {
  double x = 0;
  double y = 0;
};

// Convex, its vertices in either order around it.
struct polygon {
  std::vector<point> vertices;
};

// The part of a disk between two directions, counter-clockwise from `from`
// to `to` (radians; to - from = 2π is the whole disk).
struct sector {
  point centre;
  double radius = 0;
  double from = 0;
  double to = 0;
};

struct piece {
  std::variant<polygon, sector> figure;
  double sign = 1;  // −1 for a hole or a rounded-off corner
};

// ∫dA, ∫y dA and ∫y² dA about the line y = 0, signed.
struct area_moments {
  double area = 0;
  double first = 0;
  double second = 0;
};

area_moments moments_of(const piece& p);

// The area of the piece above the line y = cut and its first moment about
// that line, signed.
struct cut_moments {
  double area = 0;
  double first = 0;
};
cut_moments moments_above(const piece& p, double cut);

// The piece's signed width along the line y = cut.
double width_at(const piece& p, double cut);

// The fillet that fills the corner at `vertex` between two faces running from
// it along the unit directions `along1` and `along2`, with a circular arc of
// `radius` tangent to both: the kite of the vertex, the tangent points and
// the arc's centre, less the arc's sector. Its sign is `sign`, −1 to round a
// corner off.
std::vector<piece> corner_fillet(point vertex, point along1, point along2, double radius,
                                 double sign);

}  // namespace kiris::diagram::section

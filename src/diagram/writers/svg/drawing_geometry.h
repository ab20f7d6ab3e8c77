// The plane of a drawing in pixels, y downward as SVG has it: points,
// rectangles and segments, and whether they touch.
#pragma once

namespace kiris::diagram {

struct point {
  double x = 0;
  double y = 0;
};

struct box {
  double x0 = 0;
  double y0 = 0;
  double x1 = 0;
  double y1 = 0;

  double width() const { return x1 - x0; }
  double height() const { return y1 - y0; }
  // Boxes that only touch along an edge do not overlap.
  bool overlaps(const box& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
  }
  bool holds(const box& inner) const {
    return inner.x0 >= x0 && inner.x1 <= x1 && inner.y0 >= y0 && inner.y1 <= y1;
  }
};

// Whether the segment from a to b passes through the inside of `b`.
bool crosses(const box& b, point from, point to);

}  // namespace kiris::diagram

// The segment test clips the segment to the box one axis at a time: what is
// left of it after both clips lies inside.
#include "writers/svg/drawing_geometry.h"

#include <algorithm>

namespace kiris::diagram {

namespace {

// Narrows [t0, t1], the part of the segment p + t·d inside lo < p < hi.
bool clip(double p, double d, double lo, double hi, double& t0, double& t1) {
  if (d == 0) {
    return p > lo && p < hi;
  }
  double enter = (lo - p) / d;
  double leave = (hi - p) / d;
  if (enter > leave) {
    std::swap(enter, leave);
  }
  t0 = std::max(t0, enter);
  t1 = std::min(t1, leave);
  return t0 < t1;
}

}  // namespace

bool crosses(const box& b, point from, point to) {
  double t0 = 0;
  double t1 = 1;
  return clip(from.x, to.x - from.x, b.x0, b.x1, t0, t1) &&
         clip(from.y, to.y - from.y, b.y0, b.y1, t0, t1);
}

}  // namespace kiris::diagram

// A bucket is a square of the area, and the grid's edge buckets hold all
// that lies beyond it too, so nothing is lost however far out it lies.
#include "writers/svg/box_buckets.h"

#include <algorithm>
#include <cmath>

namespace kiris::diagram {

namespace {

// About a short label's width: few buckets for a label to look in, few
// for a line of the frame to be filed under; a power of two.
constexpr double bucket_size = 32;
constexpr std::size_t most_buckets_a_side = 1024;

std::size_t buckets_over(double length) {
  if (!(length > 0)) {
    return 1;
  }
  const double count = std::ceil(length / bucket_size);
  return count >= static_cast<double>(most_buckets_a_side) ? most_buckets_a_side
                                                           : static_cast<std::size_t>(count);
}

// One side of the grid: where the area starts, and how many buckets.
struct grid_side {
  double origin;
  std::size_t count;
};

// The bucket of `v`, clamped to the grid, so what lies beyond the area is
// filed at its edge. A power of two divides exactly, and truncation is the
// floor of what is not negative.
std::size_t bucket_of(grid_side side, double v) {
  const double at = (v - side.origin) * (1 / bucket_size);
  if (!(at >= 1)) {
    return 0;
  }
  if (at >= static_cast<double>(side.count - 1)) {
    return side.count - 1;
  }
  return static_cast<std::size_t>(at);
}

}  // namespace

box_buckets::box_buckets(box area)
    : area_(area),
      columns_(buckets_over(area.width())),
      rows_(buckets_over(area.height())),
      buckets_(columns_ * rows_) {}

// A box given right to left or bottom to top is taken as its span: the
// overlap and crossing tests can still find it meeting another.
box_buckets::range box_buckets::range_of(const box& b) const {
  return {bucket_of({area_.x0, columns_}, std::min(b.x0, b.x1)),
          bucket_of({area_.x0, columns_}, std::max(b.x0, b.x1)),
          bucket_of({area_.y0, rows_}, std::min(b.y0, b.y1)),
          bucket_of({area_.y0, rows_}, std::max(b.y0, b.y1))};
}

void box_buckets::add(const box& bounds, std::size_t id) {
  if (std::isnan(bounds.x0) || std::isnan(bounds.x1) || std::isnan(bounds.y0) ||
      std::isnan(bounds.y1)) {
    return;
  }
  const range r = range_of(bounds);
  for (std::size_t row = r.row0; row <= r.row1; ++row) {
    for (std::size_t column = r.column0; column <= r.column1; ++column) {
      buckets_[row * columns_ + column].push_back(id);
    }
  }
}

}  // namespace kiris::diagram

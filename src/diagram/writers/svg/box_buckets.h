// Things filed by where they lie on a grid of square buckets over an area,
// so that a box is compared only with what lies near it: a beam of a
// thousand loads has thousands of labels, each tried in many places.
#pragma once

#include <cstddef>
#include <vector>

#include "writers/svg/drawing_geometry.h"

namespace kiris::diagram {

class box_buckets {
 public:
  explicit box_buckets(box area);

  // Files `id` under every bucket that its bounds, taken as closed, touch.
  // Bounds with a coordinate that is not a number meet nothing, and are
  // not filed.
  void add(const box& bounds, std::size_t id);

  // Whether `near(id)` holds for any id filed under a bucket that `b`
  // touches: every thing whose bounds meet `b`, edges included, is among
  // them (some more than once).
  template <typename Near>
  bool any_near(const box& b, Near near) const {
    const range r = range_of(b);
    for (std::size_t row = r.row0; row <= r.row1; ++row) {
      for (std::size_t column = r.column0; column <= r.column1; ++column) {
        for (const std::size_t id : buckets_[row * columns_ + column]) {
          if (near(id)) {
            return true;
          }
        }
      }
    }
    return false;
  }

 private:
  struct range {
    std::size_t column0;
    std::size_t column1;
    std::size_t row0;
    std::size_t row1;
  };
  // Monotonic in each coordinate, so bounds that meet share a bucket.
  range range_of(const box& b) const;

  box area_;
  std::size_t columns_;
  std::size_t rows_;
  std::vector<std::vector<std::size_t>> buckets_;
};

}  // namespace kiris::diagram

// Where a drawing's labels go, as pure geometry: a label is a box, and it is
// put only where it covers no other label, no curve, no arrow and no frame.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "writers/svg/box_buckets.h"
#include "writers/svg/drawing_geometry.h"

namespace kiris::diagram {

// The width in pixels of `utf8` set in the drawing's sans-serif face at
// `font_size`, from the advance of each kind of character, rounded up so a
// box never falls short of the text a renderer draws.
double text_width(std::string_view utf8, double font_size, bool bold = false);

// The box of a label whose text starts at `baseline_start`: the face's
// ascent above the baseline, its descent below.
box text_box(point baseline_start, double width, double font_size);
// Where the text of a label in `b` starts on its baseline.
point baseline_of(const box& b, double font_size);

// Where a label next to a point is tried first: above or below it, right or
// left of it; and whether those places are tried again moved inside the
// area, where they stick out of it by no more than their gap from the point.
struct placement_order {
  bool above_first = true;
  bool left_first = false;
  bool moved_in = false;
};

class label_placer {
 public:
  // Every label lies inside `area` whole.
  explicit label_placer(box area) : area_(area), filed_(area) {}

  void avoid(const box& b);
  void avoid_segment(point from, point to);
  void avoid_polyline(std::span<const point> points);

  // Inside the area, covering nothing avoided or placed.
  bool is_free(const box& b) const;

  // The first free candidate, which is then avoided by every later label.
  std::optional<box> place(std::span<const box> candidates);
  // A label of `width` and `font_size` beside `at`, in the four places the
  // order gives; a label that must be shown also tries further out, over
  // the whole area, nearest first, where neither it nor the straight way
  // from `at` to it covers any of `kept`.
  std::optional<box> place_near(point at, double width, double font_size, placement_order order,
                                bool must_show = false, std::span<const box> kept = {});

 private:
  struct segment {
    point from;
    point to;
    box bounds;
  };
  static bool crossed(const segment& s, const box& b);

  // What is avoided that can meet a label on a row of places, all of whose
  // places share the row's top and bottom: the rows' lists one after another
  // in one buffer of each kind, and where each row's lie.
  struct row_of_places {
    bool gathered = false;
    std::size_t boxes_from = 0;
    std::size_t boxes_to = 0;
    std::size_t segments_from = 0;
    std::size_t segments_to = 0;
  };
  struct places_by_row {
    std::vector<row_of_places> rows;
    std::vector<box> boxes;
    std::vector<segment> segments;
  };
  bool is_free_in(places_by_row& places, std::size_t row, const box& b) const;

  box area_;
  std::vector<box> boxes_;
  std::vector<segment> segments_;
  void file(const box& bounds, std::size_t id);

  // Each box avoided as 2k, each segment as 2k + 1, once there are enough
  // of them that looking at all of them costs more than filing them.
  box_buckets filed_;
  bool filing_ = false;
};

}  // namespace kiris::diagram

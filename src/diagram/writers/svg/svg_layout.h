// Where the parts of a panel stand, in pixels, and the one mapping of the
// beam's abscissa to the page that the sketch and every plot share.
#pragma once

namespace kiris::diagram {

inline constexpr double panel_width = 960;
inline constexpr double panel_height = 930;
inline constexpr double plot_left = 110;
inline constexpr double plot_right = 640;
inline constexpr double beam_top = 121;
inline constexpr double beam_bottom = 129;
inline constexpr double first_plot_top = 250;
inline constexpr double plot_pitch = 172;
inline constexpr double plot_height = 122;
inline constexpr double table_left = 680;
inline constexpr double panel_margin = 4;  // nothing is written nearer the panel's edge

// Where an axis lies across the page.
struct page_span {
  double left = plot_left;
  double right = plot_right;
};

// The beam's x from 0 to `length` across the plots' width, or across
// another span of the page.
class x_scale {
 public:
  explicit x_scale(double length, page_span across = {})
      : length_(length), left_(across.left), right_(across.right) {}
  double length() const { return length_; }
  double left() const { return left_; }
  double right() const { return right_; }
  double px(double x) const { return left_ + (right_ - left_) * x / length_; }

 private:
  double length_;
  double left_;
  double right_;
};

}  // namespace kiris::diagram

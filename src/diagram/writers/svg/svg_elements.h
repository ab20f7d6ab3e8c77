// The elements of an SVG document, appended to a string: every element,
// whatever its kind, is written by one builder, with coordinates in tenths
// of a pixel.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "writers/svg/drawing_geometry.h"

namespace kiris::diagram {

// A coordinate with one decimal, finer than any screen.
void append_coordinate(std::string& out, double v);

// The commands of a path's d attribute.
class path_data {
 public:
  path_data& move_to(point p);
  path_data& line_to(point p);
  // A circular arc of radius r to p, clockwise on the page when `clockwise`.
  path_data& arc_to(point p, double r, bool clockwise);
  path_data& close();
  const std::string& text() const { return text_; }

 private:
  void command(char c, point p);
  std::string text_;
};

enum class anchor { start, middle, end };

class svg_elements {
 public:
  explicit svg_elements(std::string& out) : out_(out) {}

  // One element: opened, given its attributes, then closed empty or around
  // its text. `presentation` is the rest of its attributes as written, the
  // program's own fixed strings.
  svg_elements& open(std::string_view name);
  svg_elements& attribute(std::string_view name, double v);
  svg_elements& attribute(std::string_view name, std::string_view v);
  void close(std::string_view presentation);
  // The program's own texts and numbers: nothing in them needs escaping.
  void close_around(std::string_view presentation, std::string_view content);

  void line(point from, point to, std::string_view presentation);
  void rect(const box& b, std::string_view presentation);
  void circle(point centre, double r, std::string_view presentation);
  void polygon(std::span<const point> points, std::string_view presentation);
  void path(const path_data& d, std::string_view presentation);
  void text(point at, std::string_view content, anchor a, std::string_view presentation);

  // A group moved down by `dy`, closed by end_group.
  void begin_group(double dy);
  void end_group();

 private:
  std::string& out_;
  std::string_view name_;
};

}  // namespace kiris::diagram

// The shapes a section is drawn as, built from their dimensions (m) into
// parts, each dimension already checked to make the shape.
#pragma once

#include "section/section_properties.h"

namespace kiris::diagram::section {

section_properties rectangle_section(double b, double h);
section_properties circle_section(double d);
section_properties tube_section(double d, double t);
// A rectangular hollow section: h high, b wide, walls t thick.
section_properties box_section(double h, double b, double t);

// Flanges b × tf, a web tw thick between them, and a root fillet of radius r
// (zero: none) in each of the four corners where web meets flange.
section_properties i_section(double h, double b, double tw, double tf, double r);

// The flange b × tf on top, the web tw thick below it.
section_properties t_section(double h, double b, double tw, double tf);

// An I whose flanges thin towards their tips: their inner faces fall by
// `slope` per unit of width, and tf is their thickness a quarter of b in from
// the tip. The root fillets and the rounded tips follow the faces' true
// angle.
struct tapered_i {
  double h = 0, b = 0, tw = 0, tf = 0;
  double root_radius = 0;
  double tip_radius = 0;
  double slope = 0;
};
section_properties tapered_i_section(const tapered_i& d);

}  // namespace kiris::diagram::section

// A cross-section's properties for bending about its horizontal centroidal
// axis, worked from its parts as by hand: each part's area and centroid,
// then the parallel-axis theorem. SI units: m, m², m³, m⁴.
#pragma once

#include <string>
#include <vector>

#include "section/plane_piece.h"

namespace kiris::diagram::section {

// One line of the hand calculation: a flange, the web, the fillets at one
// flange, a hole.
struct section_part {
  std::string name;
  std::vector<piece> pieces;
  double area = 0;   // A_i, negative for a hole
  double y = 0;      // y_i: its centroid's height above the section's bottom
  double i_own = 0;  // I_i about its own horizontal centroidal axis
};

// A part from its pieces, with its A_i, y_i and I_i worked out.
section_part part_of(std::string name, std::vector<piece> pieces);

struct section_properties {
  std::vector<section_part> parts;
  double height = 0;      // from the bottom fibre to the top one
  double area = 0;        // A
  double centroid = 0;    // the centroid's height above the bottom
  double i = 0;           // about the horizontal centroidal axis
  double w_top = 0;       // I / (height − centroid)
  double w_bottom = 0;    // I / centroid
  double s = 0;           // first moment of the area above the centroidal axis
  double width_at_s = 0;  // the section's width along that axis
};

// d_i of a part: its centroid's height above the section's centroid.
double offset_of(const section_properties& p, const section_part& part);

section_properties properties_of(std::vector<section_part> parts, double height);

}  // namespace kiris::diagram::section

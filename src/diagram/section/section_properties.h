// A cross-section's properties for bending about its horizontal centroidal
// axis, worked from its parts as by hand: each part's area and centroid,
// then the parallel-axis theorem. SI units: m, m², m³, m⁴.
#pragma once

#include <vector>

#include "section/plane_piece.h"

namespace kiris::diagram::section {

// What a part is in its section: what a document calls it.
enum class part_kind {
  rectangle,  // a solid section's one part
  disc,
  outer_rectangle,  // a hollow section's outline, its hole not yet taken away
  outer_disc,
  hole,
  flange,  // a T's one flange
  top_flange,
  bottom_flange,
  web,
  top_fillets,  // the root fillets under the top flange, one each side of the web
  bottom_fillets,
  top_flange_tips,  // a tapering flange's rounded-off tips
  bottom_flange_tips,
};

// The figure whose formulas give a part's A_i and I_i by hand; an outline
// has no formula of its own, only its integrals.
enum class part_figure {
  outline,
  rectangle,       // b × h, square to the axes
  disc,            // of diameter d
  square_fillets,  // `count` root fillets of radius r, each between faces square to each other
};

struct part_shape {
  part_figure figure = part_figure::outline;
  double b = 0;  // a rectangle's width
  double h = 0;  // a rectangle's height
  double d = 0;  // a disc's diameter
  double r = 0;  // each fillet's radius
  int count = 1;
  // Where it stands: a rectangle's or a disc's bottom, so y_i = base + h/2
  // (d/2); the flange face that fillets stand on (up = 1) or hang from
  // (up = −1), so y_i = base + up·e with e their centroid's reach.
  double base = 0;
  double up = 1;
};

// One line of the hand calculation: a flange, the web, the fillets at one
// flange, a hole.
struct section_part {
  part_kind kind = part_kind::rectangle;
  part_shape shape;
  std::vector<piece> pieces;
  double area = 0;   // A_i, negative for a hole
  double y = 0;      // y_i: its centroid's height above the section's bottom
  double i_own = 0;  // I_i about its own horizontal centroidal axis
};

// A part from its pieces, with its A_i, y_i and I_i worked out.
section_part part_of(part_kind kind, part_shape shape, std::vector<piece> pieces);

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

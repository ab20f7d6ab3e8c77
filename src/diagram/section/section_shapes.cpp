// Each shape as the parts a hand calculation lists: its flanges, web,
// fillets, walls or hole, placed with the section's bottom at y = 0 and its
// axis of symmetry at x = 0.
#include "section/section_shapes.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kiris::diagram::section {

namespace {

// From one height to another.
struct heights {
  double bottom;
  double top;
};

piece centred_box(double width, heights span, double sign = 1) {
  const double half = width / 2;
  const auto [bottom, top] = span;
  return {polygon{{{-half, bottom}, {half, bottom}, {half, top}, {-half, top}}}, sign};
}

piece disk(double centre_y, double radius, double sign = 1) {
  return {sector{{0, centre_y}, radius, 0, 2 * std::numbers::pi}, sign};
}

void append(std::vector<piece>& to, const std::vector<piece>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// The fillets of both sides of the web at one flange: the corner at
// (±tw/2, y) between the web's face and the flange's inner face, which runs
// out from the web falling by `slope` towards the flange, `up` = 1 for the
// bottom flange (the fillet above it), −1 for the top one.
std::vector<piece> root_fillets(double tw, double y, double r, double slope, double up) {
  const double n = std::hypot(1.0, slope);
  std::vector<piece> pieces;
  for (const double side : {-1.0, 1.0}) {
    append(pieces, corner_fillet({side * tw / 2, y}, {0, up}, {side / n, -up * slope / n}, r, 1));
  }
  return pieces;
}

// A part that is one rectangle, width × span, or one disc, hand-worked by
// its formulas; a hole when `sign` is −1.
section_part box_part(part_kind kind, double width, heights span, double sign = 1) {
  part_shape shape{part_figure::rectangle, width, span.top - span.bottom};
  shape.base = span.bottom;
  return part_of(kind, shape, {centred_box(width, span, sign)});
}

section_part disc_part(part_kind kind, double centre_y, double radius, double sign = 1) {
  part_shape shape{part_figure::disc, 0, 0, 2 * radius};
  shape.base = centre_y - radius;
  return part_of(kind, shape, {disk(centre_y, radius, sign)});
}

// Both fillets at a flange face square to the web, hand-worked by theirs.
section_part fillets_part(part_kind kind, double tw, double face, double r, double up) {
  part_shape shape{part_figure::square_fillets, 0, 0, 0, r, 2};
  shape.base = face;
  shape.up = up;
  return part_of(kind, shape, root_fillets(tw, face, r, 0, up));
}

}  // namespace

section_properties rectangle_section(double b, double h) {
  return properties_of({box_part(part_kind::rectangle, b, {0, h})}, h);
}

section_properties circle_section(double d) {
  return properties_of({disc_part(part_kind::disc, d / 2, d / 2)}, d);
}

section_properties tube_section(double d, double t) {
  return properties_of({disc_part(part_kind::outer_disc, d / 2, d / 2),
                        disc_part(part_kind::hole, d / 2, d / 2 - t, -1)},
                       d);
}

section_properties box_section(double h, double b, double t) {
  return properties_of({box_part(part_kind::outer_rectangle, b, {0, h}),
                        box_part(part_kind::hole, b - 2 * t, {t, h - t}, -1)},
                       h);
}

section_properties i_section(double h, double b, double tw, double tf, double r) {
  std::vector<section_part> parts{box_part(part_kind::top_flange, b, {h - tf, h}),
                                  box_part(part_kind::web, tw, {tf, h - tf}),
                                  box_part(part_kind::bottom_flange, b, {0, tf})};
  if (r > 0) {
    parts.push_back(fillets_part(part_kind::top_fillets, tw, h - tf, r, -1));
    parts.push_back(fillets_part(part_kind::bottom_fillets, tw, tf, r, 1));
  }
  return properties_of(std::move(parts), h);
}

section_properties t_section(double h, double b, double tw, double tf) {
  return properties_of(
      {box_part(part_kind::flange, b, {h - tf, h}), box_part(part_kind::web, tw, {0, h - tf})}, h);
}

section_properties tapered_i_section(const tapered_i& d) {
  const double h = d.h;
  const double b = d.b;
  const double tw = d.tw;
  const double slope = d.slope;
  const double tip = d.tf - slope * b / 4;
  const double root = tip + slope * (b - tw) / 2;
  // The bottom flange, its outer face at y = 0; the top one is its mirror.
  const auto flange = [&](double face, double up) {
    const double inner_tip = face + up * tip;
    const double inner_root = face + up * root;
    return piece{polygon{{{-b / 2, face},
                          {b / 2, face},
                          {b / 2, inner_tip},
                          {tw / 2, inner_root},
                          {-tw / 2, inner_root},
                          {-b / 2, inner_tip}}}};
  };
  // Each tip's corner between its end face and the sloping inner face,
  // rounded off.
  const auto tips = [&](double face, double up) {
    const double n = std::hypot(1.0, slope);
    std::vector<piece> pieces;
    for (const double side : {-1.0, 1.0}) {
      append(pieces, corner_fillet({side * b / 2, face + up * tip}, {0, -up},
                                   {-side / n, up * slope / n}, d.tip_radius, -1));
    }
    return pieces;
  };
  std::vector<section_part> parts{
      part_of(part_kind::top_flange, {}, {flange(h, -1)}),
      box_part(part_kind::web, tw, {root, h - root}),
      part_of(part_kind::bottom_flange, {}, {flange(0, 1)}),
      // Their faces meet at the taper's angle, not square: no fillet's formula holds.
      part_of(part_kind::top_fillets, {}, root_fillets(tw, h - root, d.root_radius, slope, -1)),
      part_of(part_kind::bottom_fillets, {}, root_fillets(tw, root, d.root_radius, slope, 1)),
  };
  if (d.tip_radius > 0) {
    parts.push_back(part_of(part_kind::top_flange_tips, {}, tips(h, -1)));
    parts.push_back(part_of(part_kind::bottom_flange_tips, {}, tips(0, 1)));
  }
  return properties_of(std::move(parts), h);
}

}  // namespace kiris::diagram::section

// The sums of the hand calculation: ΣA_i, ΣA_i·y_i, Σ(I_i + A_i·d_i²).
#include "section/section_properties.h"

#include <utility>

namespace kiris::diagram::section {

// The signed moments of all pieces are summed, so holes and rounded-off corners subtract. Then y_i
// = ∫y dA / A, and I_i = ∫y² dA − A·y_i² by shifting back to the part's own axis. Example: a 1 × 2
// rectangle on y = 0 has A = 2, ∫y dA = 2 and ∫y² dA = 8/3, so y_i = 1 and I_i = 2/3 = bh³/12.
section_part part_of(part_kind kind, part_shape shape, std::vector<piece> pieces) {
  area_moments sum;
  for (const piece& p : pieces) {
    const area_moments m = moments_of(p);
    sum.area += m.area;
    sum.first += m.first;
    sum.second += m.second;
  }
  const double y = sum.first / sum.area;
  return {kind, shape, std::move(pieces), sum.area, y, sum.second - sum.area * y * y};
}

double offset_of(const section_properties& p, const section_part& part) {
  return part.y - p.centroid;
}

// The centroid comes from ΣA_i·y_i / ΣA, and only then can the second pass take each d_i and sum
// I_i + A_i·d_i². That pass also sums every piece's first moment and width at the centroid's
// height.
section_properties properties_of(std::vector<section_part> parts, double height) {
  section_properties p;
  p.height = height;
  double moment = 0;
  for (const section_part& part : parts) {
    p.area += part.area;
    moment += part.area * part.y;
  }
  p.centroid = moment / p.area;
  for (const section_part& part : parts) {
    const double d = part.y - p.centroid;
    p.i += part.i_own + part.area * d * d;
    for (const piece& each : part.pieces) {
      // moments_above returns the first moment about the cut line itself, so summing it at the
      // centroid gives S of the area above the neutral axis.
      p.s += moments_above(each, p.centroid).first;
      p.width_at_s += width_at(each, p.centroid);
    }
  }
  // height − centroid is the distance to the top fibre, and centroid is the distance to the bottom
  // one.
  p.w_top = p.i / (height - p.centroid);
  p.w_bottom = p.i / p.centroid;
  p.parts = std::move(parts);
  return p;
}

}  // namespace kiris::diagram::section

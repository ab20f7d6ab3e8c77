// The pieces' exact moments where a closed form says them: fillets in
// corners of any angle, and disks cut by a chord.
#include "section/plane_piece.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kiris::diagram::section {
namespace {

constexpr double pi = std::numbers::pi;

area_moments sum_of(const std::vector<piece>& pieces) {
  area_moments sum;
  for (const piece& p : pieces) {
    const area_moments m = moments_of(p);
    sum = {sum.area + m.area, sum.first + m.first, sum.second + m.second};
  }
  return sum;
}

TEST(PlanePiece, AFilletFillsItsCornerWhateverTheAngle) {
  // A corner of angle φ filled by an arc of radius r holds r²(cot(φ/2) − (π − φ)/2).
  struct row {
    double angle;  // between the faces, radians
    const char* why;
  };
  const row rows[] = {
      {pi / 2, "a rolled I's square corner"},
      {pi / 2 + std::atan(0.14), "a tapering flange's root"},
      {pi / 3, "a sharp corner"},
  };
  const double r = 0.02;
  for (const row& c : rows) {
    SCOPED_TRACE(c.why);
    const point along2{std::cos(c.angle), std::sin(c.angle)};
    const area_moments m = sum_of(corner_fillet({0.1, 0.3}, {1, 0}, along2, r, 1));
    EXPECT_NEAR(m.area, r * r * (1 / std::tan(c.angle / 2) - (pi - c.angle) / 2), 1e-17);
  }
  // The square corner's centroid lies r(10 − 3π)/(12 − 3π) from each face.
  const area_moments square = sum_of(corner_fillet({0, 0.3}, {1, 0}, {0, 1}, r, 1));
  EXPECT_NEAR(square.first / square.area, 0.3 + r * (10 - 3 * pi) / (12 - 3 * pi), 1e-14);
  // A negative fillet takes the same area away.
  EXPECT_NEAR(sum_of(corner_fillet({0, 0.3}, {1, 0}, {0, 1}, r, -1)).area, -square.area, 1e-18);
}

TEST(PlanePiece, ADiskCutByAChord) {
  const double r = 0.05;
  const piece disk{sector{{0, 0.2}, r, 0, 2 * pi}};
  struct row {
    double cut;
    double area;   // above the chord
    double first;  // about the chord
    double width;
    const char* why;
  };
  const row rows[] = {
      {0.2, pi * r * r / 2, 2 * r * r * r / 3, 2 * r, "through the centre: S = 2r³/3"},
      {0.2 + r / 2, r * r * (pi / 3 - std::sqrt(3.0) / 4),
       2.0 / 3 * std::pow(r * std::sqrt(3.0) / 2, 3) -
           r / 2 * r * r * (pi / 3 - std::sqrt(3.0) / 4),
       r * std::sqrt(3.0), "half a radius above: a 120° segment"},
      {0.2 - r - 1e-9, pi * r * r, pi * r * r * (r + 1e-9), 0, "below the whole disk"},
      {0.2 + 2 * r, 0, 0, 0, "above it"},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.why);
    const cut_moments m = moments_above(disk, c.cut);
    EXPECT_NEAR(m.area, c.area, 1e-16);
    EXPECT_NEAR(m.first, c.first, 1e-18);
    EXPECT_NEAR(width_at(disk, c.cut), c.width, 1e-15);
  }
}

TEST(PlanePiece, ASectorCutByALine) {
  // The unit quarter disk in the first quadrant above y = 1/2: ∫√(1 − y²) dy
  // = π/6 − √3/8, its moment about the line ∫(y − 1/2)√(1 − y²) dy.
  const double quarter_area = pi / 6 - std::sqrt(3.0) / 8;
  const double quarter_first = std::pow(0.75, 1.5) / 3 - 0.5 * quarter_area;
  // The left half disk above y = 0.3: half the whole disk's segment there.
  const double a = 0.3;
  const double segment = std::acos(a) - a * std::sqrt(1 - a * a);
  const double segment_first = 2 * std::pow(1 - a * a, 1.5) / 3 - a * segment;
  // The wedge above y = 1/2 is 2y wide up to y = s = 1/√2, then 2√(1 − y²).
  const double w = 1 / std::sqrt(2.0);
  const double wedge_first = (2 * std::pow(w, 3) / 3 - w * w / 2) - (2.0 / 24 - 1.0 / 8) +
                             2 * std::pow(0.5, 1.5) / 3 - (pi / 4 - 0.5) / 2;
  struct row {
    sector figure;
    double cut;
    double area, first, width;
    const char* why;
  };
  const row rows[] = {
      {{{0, 0}, 1, 0, pi / 2}, 0.5, quarter_area, quarter_first, std::sqrt(0.75), "quarter disk"},
      {{{0, 0}, 1, pi / 2, 3 * pi / 2},
       a,
       segment / 2,
       segment_first / 2,
       std::sqrt(1 - a * a),
       "half disk, the line through its straight side"},
      {{{0, 0}, 1, -pi / 2, 0},
       -0.5,
       pi / 4 - quarter_area,
       pi / 8 - 1.0 / 3 + quarter_first,
       std::sqrt(0.75),
       "quarter disk below the centre: the first one's lower part, mirrored"},
      {{{0, 0}, 1, pi / 4, 3 * pi / 4},
       0.5,
       pi / 4 - 0.25,
       wedge_first,
       1,
       "a wedge between y = |x|, its radii bounding the cut"},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.why);
    const piece p{c.figure};
    const cut_moments m = moments_above(p, c.cut);
    EXPECT_NEAR(m.area, c.area, 1e-15);
    EXPECT_NEAR(m.first, c.first, 1e-15);
    EXPECT_NEAR(width_at(p, c.cut), c.width, 1e-15);
  }
}

TEST(PlanePiece, APolygonCutByALine) {
  // A triangle with its apex up, cut halfway: the top quarter of its area.
  const piece triangle{polygon{{{-1, 0}, {1, 0}, {0, 2}}}};
  const cut_moments top = moments_above(triangle, 1);
  EXPECT_NEAR(top.area, 0.5, 1e-15);
  EXPECT_NEAR(top.first, 0.5 / 3, 1e-15);
  EXPECT_NEAR(width_at(triangle, 1), 1, 1e-15);
  // ∫y² dA = ∫₀² y²(2 − y) dy = 4/3, whichever way round the vertices run.
  const piece reversed{polygon{{{0, 2}, {1, 0}, {-1, 0}}}};
  EXPECT_NEAR(moments_of(reversed).second, 4.0 / 3, 1e-15);
  EXPECT_NEAR(moments_of(triangle).second, 4.0 / 3, 1e-15);
}

}  // namespace
}  // namespace kiris::diagram::section

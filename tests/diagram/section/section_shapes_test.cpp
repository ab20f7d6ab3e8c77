// Each shape against its properties worked by hand, the formula beside
// every figure.
#include "section/section_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "section/rolled_profiles.h"

namespace kiris::diagram::section {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double mm = 1e-3;

struct by_hand {
  const char* why;
  section_properties worked;
  double area, centroid, i, w_top, w_bottom, s, width;  // mm, mm², mm³, mm⁴
};

// A figure the section worked out in m^power beside its hand calculation in
// mm^power.
struct figure {
  double worked;
  double by_hand;
  int power;
  const char* what;
};

// Relative: the figures span twelve orders of magnitude.
void expect_agrees(const figure& f) {
  const double expected = f.by_hand * std::pow(mm, f.power);
  EXPECT_NEAR(f.worked, expected, std::fabs(expected) * 1e-12) << f.what;
}

TEST(SectionShapes, AgreeWithTheirClosedForms) {
  const double b = 100, h = 200, d = 100, t = 10;
  // The T: a flange 100 × 20 on a web 10 × 100. ȳ = (2000·110 + 1000·50)/3000
  // = 90; I = 100·20³/12 + 2000·20² + 10·100³/12 + 1000·40² = 3.3·10⁶; above
  // the axis, S = 2000·20 + 10·10·5 = 40500.
  const double t_i = 100 * std::pow(20, 3) / 12 + 2000 * 400 + 10 * 1e6 / 12 + 1000 * 1600;
  // An I without fillets: the enclosing box less the two voids beside the web.
  const double ih = 300, ib = 150, tw = 7.1, tf = 10.7;
  const double hw = ih - 2 * tf;
  const double i_i = (ib * std::pow(ih, 3) - (ib - tw) * std::pow(hw, 3)) / 12;
  const double i_s = ib * tf * (ih - tf) / 2 + tw * hw * hw / 8;
  // A T with a deep flange on a short web: the axis runs through the flange,
  // where the width is b and S is b·(h − ȳ)²/2.
  const double f_y = (12000.0 * 80 + 600 * 30) / 12600;
  const double f_i = 300 * std::pow(40, 3) / 12 + 12000 * std::pow(80 - f_y, 2) +
                     10 * std::pow(60, 3) / 12 + 600 * std::pow(30 - f_y, 2);
  const by_hand rows[] = {
      {"rectangle: bh³/12, bh²/6, S = bh²/8", rectangle_section(b * mm, h * mm), b * h, h / 2,
       b * std::pow(h, 3) / 12, b * h * h / 6, b * h * h / 6, b * h * h / 8, b},
      {"circle: πd⁴/64, πd³/32, S = d³/12", circle_section(d * mm), pi * d * d / 4, d / 2,
       pi * std::pow(d, 4) / 64, pi * std::pow(d, 3) / 32, pi * std::pow(d, 3) / 32,
       std::pow(d, 3) / 12, d},
      {"tube: π(D⁴ − d⁴)/64, S = (D³ − d³)/12, two walls", tube_section(d * mm, t * mm),
       pi * (d * d - 80 * 80) / 4, d / 2, pi * (std::pow(d, 4) - std::pow(80, 4)) / 64,
       pi * (std::pow(d, 4) - std::pow(80, 4)) / 32 / d,
       pi * (std::pow(d, 4) - std::pow(80, 4)) / 32 / d, (std::pow(d, 3) - std::pow(80, 3)) / 12,
       2 * t},
      {"box: (bh³ − b'h'³)/12, S = (bh² − b'h'²)/8, two walls", box_section(h * mm, b * mm, t * mm),
       b * h - 80 * 180, h / 2, (b * std::pow(h, 3) - 80 * std::pow(180, 3)) / 12,
       (b * std::pow(h, 3) - 80 * std::pow(180, 3)) / 12 / 100,
       (b * std::pow(h, 3) - 80 * std::pow(180, 3)) / 12 / 100, (b * h * h - 80 * 180 * 180) / 8,
       2 * t},
      {"T: its centroid in the web, 30 below the top",
       t_section(120 * mm, 100 * mm, 10 * mm, 20 * mm), 3000, 90, t_i, t_i / 30, t_i / 90, 40500,
       10},
      {"T: its centroid in the flange", t_section(100 * mm, 300 * mm, 10 * mm, 40 * mm), 12600, f_y,
       f_i, f_i / (100 - f_y), f_i / f_y, 300 * std::pow(100 - f_y, 2) / 2, 300},
      {"I without fillets: box less the voids, S of the flange and half the web",
       i_section(ih * mm, ib * mm, tw * mm, tf * mm, 0), ib * ih - (ib - tw) * hw, ih / 2, i_i,
       i_i / (ih / 2), i_i / (ih / 2), i_s, tw},
  };
  for (const by_hand& row : rows) {
    SCOPED_TRACE(row.why);
    const section_properties& p = row.worked;
    expect_agrees({p.area, row.area, 2, "A"});
    expect_agrees({p.centroid, row.centroid, 1, "centroid"});
    expect_agrees({p.i, row.i, 4, "I"});
    expect_agrees({p.w_top, row.w_top, 3, "W_top"});
    expect_agrees({p.w_bottom, row.w_bottom, 3, "W_bottom"});
    expect_agrees({p.s, row.s, 3, "S"});
    expect_agrees({p.width_at_s, row.width, 1, "width at the axis"});
  }
}

TEST(SectionShapes, AnIKeepsItsPartsForTheHandCalculation) {
  const std::optional<rolled_profile> ipe = profile_named("IPE 300");
  ASSERT_TRUE(ipe.has_value());
  const section_properties p = profile_section(*ipe);
  // The spandrel between a quarter circle and its square: r²(1 − π/4), its
  // centroid r(10 − 3π)/(12 − 3π) from each straight side.
  const double r = 15, tf = 10.7, h = 300;
  const double fillet = r * r * (1 - pi / 4);
  const double reach = r * (10 - 3 * pi) / (12 - 3 * pi);
  struct expected_part {
    const char* name;
    part_kind kind;
    double area, y;  // mm², mm
  };
  const expected_part parts[] = {
      {"top flange", part_kind::top_flange, 150 * tf, h - tf / 2},
      {"web", part_kind::web, 7.1 * (h - 2 * tf), h / 2},
      {"bottom flange", part_kind::bottom_flange, 150 * tf, tf / 2},
      {"top fillets", part_kind::top_fillets, 2 * fillet, h - tf - reach},
      {"bottom fillets", part_kind::bottom_fillets, 2 * fillet, tf + reach},
  };
  ASSERT_EQ(p.parts.size(), std::size(parts));
  double sum_i = 0;
  for (std::size_t k = 0; k < std::size(parts); ++k) {
    SCOPED_TRACE(parts[k].name);
    const section_part& part = p.parts[k];
    EXPECT_EQ(part.kind, parts[k].kind);
    expect_agrees({part.area, parts[k].area, 2, "A_i"});
    expect_agrees({part.y, parts[k].y, 1, "y_i"});
    const double d = offset_of(p, part);
    sum_i += part.i_own + part.area * d * d;
  }
  expect_agrees({p.centroid, h / 2, 1, "a symmetric I's centroid at mid-height"});
  // Above the axis: the top flange, its fillets and half the web.
  const double s = 150 * tf * (h / 2 - tf / 2) + 2 * fillet * (h / 2 - tf - reach) +
                   7.1 * std::pow(h / 2 - tf, 2) / 2;
  expect_agrees({p.s, s, 3, "S"});
  expect_agrees({p.width_at_s, 7.1, 1, "the web's width at the axis"});
  EXPECT_NEAR(sum_i, p.i, p.i * 1e-14) << "I is Σ(I_i + A_i·d_i²) of the parts shown";
  expect_agrees({p.parts[1].i_own, 7.1 * std::pow(h - 2 * tf, 3) / 12, 4, "the web's own I"});
}

}  // namespace
}  // namespace kiris::diagram::section

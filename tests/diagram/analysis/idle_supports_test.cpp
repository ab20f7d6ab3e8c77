// A fixed support parts the beam into pieces that bend each on its own: the
// supports of a piece without loads take nothing, exactly, and the rest of
// the beam is solved as if that piece were not there.
#include "analysis/idle_supports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/solved_beams.h"

namespace kiris::diagram {
namespace {

// Each row's loads are first narrowed to those that bend the beam. idle_supports is then expected
// to flag, for each support in listed order, whether no bending load reaches its piece.
TEST(IdleSupports, AreThoseOfPiecesNoBendingLoadReaches) {
  struct row {
    const char* source;
    beam b;
    std::vector<bool> idle;
  };
  // In row three, fixed supports at 0 and 1.8 bound a piece, and the only load sits at 2.4, past
  // the second wall. The support at 0 is therefore idle, while the one at 1.8 carries the
  // overhang.
  const std::vector<row> rows{
      {"no fixed support: one piece, loaded",
       beam_over(6, {{0, support_kind::pin}, {6, support_kind::roller}}, {point(3, 1)}),
       {false, false}},
      {"no bending load at all: every support idle",
       beam_over(6, {{0, support_kind::pin}, {6, support_kind::roller}}, {point(6, 1)}),
       {true, true}},
      {"a load only right of the second fixed support",
       beam_over(4.8, {{0, support_kind::fixed}, {1.8, support_kind::fixed}}, {point(2.4, 25)}),
       {true, false}},
      {"a pin left of the fixed support, loads right of it",
       beam_over(5, {{0, support_kind::pin}, {3, support_kind::fixed}}, {spread(3, 5, 2, 2)}),
       {true, false}},
      {"a load ending on a fixed support stays in the piece before it",
       beam_over(8, {{0, support_kind::pin}, {4, support_kind::fixed}, {8, support_kind::roller}},
                 {spread(1, 4, 2, 2)}),
       {false, false, true}},
      {"a couple on the roller of a piece loads that piece",
       beam_over(8, {{0, support_kind::fixed}, {2, support_kind::roller}, {4, support_kind::fixed}},
                 {couple(2, 5)}),
       {false, false, false}},
      {"a piece between two fixed supports, loads outside it",
       beam_over(9,
                 {{0, support_kind::pin},
                  {2, support_kind::fixed},
                  {4, support_kind::roller},
                  {6, support_kind::fixed},
                  {9, support_kind::roller}},
                 {point(1, 3), point(8, 3)}),
       {false, false, true, false, false}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.source);
    // Pointers into r.b.loads stay valid because the row outlives the idle_supports call below.
    std::vector<const load*> bending;
    for (const load& l : r.b.loads) {
      bool on_support = false;
      for (const support& s : r.b.supports) {
        // A load is set aside only when it stands exactly at a support's x and is either a point
        // force or a couple on a fixed support. A couple on a pin or roller still turns the beam,
        // so row six, with a couple at the roller x = 2, keeps every support loaded.
        on_support =
            on_support ||
            (s.x == l.x && (l.kind == load_kind::point ||
                            (l.kind == load_kind::moment && s.kind == support_kind::fixed)));
      }
      // A load that matched no support is passed on as bending.
      if (!on_support) {
        bending.push_back(&l);
      }
    }
    EXPECT_EQ(idle_supports(r.b, bending), r.idle);
  }
}

// What a solve would leave as the rounding of the loads elsewhere (7e-15 kN
// at a wall 1.8 m from the other, the span between them unloaded) is zero,
// and every support's condition then holds to the rounding of its own terms.
TEST(AnyBeam, ASupportNoLoadReachesTakesExactlyNothing) {
  struct row {
    const char* source;
    beam b;
    // A moment is expected only for fixed supports; nullopt means the support takes no moment.
    std::vector<expected_reaction> reactions;
  };
  const double P = 10;
  // In row one, the overhang carries 18·2.8 = 50.4 of spread load, centred 1.6 past the wall, and
  // 25 at 0.6 past it. The wall at 1.8 takes 75.4 and −(15 + 80.64) = −95.64, and the wall at 0
  // takes nothing.
  const std::vector<row> rows{
      {"walls at 0 and 1.8, loads on the overhang past the second",
       beam_over(4.8, {{0, support_kind::fixed}, {1.8, support_kind::fixed}},
                 {spread(2, 4.8, 18, 18), point(2.4, 25)}),
       {{0, 0}, {25 + 18 * (4.8 - 2), -(25 * 0.6 + 18 * (4.8 - 2) * 1.6)}}},
      {"a pin left of a wall, a tip load right of it: a cantilever",
       beam_over(5, {{0, support_kind::pin}, {3, support_kind::fixed}}, {point(5, P)}),
       {{0, std::nullopt}, {P, -P * 2}}},
      {"an unloaded propped piece, then a propped cantilever of 4 m under a central P",
       beam_over(8,
                 {{0, support_kind::fixed},
                  {2, support_kind::roller},
                  {4, support_kind::fixed},
                  {8, support_kind::roller}},
                 {point(6, P)}),
       {{0, 0}, {0, std::nullopt}, {11 * P / 16, -3 * P * 4 / 16}, {5 * P / 16, std::nullopt}}},
      {"the same with a load straight on the idle roller",
       beam_over(8,
                 {{0, support_kind::fixed},
                  {2, support_kind::roller},
                  {4, support_kind::fixed},
                  {8, support_kind::roller}},
                 {point(6, P), point(2, 7)}),
       {{0, 0}, {7, std::nullopt}, {11 * P / 16, -3 * P * 4 / 16}, {5 * P / 16, std::nullopt}}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.source);
    const beam_solution s = solved(r.b);
    ASSERT_EQ(s.reactions.size(), r.reactions.size());
    for (std::size_t k = 0; k < r.reactions.size(); ++k) {
      SCOPED_TRACE("support " + std::to_string(k + 1));
      const expected_reaction& want = r.reactions[k];
      const reaction& got = s.reactions[k];
      // Zero, and the 7 kN standing straight on the idle roller, must come out bit for bit; every
      // other force only to a relative 1e-13.
      if (want.force == 0 || want.force == 7) {
        EXPECT_EQ(got.force, want.force);
      } else {
        EXPECT_NEAR(got.force, want.force, 1e-13 * std::fabs(want.force));
      }
      ASSERT_EQ(got.moment.has_value(), want.moment.has_value());
      if (want.moment) {
        // An idle wall's moment must be exactly zero, not a rounding residue.
        if (*want.moment == 0) {
          EXPECT_EQ(*got.moment, 0);
        } else {
          EXPECT_NEAR(*got.moment, *want.moment, 1e-13 * std::fabs(*want.moment));
        }
      }
    }
    // The raw sums at each support, before they are settled to zero, must stay within the
    // solution's own rounding bound. Slope is checked only at fixed supports, the only ones that
    // hold it.
    for (const support& sup : r.b.supports) {
      SCOPED_TRACE("x = " + std::to_string(sup.x));
      for (quantity q : {quantity::deflection, quantity::slope}) {
        if (q == quantity::slope && sup.kind != support_kind::fixed) {
          continue;
        }
        // Each support is read from its right side, where its own reaction's terms have started.
        const double raw = s.raw_value(q, sup.x, side::right);
        EXPECT_LE(std::fabs(raw), s.rounding_bound(q, sup.x, side::right)) << raw;
      }
    }
  }
}

}  // namespace
}  // namespace kiris::diagram

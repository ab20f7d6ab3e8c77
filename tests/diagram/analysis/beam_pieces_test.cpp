// A fixed support parts the beam into pieces that bend each on its own: the
// supports of a piece without loads take nothing, exactly, and the rest of
// the beam is solved as if that piece were not there.
#include "analysis/beam_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/solved_beams.h"

namespace kiris::diagram {
namespace {

// Each row lists, per support in the beam's order, whether no group of bending loads stands on
// that support, as computed by pieces_of, load_groups and stands_on.
TEST(BeamPieces, NoGroupOfLoadsStandsOnAnIdleSupport) {
  struct row {
    const char* source;
    beam b;
    std::vector<bool> idle;
  };
  // In the third row the walls at 0 and 1.8 cut off the overhang, and the 25 kN load at 2.4 lies
  // on it, so only the wall at 1.8 carries a group. In the second row the only load sits on the
  // roller, so it is filtered out and no group is left.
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
    // Only loads that bend a piece count. A point load exactly at a support's x, or a couple
    // exactly at a fixed support's x, is left out. A couple on a roller stays in, which is why the
    // sixth row loads every support.
    std::vector<const load*> bending;
    for (const load& l : r.b.loads) {
      bool on_support = false;
      for (const support& s : r.b.supports) {
        // The flag is ORed across all supports and the x match is exact, so a load only near a
        // support still counts as bending.
        on_support =
            on_support ||
            (s.x == l.x && (l.kind == load_kind::point ||
                            (l.kind == load_kind::moment && s.kind == support_kind::fixed)));
      }
      if (!on_support) {
        bending.push_back(&l);
      }
    }
    const beam_pieces pieces = pieces_of(r.b);
    // The pointers refer into r.b.loads, which is const and outlives this iteration, so they stay
    // valid for the grouping and the checks below.
    const std::vector<load_group> groups = load_groups(pieces, bending);
    std::vector<bool> idle;
    for (const support& s : r.b.supports) {
      // A support is idle when no group's span reaches it. With no groups at all, none_of yields
      // true, so every support comes out idle.
      idle.push_back(std::none_of(groups.begin(), groups.end(), [&](const load_group& g) {
        return stands_on(pieces, s, g.span);
      }));
    }
    EXPECT_EQ(idle, r.idle);
  }
}

// What a solve would leave as the rounding of the loads elsewhere (7e-15 kN
// at a wall 1.8 m from the other, the span between them unloaded) is zero,
// and every support's condition then holds to the rounding of its own terms.
TEST(AnyBeam, ASupportNoLoadReachesTakesExactlyNothing) {
  struct row {
    const char* source;
    beam b;
    // One expected reaction per support. The moment is given for fixed supports and nullopt where
    // the support takes none.
    std::vector<expected_reaction> reactions;
  };
  const double P = 10;
  // First row: the overhang carries 18 × 2.8 = 50.4 kN plus 25 kN, so the wall at 1.8 takes 75.4
  // kN. Its moment is -(25 × 0.6 + 50.4 × 1.6) = -95.64, using lever arms from 1.8 to 2.4 and to
  // the spread's centroid at 3.4.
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
      {"a couple on the stretch before the first wall, a load past the second: cantilevers",
       beam_over(5, {{0.4, support_kind::fixed}, {2, support_kind::fixed}},
                 {couple(0.2, 17), point(3.5, P)}),
       {{0, -17}, {P, -P * 1.5}}},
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
      // Zero for an idle support, and 7 for the load lying straight on the idle roller, must come
      // out exactly, with no rounding left from loads elsewhere.
      if (want.force == 0 || want.force == 7) {
        EXPECT_EQ(got.force, want.force);
      } else {
        // All other forces only need to agree to a relative 1e-13.
        EXPECT_NEAR(got.force, want.force, 1e-13 * std::fabs(want.force));
      }
      ASSERT_EQ(got.moment.has_value(), want.moment.has_value());
      if (want.moment) {
        if (*want.moment == 0) {
          EXPECT_EQ(*got.moment, 0);
        } else {
          EXPECT_NEAR(*got.moment, *want.moment, 1e-13 * std::fabs(*want.moment));
        }
      }
    }
    // The raw condition value at each support must stay within the rounding bound the solution
    // reports for it. Deflection is checked everywhere, and slope only at walls.
    for (const support& sup : r.b.supports) {
      SCOPED_TRACE("x = " + std::to_string(sup.x));
      for (quantity q : {quantity::deflection, quantity::slope}) {
        // Pins and rollers leave the slope free, so there is no slope condition to check there.
        if (q == quantity::slope && sup.kind != support_kind::fixed) {
          continue;
        }
        const double raw = s.raw_value(q, sup.x, side::right);
        EXPECT_LE(std::fabs(raw), s.rounding_bound(q, sup.x, side::right)) << raw;
      }
    }
  }
}

// The loads of each group of pieces are solved apart: a wall's span under
// 10 kN keeps every digit of its reactions beside 10^90 kN on the overhang
// past the other wall, where one solve of both would leave it nothing.
TEST(AnyBeam, APiecesReactionsKeepTheirDigitsBesideAFarLargerLoadOnAnother) {
  const double P = 10;
  const double L = 4;
  const beam span =
      beam_over(6, {{0, support_kind::fixed}, {L, support_kind::fixed}}, {point(2, P)});
  beam both = span;
  // The 1e90 load at x = 6 sits 2 m past the wall at 4, so that wall alone takes 1e90 and -2e90.
  both.loads.push_back(point(6, 1e90));
  const beam_solution alone = solved(span);
  const beam_solution s = solved(both);
  EXPECT_NEAR(alone.reactions[0].force, P / 2, 1e-14 * P);
  EXPECT_NEAR(*alone.reactions[0].moment, -P * L / 8, 1e-14 * P * L);
  // Exact equality: the far load must not change a single bit of the first wall's reactions.
  EXPECT_EQ(s.reactions[0].force, alone.reactions[0].force);
  EXPECT_EQ(*s.reactions[0].moment, *alone.reactions[0].moment);
  EXPECT_DOUBLE_EQ(s.reactions[1].force, 1e90);
  EXPECT_DOUBLE_EQ(*s.reactions[1].moment, -2e90);
}

// A distributed load across a wall stands on both pieces it spans, so the
// supports of either take their share of it.
TEST(BeamPieces, ALoadAcrossAWallStandsOnBothItsPieces) {
  // The walls at 3 and 6 cut the beam into pieces 0 to 3, 3 to 6 and 6 to 9. The spread from 1 to
  // 4 crosses the wall at 3.
  const beam b =
      beam_over(9, {{0, support_kind::pin}, {3, support_kind::fixed}, {6, support_kind::fixed}},
                {spread(1, 4, 2, 2), spread(3, 6, 1, 1), spread(7, 9, 1, 1), point(2, 1)});
  const beam_pieces pieces = pieces_of(b);
  std::vector<const load*> bending;
  for (const load& l : b.loads) {
    // Every load is passed in unfiltered, since none is a point load or couple at a support's x.
    bending.push_back(&l);
  }
  const std::vector<load_group> groups = load_groups(pieces, bending);
  ASSERT_EQ(groups.size(), 4U);
  // The expected spans match the loads in the order listed. The crossing spread covers pieces 0 to
  // 1, the spread from 3 to 6 covers piece 1, the spread from 7 to 9 covers piece 2, and the point
  // load at 2 covers piece 0.
  const std::vector<std::pair<std::size_t, std::size_t>> spans{{0, 1}, {1, 1}, {2, 2}, {0, 0}};
  for (std::size_t g = 0; g < groups.size(); ++g) {
    SCOPED_TRACE("group " + std::to_string(g));
    EXPECT_EQ(groups[g].span.first, spans[g].first);
    EXPECT_EQ(groups[g].span.last, spans[g].second);
  }
  // Piece 1's group reaches the walls at both of its ends but not the pin at 0. Piece 2's group
  // does not reach back to the wall at 3.
  EXPECT_FALSE(stands_on(pieces, b.supports[0], groups[1].span));
  EXPECT_TRUE(stands_on(pieces, b.supports[1], groups[1].span));
  EXPECT_TRUE(stands_on(pieces, b.supports[2], groups[1].span));
  EXPECT_FALSE(stands_on(pieces, b.supports[1], groups[2].span));
}

}  // namespace
}  // namespace kiris::diagram

// A linearly varying load's terms keep their digits however short it is.
#include "analysis/bracket_terms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/solved_beams.h"

namespace kiris::diagram {
namespace {

// 5 kN spread as a triangle, 0 at x = 3 rising to 10/d at 3 + d, on a 10 m
// simply supported beam, EI = 16000 kN·m². Away from the load it acts as
// 5 kN at its centroid c = 3 + 2d/3, to (d/L)^2: with b = L - c,
// θ(L) = Pcb(L + c)/6LEI, y(x > c) = Pc(L - x)(L^2 - c^2 - (L - x)^2)/6LEI,
// y max = Pc(L^2 - c^2)^1.5/(9 sqrt3 L EI). However short, it keeps them.
TEST(AnyBeam, AShortLinearlyVaryingLoadKeepsItsDigits) {
  const double L = 10;
  const double P = 5;
  const double stiffness = 16000;
  struct row {
    const char* source;
    double d;
    std::optional<double> x;  // empty: the largest |y|
    quantity q;
  };
  const std::vector<row> rows{
      {"d = 1e-6: θ(L) = Pcb(L + c)/6LEI, 1.42188 mrad", 1e-6, L, quantity::slope},
      {"d = 1e-7: y(7.5) = Pc(L - x)(L^2 - c^2 - (L - x)^2)/6LEI, 3.3105 mm", 1e-7, 7.5,
       quantity::deflection},
      {"d = 1e-9: y max = Pc(L^2 - c^2)^1.5/(9 sqrt3 L EI), 5.221 mm", 1e-9, std::nullopt,
       quantity::deflection},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.source);
    // d as the beam has it, 3 + d − 3, so that the load is 5 kN to a rounding.
    const double d = 3 + r.d - 3;
    beam b = beam_over(L, {{0, support_kind::pin}, {L, support_kind::roller}},
                       {spread(3, 3 + d, 0, 2 * P / d)});
    b.e = 200;
    b.i = stiffness / (b.e * 1e6);
    const beam_solution s = solved(b);
    const double c = 3 + 2 * d / 3;
    double expected = 0;
    double got = 0;
    if (r.q == quantity::slope) {
      expected = P * c * (L - c) * (L + c) / (6 * L * stiffness) * 1000;
      got = s.value(quantity::slope, *r.x, side::right);
    } else if (r.x) {
      const double to_end = L - *r.x;
      expected = P * c * to_end * (L * L - c * c - to_end * to_end) / (6 * L * stiffness) * mm;
      got = s.value(quantity::deflection, *r.x, side::right);
    } else {
      expected = P * c * std::pow(L * L - c * c, 1.5) / (9 * std::sqrt(3.0) * L * stiffness) * mm;
      got = summarize(s, std::nullopt).max_deflection.value;
    }
    EXPECT_NEAR(got, expected, 1e-12 * std::fabs(expected));
  }
}

// Terms combine where == holds of their position, power and end, in the
// order of their first term, and sums of zero go.
TEST(BracketTerms, CombineSumsEqualBracketsInTheOrderOfTheirFirst) {
  constexpr double never = std::numeric_limits<double>::infinity();
  struct row {
    std::string why;
    std::vector<bracket_term> terms;
    std::vector<bracket_term> combined;
  };
  const std::vector<row> rows{
      {"a later term joins the first of its bracket, which keeps its place",
       {{1, 2, 1, never}, {4, 1, 1, never}, {2, 2, 1, never}},
       {{3, 2, 1, never}, {4, 1, 1, never}}},
      {"-0 and +0 are one position",
       {{1, -0.0, 1, never}, {2, 0.0, 1, never}},
       {{3, -0.0, 1, never}}},
      {"another power or another end is another bracket",
       {{1, 2, 1, never}, {1, 2, 2, never}, {1, 2, 1, 5}},
       {{1, 2, 1, never}, {1, 2, 2, never}, {1, 2, 1, 5}}},
      {"brackets that cancel are left out", {{1, 2, 1, never}, {-1, 2, 1, never}}, {}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    const std::vector<bracket_term> got = combine(r.terms);
    ASSERT_EQ(got.size(), r.combined.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].c, r.combined[k].c);
      EXPECT_EQ(got[k].a, r.combined[k].a);
      EXPECT_EQ(got[k].n, r.combined[k].n);
      EXPECT_EQ(got[k].until, r.combined[k].until);
    }
  }
}

}  // namespace
}  // namespace kiris::diagram

// Segments on which too many terms are on to sum them for every value take
// their values from polynomials carried from segment to segment: those
// values must be the exact ones within their bounds, the bounds must be the
// exact magnitudes' (which settle cancellations to zero), and the
// polynomials the exact ones rounded once, on plain, hinged and stepped
// beams alike.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "analysis/exact_values.h"
#include "analysis/segment_polynomials.h"
#include "analysis/segment_scope.h"
#include "analysis/solved_beams.h"

namespace kiris::diagram {
namespace {

constexpr std::array all_quantities{quantity::shear, quantity::moment, quantity::slope,
                                    quantity::deflection};

struct many_loads {
  const char* reason;
  int loads;
  std::function<void(beam&)> shape;  // supports, hinges and E·I of its own
};

const std::vector<many_loads>& beams_of_many_loads() {
  static const std::vector<many_loads> rows{
      {"two supports, the loads' terms all kept on to the end", 300,
       [](beam& b) {
         b.supports = {{0.1 * b.length, support_kind::pin}, {0.7 * b.length, support_kind::roller}};
       }},
      {"a fixed end and four more supports", 1200,
       [](beam& b) {
         b.supports = {{0, support_kind::fixed}};
         for (double at : {0.2, 0.45, 0.8, 1.0}) {
           b.supports.push_back({at * b.length, support_kind::roller});
         }
       }},
      {"a hinge's jump of the slope, a term of n = −1", 400,
       [](beam& b) {
         b.supports = {{0, support_kind::fixed}, {b.length, support_kind::roller}};
         b.hinges = {{0.4 * b.length}};
       }},
      {"a stretch of its own E·I: θ and y from the curvature's terms", 400,
       [](beam& b) {
         b.supports = {{0, support_kind::pin}, {b.length, support_kind::roller}};
         b.segments = {{0.3 * b.length, 0.6 * b.length, std::nullopt, 3 * i_m4}};
       }},
  };
  return rows;
}

beam_solution solved_row(const many_loads& row, unsigned seed) {
  std::mt19937_64 random(seed);
  beam b = random_beam(random, {1, row.loads});
  row.shape(b);
  return solved(b);
}

double fraction_of(const segment& seg, double fraction) {
  return fraction == 1 ? seg.to : seg.from + (seg.to - seg.from) * fraction;
}

TEST(CarriedSegments, ValuesAreTheExactOnesWithinBoundsOfTheExactMagnitudes) {
  const double noise = 64 * std::numeric_limits<double>::epsilon();
  for (const many_loads& row : beams_of_many_loads()) {
    SCOPED_TRACE(row.reason);
    const beam_solution s = solved_row(row, 5);
    std::vector<bracket_term> buffer;
    int carried = 0;
    for (const segment& seg : s.segments) {
      if (!seg.carried) {
        continue;
      }
      ++carried;
      const segment_scope scope(s, seg, buffer);
      for (double fraction : {0.0, 0.37, 1.0}) {
        const double x = fraction_of(seg, fraction);
        const side from = fraction == 1 ? side::left : side::right;
        for (quantity q : all_quantities) {
          const exact_value exact = exact_value_of(s, q, x, from);
          const bounded_value found = scope.bounded(q, x, from);
          ASSERT_LE(std::fabs(found.raw - exact.value), found.bound)
              << "quantity " << static_cast<int>(q) << " at " << x;
          ASSERT_NEAR(found.bound, noise * exact.magnitude, 1e-9 * found.bound)
              << "quantity " << static_cast<int>(q) << " at " << x;
          ASSERT_EQ(scope.inside(q, x), found.raw);
        }
      }
    }
    EXPECT_GT(carried, row.loads / 2);  // the road under test was taken
  }
}

// c · (u + d)^m / m! expanded about a segment's start, term by term in twice
// double precision.
std::array<std::array<twofold, 6>, 4> exact_polynomials(const beam_solution& s,
                                                        const segment& seg) {
  std::array<std::array<twofold, 6>, 4> poly{};
  for (quantity q : all_quantities) {
    const int shift = derivative_shift(q);
    std::vector<bracket_term> terms(s.terms_of(q).begin(), s.terms_of(q).end());
    terms.push_back({s.c1, 0, -1});
    terms.push_back({s.c2, 0, -2});
    for (const bracket_term& t : terms) {
      const int m = t.n + shift;
      if (m < 0 || !(t.a <= seg.from && seg.from < t.until)) {
        continue;
      }
      for (int k = 0; k <= m; ++k) {
        // d^(m − k) / (m − k)! · 1 / k!
        twofold part = exact_bracket(seg.from, t.a, m - k);
        for (int j = 2; j <= k; ++j) {
          part = part / j;
        }
        auto& c = poly[static_cast<std::size_t>(q)][static_cast<std::size_t>(k)];
        c = c + twofold{t.c, 0} * part;
      }
    }
  }
  return poly;
}

TEST(CarriedSegments, PolynomialsAreTheExactOnesRoundedOnce) {
  for (const many_loads& row : beams_of_many_loads()) {
    SCOPED_TRACE(row.reason);
    const beam_solution s = solved_row(row, 11);
    int checked = 0;
    for (const segment& seg : s.segments) {
      if (!seg.carried) {
        continue;
      }
      const auto exact = exact_polynomials(s, seg);
      for (quantity q : all_quantities) {
        const auto i = static_cast<std::size_t>(q);
        const double scale = q == quantity::slope        ? 1000 / s.ei
                             : q == quantity::deflection ? -1000 / s.ei
                                                         : 1;
        for (std::size_t k = 0; k < 6; ++k) {
          // The twofold sums in two orders agree to far below a last bit,
          // except where a coefficient cancels to next to nothing; a sum in
          // double of so many terms does not.
          const double expected = exact[i][k].hi * scale;
          const double allowed = 2 * std::fabs(expected) * std::numeric_limits<double>::epsilon() +
                                 0x1p-90 * seg.magnitude[i][k];
          ASSERT_LE(std::fabs(seg.poly[i][k] - expected), allowed)
              << "quantity " << i << ", power " << k << ", segment from " << seg.from;
          ++checked;
        }
      }
    }
    EXPECT_GT(checked, row.loads);
  }
}

TEST(CarriedSegments, PowersNoTermReachesAreExactlyZero) {
  // Point loads and couples alone past the distributed loads: V is constant
  // and M linear there, whatever taking those loads away left over.
  beam b = beam_over(10, {{0, support_kind::pin}, {10, support_kind::roller}}, {});
  for (int k = 0; k < 40; ++k) {
    b.loads.push_back(spread(0.1 + 0.01 * k, 1.0 + 0.0123 * k, 4 + k % 5, 9.5 - k % 3));
  }
  for (int k = 0; k < 200; ++k) {
    const double x = 2 + 0.04 * k;
    b.loads.push_back(k % 2 == 0 ? point(x, 3 + k % 7) : couple(x, 5 - k % 5));
  }
  const beam_solution s = solved(b);
  int checked = 0;
  for (const segment& seg : s.segments) {
    if (!seg.carried || seg.from < 1.5) {
      continue;
    }
    SCOPED_TRACE("segment from " + std::to_string(seg.from));
    const auto& shear = seg.poly[static_cast<std::size_t>(quantity::shear)];
    const auto& moment = seg.poly[static_cast<std::size_t>(quantity::moment)];
    EXPECT_EQ(shear[1], 0);
    EXPECT_EQ(shear[2], 0);
    EXPECT_EQ(moment[2], 0);
    EXPECT_EQ(moment[3], 0);
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace kiris::diagram

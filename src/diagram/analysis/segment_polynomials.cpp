// Every bracket active on a segment expanded about its start by the
// binomial theorem.
#include "analysis/segment_polynomials.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "analysis/bracket_terms.h"
#include "analysis/carried_polynomials.h"
#include "analysis/segment_scope.h"
#include "analysis/stiffness_steps.h"

namespace kiris::diagram {

namespace {

// C(m, j) and m! for m up to 5: small integers, exact in double, so a table
// gives the same bits as working them out for every term.
constexpr std::array<std::array<double, 6>, 6> binomials{{
    {1, 0, 0, 0, 0, 0},
    {1, 1, 0, 0, 0, 0},
    {1, 2, 1, 0, 0, 0},
    {1, 3, 3, 1, 0, 0},
    {1, 4, 6, 4, 1, 0},
    {1, 5, 10, 10, 5, 1},
}};
constexpr std::array<double, 6> factorials{1, 1, 2, 6, 24, 120};

constexpr std::array all_quantities{quantity::shear, quantity::moment, quantity::slope,
                                    quantity::deflection};

// c (u + d)^m / m! added to poly, from the powers of d.
void add_power(std::array<double, 6>& poly, double c, const std::array<double, 6>& powers, int m) {
  const auto top = static_cast<std::size_t>(m);
  const double factorial = factorials[top];
  for (std::size_t j = 0; j <= top; ++j) {
    poly[j] += c * binomials[top][j] * powers[top - j] / factorial;
  }
}

}  // namespace

std::vector<double> breakpoints_of(const beam& b) {
  std::vector<double> points{0, b.length};
  for (const support& sup : b.supports) {
    points.push_back(sup.x);
  }
  for (const hinge& h : b.hinges) {
    points.push_back(h.x);
  }
  for (const load& l : b.loads) {
    points.push_back(l.x);
    points.push_back(l.to);
  }
  for (const stiffness_step& s : stiffness_profile_of(b).steps) {
    points.push_back(s.from);
    points.push_back(s.to);
  }
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

segment segment_of(const beam_solution& s, double from, double to) {
  segment seg{from, to, {}};
  auto poly_of = [&](quantity q) -> auto& {
    return seg.poly[static_cast<std::size_t>(q)];
  };
  // Each quantity still gathers the terms in their order; the powers of a
  // term's distance serve all four.
  const auto add_terms = [&](std::span<const bracket_term> terms,
                             std::span<const quantity> quantities) {
    for (const bracket_term& t : terms) {
      if (t.a <= from && from < t.until) {
        const std::array<double, 6> powers = powers_of(from - t.a);
        for (quantity q : quantities) {
          const int m = t.n + derivative_shift(q);
          if (m >= 0) {
            add_power(poly_of(q), t.c, powers, m);
          }
        }
      }
    }
  };
  if (s.curvature.empty()) {
    add_terms(s.combined, all_quantities);
  } else {
    add_terms(s.combined, std::array{quantity::shear, quantity::moment});
    add_terms(s.curvature, std::array{quantity::slope, quantity::deflection});
  }
  const std::array<double, 6> powers = powers_of(from);
  for (quantity q : all_quantities) {
    auto& poly = poly_of(q);
    const int shift = derivative_shift(q);
    if (shift >= 1) {
      add_power(poly, s.c1, powers, shift - 1);
    }
    if (shift == 2) {
      poly[0] += s.c2;
    }
    const double scale = q == quantity::slope        ? 1000 / s.ei
                         : q == quantity::deflection ? -1000 / s.ei
                                                     : 1;
    for (double& c : poly) {
      c *= scale;
    }
  }
  return seg;
}

std::vector<segment> segments_of(const beam_solution& s) {
  std::vector<segment> segments;
  if (s.breakpoints.size() < 2) {
    return segments;
  }
  // No scope holds more terms than the beam has.
  const std::vector<std::size_t> sizes = s.combined.size() + s.curvature.size() <= most_summed_terms
                                             ? std::vector<std::size_t>(s.breakpoints.size() - 1, 0)
                                             : scope_sizes(s);
  segments.reserve(sizes.size());
  // Made at the first segment that needs it, as a beam of a few loads never does.
  std::optional<polynomial_carrier> carrier;
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    const double from = s.breakpoints[k];
    const double to = s.breakpoints[k + 1];
    if (sizes[k] <= most_summed_terms) {
      segments.push_back(segment_of(s, from, to));
      continue;
    }
    if (!carrier) {
      carrier.emplace(s);
    }
    carrier->move_to(from);
    segments.push_back(carrier->rounded(to));
  }
  return segments;
}

}  // namespace kiris::diagram

// A segment's terms picked once; its values summed over them, or taken from
// its carried polynomials.
#include "analysis/segment_scope.h"

#include <algorithm>
#include <array>
#include <span>

namespace kiris::diagram {

namespace {

double horner(const std::array<double, 6>& poly, double u) {
  double value = poly[5];
  for (std::size_t k = poly.size() - 1; k-- > 0;) {
    value = value * u + poly[k];
  }
  return value;
}

}  // namespace

segment_scope::segment_scope(const beam_solution& beam, const segment& seg,
                             std::vector<bracket_term>& buffer)
    : beam_(beam), seg_(seg), terms_(buffer) {
  terms_.clear();
  if (seg.carried) {
    return;
  }
  for (const bracket_term& t : beam.combined) {
    if (t.a < seg.to && t.until > seg.from) {
      terms_.push_back(t);
    }
  }
}

double segment_scope::inside(quantity q, double x) const {
  if (seg_.carried) {
    return horner(seg_.poly[static_cast<std::size_t>(q)], x - seg_.from);
  }
  return beam_.raw_value_over(terms_, q, x, x >= seg_.to ? side::left : side::right);
}

bounded_value segment_scope::bounded(quantity q, double x, side from) const {
  // At the segment's far end the right side takes the terms that start
  // there too, which are not among its own.
  if (from == side::right && x >= seg_.to) {
    return beam_.bounded(q, x, from);
  }
  if (seg_.carried) {
    // The coefficients are the exact ones rounded, and Horner's scheme at
    // u >= 0 errs by a few roundings of Σ |c_k| · u^k, which the magnitudes'
    // polynomial bounds: far within the bound a term by term sum allows.
    const auto k = static_cast<std::size_t>(q);
    const double u = x - seg_.from;
    return beam_.settled(q, x, {horner(seg_.poly[k], u), horner(seg_.magnitude[k], u)});
  }
  return beam_.bounded_over(terms_, q, x, from);
}

std::vector<std::size_t> scope_sizes(const beam_solution& beam) {
  std::vector<double> starts;
  std::vector<double> stops;
  for (std::span<const bracket_term> terms :
       {std::span{beam.combined}, std::span{beam.curvature}}) {
    for (const bracket_term& t : terms) {
      if (t.a < t.until) {
        starts.push_back(t.a);
        stops.push_back(t.until);
      }
    }
  }
  std::sort(starts.begin(), starts.end());
  std::sort(stops.begin(), stops.end());
  // A term in scope starts before the segment's end and stops after its
  // start; every term that stops by the start started before the end.
  std::vector<std::size_t> sizes;
  sizes.reserve(beam.breakpoints.size());
  auto started = starts.begin();
  auto stopped = stops.begin();
  for (std::size_t k = 0; k + 1 < beam.breakpoints.size(); ++k) {
    started = std::lower_bound(started, starts.end(), beam.breakpoints[k + 1]);
    stopped = std::upper_bound(stopped, stops.end(), beam.breakpoints[k]);
    sizes.push_back(
        static_cast<std::size_t>((started - starts.begin()) - (stopped - stops.begin())));
  }
  return sizes;
}

}  // namespace kiris::diagram

// How exact the values of carried segments are beside the sums term by term
// they replace, both against an exact reference (the same terms summed in
// twice double precision): on generated beams of many loads, at the start, a
// point inside and the end of carried segments, the largest and the mean
// error of each road in units of ε·Σ|part| and as a share of its rounding
// bound, and how many values the two roads give differently.
//
//   carried_exactness [loads ...]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/exact_values.h"
#include "analysis/segment_scope.h"
#include "analysis/solve_beam.h"

namespace {

using namespace kiris::diagram;

// As bench/diagram_beams.py growth lays them out: the four kinds in turn at
// places of four decimals on a 10 m beam over supports at 1 m and 2 m.
beam generated(std::mt19937_64& random, int loads) {
  std::uniform_real_distribution<double> unit(0, 1);
  const auto rounded = [](double v, double scale) { return std::round(v * scale) / scale; };
  beam b;
  b.length = 10;
  b.e = 200;
  b.i = 8e-5;
  b.supports = {{1, support_kind::pin}, {2, support_kind::roller}};
  for (int k = 0; k < loads; ++k) {
    const double x = rounded(9 * unit(random), 1e4);
    const double value = rounded(40 * unit(random) - 20, 100);
    if (k % 4 < 2) {
      b.loads.push_back({k % 4 == 0 ? load_kind::point : load_kind::moment, x, x, value, value});
    } else {
      const double to = rounded(x + 0.1 + 0.9 * unit(random), 1e4);
      const double end = k % 4 == 2 ? value / 2 : rounded(20 * unit(random) - 10, 100);
      b.loads.push_back({load_kind::distributed, x, to, value / 2, end});
    }
  }
  return b;
}

struct road {
  double worst_units = 0;  // of ε·Σ|part|
  double worst_share = 0;  // of the road's own bound
  double total_units = 0;
  void add(const bounded_value& found, const exact_value& exact) {
    const double error = std::fabs(found.raw - exact.value);
    const double units = exact.magnitude > 0
                             ? error / (std::numeric_limits<double>::epsilon() * exact.magnitude)
                             : 0;
    worst_units = std::max(worst_units, units);
    total_units += units;
    if (found.bound > 0) {
      worst_share = std::max(worst_share, error / found.bound);
    }
  }
};

void measure(const char* label, const beam& b) {
  solve_outcome outcome = solve_beam(b);
  if (!outcome.solution) {
    std::printf("%s: not solved: %s\n", label, outcome.problem.c_str());
    return;
  }
  const beam_solution& s = *outcome.solution;
  std::size_t carried = 0;
  for (const segment& seg : s.segments) {
    carried += seg.carried ? 1 : 0;
  }
  // Some 400 carried segments, spread over the beam: the sums term by term
  // cost as much as the loads each.
  const std::size_t every = std::max<std::size_t>(1, carried / 400);
  road direct;
  road kept;
  std::size_t values = 0;
  std::size_t differing = 0;
  std::vector<bracket_term> buffer;
  std::size_t seen = 0;
  for (const segment& seg : s.segments) {
    if (!seg.carried || seen++ % every != 0) {
      continue;
    }
    const segment_scope scope(s, seg, buffer);
    for (double fraction : {0.0, 0.37, 1.0}) {
      const double x = fraction == 1 ? seg.to : seg.from + (seg.to - seg.from) * fraction;
      const side from = fraction == 1 ? side::left : side::right;
      for (quantity q :
           {quantity::shear, quantity::moment, quantity::slope, quantity::deflection}) {
        const exact_value exact = exact_value_of(s, q, x, from);
        const bounded_value by_terms = s.bounded(q, x, from);
        const bounded_value by_carry = scope.bounded(q, x, from);
        direct.add(by_terms, exact);
        kept.add(by_carry, exact);
        ++values;
        differing += by_terms.value != by_carry.value ? 1 : 0;
      }
    }
  }
  // The summary's extremes, as the json gives them: the same points summed
  // term by term, as before carrying, and carried, against the exact sum.
  const beam_summary summary = summarize(s, std::nullopt);
  road summary_direct;
  road summary_kept;
  for (const auto& [q, found] : {std::pair{quantity::shear, summary.max_shear},
                                 std::pair{quantity::moment, summary.max_moment},
                                 std::pair{quantity::moment, summary.min_moment},
                                 std::pair{quantity::deflection, summary.max_deflection}}) {
    const segment& seg = s.segments[found.segment];
    const side from = found.x == seg.to ? side::left : side::right;
    const exact_value exact = exact_value_of(s, q, found.x, from);
    const segment_scope scope(s, seg, buffer);
    summary_direct.add(s.bounded(q, found.x, from), exact);
    summary_kept.add(scope.bounded(q, found.x, from), exact);
  }
  std::printf(
      "%-28s the summary's four extremes: term by term worst %5.2f ε·Σ|part|, carried worst "
      "%5.2f\n",
      label, summary_direct.worst_units, summary_kept.worst_units);
  std::printf(
      "%-28s %7zu segments, %6zu carried, %6zu values: term by term worst %6.2f ε·Σ|part| "
      "(%.4f of its bound), mean %6.3f; carried worst %6.2f (%.4f), mean %6.3f; %zu values "
      "differ\n",
      label, s.segments.size(), carried, values, direct.worst_units, direct.worst_share,
      direct.total_units / static_cast<double>(values), kept.worst_units, kept.worst_share,
      kept.total_units / static_cast<double>(values), differing);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  for (int k = 1; k < argc; ++k) {
    counts.push_back(std::atoi(argv[k]));
  }
  if (counts.empty()) {
    counts = {100, 1000, 10000};
  }
  std::mt19937_64 random(7);
  for (int loads : counts) {
    const std::string plain = std::to_string(loads) + " loads";
    measure(plain.c_str(), generated(random, loads));
    beam hinged = generated(random, loads);
    hinged.supports = {{0, support_kind::fixed}, {10, support_kind::roller}};
    hinged.hinges = {{4.00005}};
    measure((plain + ", a hinge").c_str(), hinged);
    beam stepped = generated(random, loads);
    stepped.segments = {{3.00005, 6.00005, std::nullopt, 2.4e-4}};
    measure((plain + ", a stiffer stretch").c_str(), stepped);
  }
  return 0;
}

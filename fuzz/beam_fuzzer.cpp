// Arbitrary bytes as a beam file, read, checked, solved and summarized as
// the program does. Whatever the bytes, each step either succeeds or says in
// words why not: a bad file gets at least one message naming the file; a
// beam the checks accept is solved, in equilibrium, held by its supports as
// each holds (springs and settlements too) with no moment at a hinge, unbroken
// at the ends of its segments, and its extremes are found without fault.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/beam_extrema.h"
#include "analysis/solve_beam.h"
#include "input/beam_file.h"

namespace {

[[noreturn]] void finding(std::string_view what, std::string_view input) {
  std::fprintf(stderr, "beam_fuzzer: %.*s\ninput (%zu bytes):\n%.*s\n",
               static_cast<int>(what.size()), what.data(), input.size(),
               static_cast<int>(input.size()), input.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kiris::diagram;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string name = "fuzz.toml";
  const beam_file_result read = read_beam_file(text, name);
  if (!read.parsed) {
    if (read.errors.empty()) {
      finding("a bad file without a message", text);
    }
    for (const std::string& error : read.errors) {
      if (!error.starts_with(name + ":") || error.size() <= name.size() + 2) {
        finding("a message that does not name the file: " + error, text);
      }
    }
    return 0;
  }
  if (!read.errors.empty()) {
    finding("a file read whole with messages", text);
  }
  const beam& b = *read.parsed;
  const auto problems = check_beam(b);
  for (const std::string& problem : problems) {
    if (problem.empty()) {
      finding("an empty problem", text);
    }
  }
  if (!problems.empty()) {
    return 0;
  }
  const solve_outcome solved = solve_beam(b);
  if (!solved.solution) {
    finding("a beam the checks accept left unsolved: " + solved.problem, text);
  }
  const beam_solution& s = *solved.solution;
  if (s.reactions.size() != b.supports.size() || s.segments.size() + 1 != s.breakpoints.size()) {
    finding("a solution whose parts do not match the beam", text);
  }
  // Nothing is left past the free end, every support holds and every hinge
  // carries no moment: each sum comes to what it should to far less than
  // its parts, whatever rounding the solve left.
  auto holds_at = [&](quantity q, double x, double expected) {
    const double tolerance = 1e6 * s.rounding_bound(q, x, side::right);
    return std::fabs(s.raw_value(q, x, side::right) - expected) <=
           tolerance + 1e-9 * std::fabs(expected);
  };
  auto holds = [&](quantity q, double x) { return holds_at(q, x, 0); };
  if (!holds(quantity::shear, b.length) || !holds(quantity::moment, b.length)) {
    finding("a solution out of equilibrium", text);
  }
  // y, mm downward: δ under a settled support, R/k under a spring; θ, mrad:
  // M/k_rotation at a rotational spring.
  for (std::size_t k = 0; k < b.supports.size(); ++k) {
    const support& sup = b.supports[k];
    const reaction& r = s.reactions[k];
    const double y =
        sup.kind == support_kind::spring ? r.force / sup.k * 1000 : sup.settlement * 1000;
    const bool slope_holds =
        sup.k_rotation
            ? holds_at(quantity::slope, sup.x, r.moment.value_or(0) / *sup.k_rotation * 1000)
            : sup.kind != support_kind::fixed || holds(quantity::slope, sup.x);
    if (!holds_at(quantity::deflection, sup.x, y) || !slope_holds) {
      finding("a support that does not hold", text);
    }
  }
  for (const hinge& h : b.hinges) {
    if (!holds(quantity::moment, h.x)) {
      finding("a hinge that carries a moment", text);
    }
  }
  // A segment of its own E·I bends the beam more or less, but does not break
  // it: θ and y meet at each of its ends, on the beam and off any hinge.
  for (const stiffness_segment& g : b.segments) {
    for (const double x : {g.from, g.to}) {
      const bool kinks =
          std::any_of(b.hinges.begin(), b.hinges.end(), [&](const hinge& h) { return h.x == x; });
      if (x <= 0 || x >= b.length || kinks) {
        continue;
      }
      for (const quantity q : {quantity::slope, quantity::deflection}) {
        const double tolerance =
            1e6 * (s.rounding_bound(q, x, side::left) + s.rounding_bound(q, x, side::right));
        if (std::fabs(s.raw_value(q, x, side::left) - s.raw_value(q, x, side::right)) > tolerance) {
          finding("a segment's end where the beam breaks", text);
        }
      }
    }
  }
  const beam_summary summary = summarize(s, b.x_b);
  for (const located_value& v :
       {summary.max_deflection, summary.max_moment, summary.min_moment, summary.max_shear}) {
    if (!(v.x >= 0 && v.x <= b.length) || v.segment >= s.segments.size()) {
      finding("an extreme off the beam", text);
    }
  }
  return 0;
}

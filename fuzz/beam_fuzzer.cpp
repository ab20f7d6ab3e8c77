// Arbitrary bytes as a beam file, read, checked, solved and summarized as
// the program does. Whatever the bytes, each step either succeeds or says in
// words why not: a bad file gets at least one message naming the file; a
// beam the checks accept is solved, in equilibrium and held by its supports,
// and its extremes are found without fault.
#include <cmath>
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
  // Nothing is left past the free end, and every support holds: each sum
  // vanishes to far less than its parts, whatever rounding the solve left.
  auto holds = [&](quantity q, double x) {
    const double tolerance = 1e6 * s.rounding_bound(q, x, side::right);
    return std::fabs(s.raw_value(q, x, side::right)) <= tolerance;
  };
  if (!holds(quantity::shear, b.length) || !holds(quantity::moment, b.length)) {
    finding("a solution out of equilibrium", text);
  }
  for (const support& sup : b.supports) {
    if (!holds(quantity::deflection, sup.x) ||
        (sup.kind == support_kind::fixed && !holds(quantity::slope, sup.x))) {
      finding("a support that does not hold", text);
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

// The breakpoints of a solved beam and, between each two, every quantity
// as one polynomial.
#pragma once

#include <cstddef>
#include <vector>

#include "analysis/beam_solution.h"
#include "model/beam.h"

namespace kiris::diagram {

// 0, the length, the supports, the loads' positions and ends, sorted, each
// once.
std::vector<double> breakpoints_of(const beam& b);

// Each quantity's polynomial on [from, to], in u = x − from, from the
// solution's combined terms and constants.
segment segment_of(const beam_solution& s, double from, double to);

// A segment's scope holds at most this many terms for its values to be
// summed term by term: every beam of a few loads stays below it, and its
// values keep their bits; beyond it the segment is carried.
constexpr std::size_t most_summed_terms = 64;

// Every segment between the solution's breakpoints: segment_of where its
// scope holds at most most_summed_terms terms, carried where it holds more.
std::vector<segment> segments_of(const beam_solution& s);

}  // namespace kiris::diagram

// One segment of a solved beam and the combined terms that can be on
// somewhere in it, for the many values taken inside it.
#pragma once

#include <cstddef>
#include <vector>

#include "analysis/beam_solution.h"

namespace kiris::diagram {

// The terms are those of combined whose bracket starts before the segment's
// end and stops after its start, in their order: a value in the segment, or
// at its ends from inside, is the same sum over these alone, bit for bit,
// without visiting the terms that add nothing there. They are held in a
// buffer that one segment after another may reuse. A carried segment's
// values are its polynomials' instead, and no term is picked.
class segment_scope {
 public:
  segment_scope(const beam_solution& beam, const segment& seg, std::vector<bracket_term>& buffer);

  const segment& seg() const { return seg_; }

  // Inside a segment no load sits, so either side gives the same value; at
  // its ends the value is the one inside the segment.
  double inside(quantity q, double x) const;

  // beam_solution::bounded for from <= x <= to.
  bounded_value bounded(quantity q, double x, side from) const;

 private:
  const beam_solution& beam_;
  const segment& seg_;
  std::vector<bracket_term>& terms_;
};

// How many terms of combined and of the curvature each segment's scope
// would hold, by the same rule, in the order of the segments.
std::vector<std::size_t> scope_sizes(const beam_solution& beam);

}  // namespace kiris::diagram

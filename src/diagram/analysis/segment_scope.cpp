// A segment's terms picked once; its values summed over them.
#include "analysis/segment_scope.h"

namespace kiris::diagram {

segment_scope::segment_scope(const beam_solution& beam, const segment& seg,
                             std::vector<bracket_term>& buffer)
    : beam_(beam), seg_(seg), terms_(buffer) {
  terms_.clear();
  for (const bracket_term& t : beam.combined) {
    if (t.a < seg.to && t.until > seg.from) {
      terms_.push_back(t);
    }
  }
}

double segment_scope::inside(quantity q, double x) const {
  return beam_.raw_value_over(terms_, q, x, x >= seg_.to ? side::left : side::right);
}

bounded_value segment_scope::bounded(quantity q, double x, side from) const {
  // At the segment's far end the right side takes the terms that start
  // there too, which are not among its own.
  return from == side::right && x >= seg_.to ? beam_.bounded(q, x, from)
                                             : beam_.bounded_over(terms_, q, x, from);
}

}  // namespace kiris::diagram

// Each load either goes into the first support it stands on, or bends.
#include "analysis/support_loads.h"

#include "analysis/bracket_terms.h"

namespace kiris::diagram {

load_split split_loads(const beam& b) {
  load_split split{std::vector<double>(b.supports.size(), 0),
                   std::vector<double>(b.supports.size(), 0),
                   {},
                   {},
                   {}};
  for (std::size_t k = 0; k < b.loads.size(); ++k) {
    const load& l = b.loads[k];
    add_load_terms(l, k, split.terms);
    bool direct = false;
    for (std::size_t j = 0; j < b.supports.size() && !direct; ++j) {
      if (b.supports[j].x != l.x) {
        continue;
      }
      // A spring sinks by all it carries, so a load on it bends the beam.
      if (l.kind == load_kind::point && b.supports[j].kind != support_kind::spring) {
        split.direct_force[j] += l.value;
        direct = true;
      } else if (l.kind == load_kind::moment && b.supports[j].kind == support_kind::fixed) {
        split.direct_moment[j] -= l.value;
        direct = true;
      }
    }
    if (!direct) {
      split.bending_loads.push_back(&l);
      add_exact_load_terms(l, split.bending);
    }
  }
  return split;
}

}  // namespace kiris::diagram

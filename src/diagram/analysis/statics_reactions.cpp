// ΣM about the last support gives the first one's force and ΣM about the
// first the last one's. Each support's force comes before its moment among
// the unknowns, so a fixed last support's force is the last but one.
#include "analysis/statics_reactions.h"

namespace kiris::diagram {

void reactions_by_statics(const beam& b, const std::vector<unknown>& unknowns,
                          std::size_t reactions, const std::vector<const load*>& loads,
                          std::vector<double>& values) {
  const double x0 = b.supports.front().x;
  if (b.supports.size() == 1) {
    values[0] = 0;
    values[1] = 0;
    for (const load* l : loads) {
      values[0] += resultant_of(*l).force;
      values[1] -= moment_about(*l, x0);
    }
    return;
  }
  const std::size_t last_force =
      reactions - (b.supports.back().kind == support_kind::fixed ? 2 : 1);
  const double x1 = b.supports.back().x;
  double first = 0;
  double last = 0;
  for (const load* l : loads) {
    first -= moment_about(*l, x1) / (x1 - x0);
    last += moment_about(*l, x0) / (x1 - x0);
  }
  for (std::size_t k = 0; k < reactions; ++k) {
    if (k == 0 || k == last_force) {
      continue;
    }
    const unknown& u = unknowns[k];
    const double at = b.supports[u.support].x;
    const bool force = u.kind == unknown_kind::force;
    first -= values[k] * (force ? x1 - at : 1) / (x1 - x0);
    last += values[k] * (force ? x0 - at : 1) / (x1 - x0);
  }
  values[0] = first;
  values[last_force] = last;
}

}  // namespace kiris::diagram

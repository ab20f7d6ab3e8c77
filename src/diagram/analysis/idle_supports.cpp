// Piece k lies between the k-th fixed support and the next (the beam's ends
// outside the first and the last). A bending load never stands on a fixed
// support: a point load or a couple there goes straight into it. A hinge
// parts nothing: the fixed support still holds v and θ on both its sides.
#include "analysis/idle_supports.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace kiris::diagram {

std::vector<bool> idle_supports(const beam& b, const std::vector<const load*>& bending_loads) {
  std::vector<double> cuts;
  for (const support& s : b.supports) {
    if (s.kind == support_kind::fixed) {
      cuts.push_back(s.x);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  const auto piece_of = [&](double x) {
    return static_cast<std::size_t>(std::lower_bound(cuts.begin(), cuts.end(), x) - cuts.begin());
  };
  constexpr double infinity = std::numeric_limits<double>::infinity();
  const auto piece_from = [&](std::size_t k) { return k == 0 ? -infinity : cuts[k - 1]; };
  const auto piece_to = [&](std::size_t k) { return k == cuts.size() ? infinity : cuts[k]; };

  std::vector<bool> loaded(cuts.size() + 1, false);
  for (const load* l : bending_loads) {
    if (l->kind != load_kind::distributed) {
      loaded[piece_of(l->x)] = true;
      continue;
    }
    for (std::size_t k = 0; k < loaded.size(); ++k) {
      if (l->x < piece_to(k) && l->to > piece_from(k)) {
        loaded[k] = true;
      }
    }
  }
  // A settled support bends the pieces it stands on as a load would.
  for (const support& s : b.supports) {
    if (s.settlement != 0) {
      const std::size_t k = piece_of(s.x);
      loaded[k] = true;
      if (s.kind == support_kind::fixed) {
        loaded[k + 1] = true;
      }
    }
  }
  std::vector<bool> idle(b.supports.size());
  for (std::size_t j = 0; j < b.supports.size(); ++j) {
    const support& s = b.supports[j];
    const std::size_t k = piece_of(s.x);
    // A fixed support is the cut between pieces k and k + 1.
    idle[j] = !loaded[k] && (s.kind != support_kind::fixed || !loaded[k + 1]);
  }
  return idle;
}

}  // namespace kiris::diagram

// The two reactions statics decides once the others are known.
#pragma once

#include <vector>

#include "analysis/beam_solution.h"
#include "model/beam.h"

namespace kiris::diagram {

// Sets in `values` (the reactions in the order of `unknowns`, the first
// `reactions` of them) the first and the last support's forces by ΣM about
// the other, or a lone fixed support's force and moment by ΣF and ΣM, from
// `loads` and the other reactions. Each load's share is divided out on its
// own, so a reaction keeps its digits beside a large one.
void reactions_by_statics(const beam& b, const std::vector<unknown>& unknowns,
                          std::size_t reactions, const std::vector<const load*>& loads,
                          std::vector<double>& values);

}  // namespace kiris::diagram

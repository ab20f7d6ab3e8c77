// The supports a beam's loads never reach: a fixed support holds the beam's
// deflection and its slope, so it parts the beam into pieces that bend each
// on its own, and a piece that carries no bending load stays straight.
#pragma once

#include <vector>

#include "model/beam.h"

namespace kiris::diagram {

// For each support in its order, whether every piece it stands on is free
// of `bending_loads` and of settled supports: its reactions are then exactly zero, where a solve
// would leave them the rounding of the loads elsewhere.
std::vector<bool> idle_supports(const beam& b, const std::vector<const load*>& bending_loads);

}  // namespace kiris::diagram

// The linear system of a beam: its unknowns (the reactions, the hinges'
// jumps of EI·θ, then C1 and C2) and one row per condition, equilibrium first, then each support's.
#pragma once

#include <vector>

#include "analysis/beam_solution.h"
#include "model/beam.h"

namespace kiris::diagram {

// The rows over the loads that bend, `loads` their combined terms; the
// solution is left empty.
linear_system support_conditions(const beam& b, const std::vector<const load*>& bending_loads,
                                 const std::vector<bracket_term>& loads);

// How many of the system's unknowns are reactions and hinges' jumps: all
// but C1 and C2.
std::size_t reaction_count(const linear_system& system);

// How many are the supports' forces and moments: the reactions first, then
// the hinges' jumps.
std::size_t support_reaction_count(const linear_system& system);

}  // namespace kiris::diagram

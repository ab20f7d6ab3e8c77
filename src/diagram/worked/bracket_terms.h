// The singularity brackets of M(x) and of its integrals as a student writes
// them: every term c·⟨x − a⟩ᵐ/m!, at x or at a number, and their values.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "analysis/beam_solution.h"
#include "worked/math_expression.h"
#include "worked/worked_builder.h"

namespace kiris::diagram {

double factorial(int n);

// The solution's terms of M in the order of their points along the beam.
std::vector<shown_term> ordered_terms(const beam_solution& s);

// Whether c·⟨at − a⟩^(n+raise) is zero at `at`.
bool vanishes(const shown_term& t, int raise, double at);

// Σ c·⟨x − a⟩^(n+raise)/(n+raise)! over `terms`, then the constants'
// part: nothing, C1, or C1·x + C2; at `at` instead of x when given. With
// `skip_zero`, the brackets that vanish at `at` are left out.
math_node bracket_sum(const worked_builder& w, std::span<const shown_term> terms, int raise,
                      std::optional<double> at, bool reactions_known, bool skip_zero = false);

// The same at a number, each bracket's value: zero right of `at`.
math_node bracket_values(const worked_builder& w, std::span<const shown_term> terms, int raise,
                         double at, bool with_constants, bool skip_zero = false);

}  // namespace kiris::diagram

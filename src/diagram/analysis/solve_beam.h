// A beam solved from its loads and supports.
#pragma once

#include <optional>
#include <string>

#include "analysis/beam_solution.h"
#include "model/beam.h"

namespace kiris::diagram {

// A beam solved, or why it cannot be.
struct solve_outcome {
  std::optional<beam_solution> solution;
  std::string problem;  // in words, when there is no solution
};

// `b` must have passed check_beam.
solve_outcome solve_beam(const beam& b);

}  // namespace kiris::diagram

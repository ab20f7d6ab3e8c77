// Everything a beam of a known section is reported with beyond its
// diagrams: the largest stresses and, with limits, their checks.
#pragma once

#include <optional>
#include <vector>

#include "analysis/beam_extrema.h"
#include "analysis/beam_solution.h"
#include "model/beam.h"
#include "strength/beam_stresses.h"
#include "strength/limit_checks.h"

namespace kiris::diagram {

struct beam_strength {
  bending_peak bending;
  shear_peak shear;
  std::optional<std::vector<limit_check>> checks;  // with limits only
};

// None for a beam without a section.
std::optional<beam_strength> strength_of(const beam& b, const beam_solution& solution,
                                         const beam_summary& summary);

}  // namespace kiris::diagram

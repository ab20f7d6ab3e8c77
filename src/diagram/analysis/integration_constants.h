// C1 and C2 of the elastic curve, EI·θ = ∫M dx + C1 and
// EI·v = ∫∫M + C1·x + C2, from the supports' own rows.
#pragma once

#include <optional>

#include "analysis/beam_solution.h"

namespace kiris::diagram {

struct integration_constants {
  double c1 = 0;  // kN·m²
  double c2 = 0;  // kN·m³
};

// Given the reactions in system.solution, from a fixed support's two rows,
// or else from the first and the last support's deflection rows: each of
// those rows then holds to the rounding of its terms, so y reads a clean
// zero there. Where the beam has hinges, a last row read again in double
// would carry the rounding of their jumps into both constants, even into a
// part at the left that no load bends: there the constants as `solved`
// found them, to twice double precision, are kept instead.
integration_constants constants_from_rows(const linear_system& system,
                                          const std::optional<integration_constants>& solved);

}  // namespace kiris::diagram

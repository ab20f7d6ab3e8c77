// The constants once more from rows the reactions are known in, rather
// than as the linear solve left them.
#include "analysis/integration_constants.h"

#include <algorithm>

#include "analysis/support_conditions.h"

namespace kiris::diagram {

integration_constants constants_from_rows(const linear_system& system,
                                          const std::optional<integration_constants>& solved) {
  const std::size_t reactions = reaction_count(system);
  integration_constants found;
  auto rest_of = [&](const condition& row) {
    double t = row.rhs;
    for (std::size_t k = 0; k < reactions; ++k) {
      t -= row.coefficients[k] * system.solution[k];
    }
    return t;
  };
  const condition* slope_row = nullptr;
  const condition* first_row = nullptr;
  const condition* last_row = nullptr;
  for (const condition& row : system.rows) {
    // The leftmost fixed support's rows: left of it no reaction stands, so
    // an unloaded stretch there gives both constants as exact zeros.
    if (row.kind == condition_kind::zero_slope && (slope_row == nullptr || row.x < slope_row->x)) {
      slope_row = &row;
    }
    if (row.kind == condition_kind::zero_deflection) {
      if (first_row == nullptr || row.x < first_row->x) {
        first_row = &row;
      }
      if (last_row == nullptr || row.x > last_row->x) {
        last_row = &row;
      }
    }
  }
  if (slope_row != nullptr) {
    const condition& at = *std::find_if(system.rows.begin(), system.rows.end(), [&](const auto& r) {
      return r.kind == condition_kind::zero_deflection && r.support == slope_row->support;
    });
    found.c1 = rest_of(*slope_row);
    found.c2 = rest_of(at) - found.c1 * at.x;
  } else if (solved) {
    found = *solved;
  } else {
    const double t0 = rest_of(*first_row);
    const double t1 = rest_of(*last_row);
    found.c1 = (t1 - t0) / (last_row->x - first_row->x);
    found.c2 = t0 - found.c1 * first_row->x;
  }
  // Every bracket is 0 at x = 0, so a support's row there gives C2 (a fixed
  // support's slope row C1) from that support's own terms alone: 0 for a
  // rigid one, its spring's or its settlement's share otherwise. The rows
  // above leave there the rounding of terms that stand elsewhere, or a zero
  // of either sign; adding +0 makes a zero a plain one.
  if (first_row->x == 0) {
    found.c2 = rest_of(*first_row) + 0.0;
    for (const condition& row : system.rows) {
      if (row.kind == condition_kind::zero_slope && row.x == 0) {
        found.c1 = rest_of(row) + 0.0;
      }
    }
  }
  return found;
}

}  // namespace kiris::diagram

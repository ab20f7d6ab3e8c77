// The arithmetic of a simply supported beam: the support reactions, and the
// elastic curve written with Macaulay brackets, integrated twice, with the
// deflection held to zero at both supports.
#pragma once

#include <optional>

#include "beam/analysis_variables.h"

namespace kiris::beam {

// Which load positions lie at or to the left of x_b; only their terms enter
// the deflection there.
struct load_combination {
  bool p = false;
  bool mo = false;
  bool w_start = false;
  bool w_end = false;
};

// a_t, payda, py2, x_w2, c2, r1 and r2 from the load case.
void compute_reactions(analysis_variables& v);

// None when x_b or a load position is not a number.
std::optional<load_combination> find_load_combination(const analysis_variables& v);

// x = k_b and c1, which makes the curve pass through zero at the right support.
void compute_c1(analysis_variables& v);

// x = x_b and y, from the terms of the active loads.
void compute_deflection(analysis_variables& v, const load_combination& active);

}  // namespace kiris::beam

// A beam's stresses and deflections against the limits set for them: each
// a ratio of what it carries to what it may, holding when at most 1.
#pragma once

#include <string_view>
#include <vector>

#include "analysis/beam_solution.h"
#include "model/beam.h"
#include "strength/beam_stresses.h"

namespace kiris::diagram {

enum class check_kind { bending_stress, shear_stress, deflection };

// "bending_stress", "shear_stress", "deflection": the words of the json.
std::string_view check_kind_name(check_kind kind);

struct limit_check {
  check_kind what = check_kind::bending_stress;
  double x = 0;        // m, where the value is largest
  double value = 0;    // |σ| or |τ| in MPa, |y| in mm
  double allowed = 0;  // in the value's unit
  double ratio = 0;    // value / allowed
  bool holds = true;
};

// A stretch of the beam a deflection limit is set against: the part between
// two neighbouring supports, or one beyond the outermost, which is held
// twice as long.
struct beam_span {
  double from = 0;  // m
  double to = 0;    // m
  bool overhang = false;
};

// Left to right; a beam on one fixed support has its one or two cantilevers.
std::vector<beam_span> spans_of(const beam& b);

// The bending stress, the shear stress, then each span's deflection, those
// that a limit is set for.
std::vector<limit_check> limit_checks(const beam& b, const beam_limits& limits,
                                      const beam_solution& solution, const bending_peak& bending,
                                      const shear_peak& shear);

}  // namespace kiris::diagram

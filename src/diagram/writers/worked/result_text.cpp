/*
 * Builds the printed form of one worked-solution result. result_unit picks the unit from the
 * result's kind alone, through a switch. show_result rounds the value with significant_text and
 * drops its sign where a couple's sense or the shear's name carries it.
 */
#include "writers/worked/result_text.h"

#include <cmath>

#include "text/number_text.h"
#include "text/significant_digits.h"
#include "text/units.h"

namespace kiris::diagram {

namespace {

// The three deflection kinds break out of the switch and share the return after it with any value
// the cases do not list, so all of them get the deflection unit.
std::string_view result_unit(result_kind kind) {
  switch (kind) {
    case result_kind::reaction_force:
    case result_kind::max_shear:
      return units::force;
    case result_kind::reaction_moment:
    case result_kind::max_moment:
    case result_kind::min_moment:
      return units::moment;
    case result_kind::slope_left:
    case result_kind::slope_right:
    case result_kind::hinge_slope_left:
    case result_kind::hinge_slope_right:
      return units::slope;
    case result_kind::deflection_at_x_b:
    case result_kind::max_deflection:
    case result_kind::hinge_deflection:
      break;
  }
  return units::deflection;
}

}  // namespace

shown_result show_result(language lang, const result_row& row) {
  const bool magnitude =
      row.kind == result_kind::reaction_moment || row.kind == result_kind::max_shear;
  shown_result shown{
      significant_text(magnitude ? std::fabs(row.value) : row.value), result_unit(row.kind), {}};
  if (row.kind == result_kind::reaction_moment) {
    shown.sense = couple_sense(row.value, words_for(lang));
  }
  return shown;
}

}  // namespace kiris::diagram
